/*
 * Builds one slider row from an EffectSlider setup into columns 0 to 2 of the caller's grid, and
 * reports ended movements. Every value change updates the number label at once. `moved` fires for
 * changes made while the knob is not held, and once more on release, so a drag asks for one
 * preview rather than one per step.
 */
#include "gui/effects/EffectSliderRow.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>

namespace quillon {

CEffectSliderRow::CEffectSliderRow(const EffectSlider& setup, const QString& title, QGridLayout& grid, int row,
                                   QWidget* parent)
    : QObject(parent) {
    m_slider = new QSlider(Qt::Horizontal, parent);
    m_slider->setRange(setup.minimum, setup.maximum);
    m_slider->setTickInterval(setup.tick);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setPageStep(setup.page);
    m_slider->setSingleStep(setup.line);
    m_slider->setValue(setup.start);
    m_slider->setMinimumWidth(180);

    m_value = new QLabel(QString::number(setup.start), parent);
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QFontMetrics metrics(m_value->font());
    // The label is as wide as a minus sign and four digits, so the column does not jump as the
    // number grows or shrinks.
    m_value->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("-8888")));

    if (!title.isEmpty()) {
        auto* label = new QLabel(title, parent);
        label->setBuddy(m_slider);
        grid.addWidget(label, row, 0);
    }
    grid.addWidget(m_slider, row, 1);
    grid.addWidget(m_value, row, 2);

    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        m_value->setNum(value);
        // During a drag, valueChanged fires at each step while isSliderDown is true; those steps
        // only update the label, and the release connection below emits once.
        if (!m_slider->isSliderDown()) Q_EMIT moved();
    });
    connect(m_slider, &QSlider::sliderReleased, this, &CEffectSliderRow::moved);
}

int CEffectSliderRow::Value() const { return m_slider->value(); }

}  // namespace quillon
