/*
 * A labelled slider for transparency that reports drags as moved and finished changes as released.
 * Keyboard steps and clicks on the groove change the value without the slider being down, so
 * valueChanged reports them as released. During a drag the handle is down, so only sliderReleased
 * sends the final value. SetPosition blocks the slider's signals, so a value set from code emits
 * neither signal.
 */
#include "gui/properties/TransparencyRow.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include "gui/AccessibleChrome.h"
#include "properties/TransparencySlider.h"

namespace quillon {

CTransparencyRow::CTransparencyRow(int maximum, QWidget* parent)
    : QWidget(parent), m_slider(new QSlider(Qt::Horizontal, this)), m_value(new QLabel(this)) {
    m_slider->setRange(0, maximum);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setTickInterval(20);
    m_slider->setSingleStep(5);
    m_slider->setPageStep(10);
    auto* title = new QLabel(tr("Transparency:"), this);
    title->setBuddy(m_slider);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title, 0, 0, 1, 2);
    layout->addWidget(m_value, 0, 2, Qt::AlignRight);
    layout->addWidget(new QLabel(tr("Min"), this), 1, 0);
    layout->addWidget(m_slider, 1, 1);
    layout->addWidget(new QLabel(tr("Max"), this), 1, 2);
    layout->setColumnStretch(1, 1);

    connect(m_slider, &QSlider::sliderMoved, this, [this](int position) {
        ShowPosition(position);
        Q_EMIT moved(position);
    });
    connect(m_slider, &QSlider::sliderReleased, this, [this] { Q_EMIT released(m_slider->value()); });
    connect(m_slider, &QSlider::valueChanged, this, [this](int position) {
        ShowPosition(position);
        if (!m_slider->isSliderDown()) Q_EMIT released(position);
    });
    // The label shows 0 until SetPosition sets the real position.
    ShowPosition(0);
}

void CTransparencyRow::SetPosition(int position) {
    const QSignalBlocker block(m_slider);
    m_slider->setValue(position);
    // The value is read back because setValue clamps it to the range, so the label matches what
    // the slider holds.
    ShowPosition(m_slider->value());
}

void CTransparencyRow::ShowPosition(int position) {
    m_value->setText(SliderLabel(position));
    // The percentage of the maximum is rounded to the nearest whole number. For example, position
    // 37 of 50 gives (3700 + 25) / 50 = 74. A zero maximum gives 0 in place of a division.
    const int percent = m_slider->maximum() > 0 ? (position * 100 + m_slider->maximum() / 2) / m_slider->maximum() : 0;
    SetAccessibleValue(*m_slider, tr("%1% transparent").arg(percent));
}

}  // namespace quillon
