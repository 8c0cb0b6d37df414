/*
 * The position, size and rotation page over a CPropShapeGeneral. It shows four edits for left,
 * top, width and height in a group whose title and unit hint come from the page. A rotation edit
 * and slider are kept in step, with a lock box and an actual-size note below. Each finished edit,
 * released slider or lock click passes the page handler's PageReaction on as `reacted`. Refresh
 * pushes the page's values back into the controls.
 */
#include "gui/properties/PropShapeGeneralWidget.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "gui/properties/PageControls.h"
#include "properties/PropShapeGeneral.h"

namespace quillon {

CPropShapeGeneralWidget::CPropShapeGeneralWidget(CPropShapeGeneral& page, QWidget* parent)
    : CPropertyPageWidget(parent),
      m_page(page),
      m_group(new QGroupBox(this)),
      m_unitHint(new QLabel(m_group)),
      m_rotation(MakeNumberEdit(this)),
      m_rotationSlider(MakeRotationSlider(
          this,
          [this](int position) {
              // During a drag the page takes each position and the edit shows the page's text at
              // once, but no reaction is emitted until the release.
              m_page.OnRotationSliderMoved(position);
              ShowText(*m_rotation, m_page.RotationText());
          },
          [this](int position) { Q_EMIT reacted(m_page.OnRotationSliderReleased(position)); })),
      m_lock(new QCheckBox(tr("Lock Shape"), this)),
      m_actualSize(new QLabel(this)) {
    using Field = CPositionSizeFields::Field;
    static constexpr const char* kLabels[] = {QT_TR_NOOP("Left:"), QT_TR_NOOP("Top:"), QT_TR_NOOP("Width:"),
                                              QT_TR_NOOP("Height:")};
    auto* form = new QFormLayout;
    // The Field values Left through Height index m_fields and kLabels.
    for (int f = Field::Left; f <= Field::Height; ++f) {
        m_fields[f] = MakeNumberEdit(m_group);
        form->addRow(tr(kLabels[f]), m_fields[f]);
        connect(m_fields[f], &QLineEdit::editingFinished, this,
                [this, f] { Q_EMIT reacted(m_page.OnPositionFocusLost(Field(f), m_fields[f]->text())); });
    }
    m_unitHint->setWordWrap(true);
    QFont hintFont = m_unitHint->font();
    // The hint is drawn at 90% of the label's font size, e.g. 10 points becomes 9.
    hintFont.setPointSizeF(hintFont.pointSizeF() * 0.9);
    m_unitHint->setFont(hintFont);
    m_unitHint->setForegroundRole(QPalette::PlaceholderText);
    auto* groupLayout = new QVBoxLayout(m_group);
    groupLayout->addLayout(form);
    groupLayout->addWidget(m_unitHint);

    auto* rotationForm = new QFormLayout;
    rotationForm->addRow(tr("Rotation (Degree): "), m_rotation);
    m_actualSize->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_group);
    layout->addLayout(rotationForm);
    layout->addWidget(m_rotationSlider);
    layout->addWidget(m_lock);
    layout->addWidget(m_actualSize);
    layout->addStretch(1);

    // The fields first, as the page reads; the rotation edit was made before them.
    SetTabChain({m_fields[Field::Left], m_fields[Field::Top], m_fields[Field::Width], m_fields[Field::Height], m_rotation,
                 m_rotationSlider, m_lock});

    connect(m_rotation, &QLineEdit::editingFinished, this,
            [this] { Q_EMIT reacted(m_page.OnRotationFocusLost(m_rotation->text())); });
    connect(m_lock, &QCheckBox::clicked, this, [this](bool on) { Q_EMIT reacted(m_page.OnLock(on)); });
    Refresh();
}

void CPropShapeGeneralWidget::Refresh() {
    m_group->setTitle(m_page.GroupTitle());
    m_unitHint->setText(m_page.UnitHint());
    const bool editable = m_page.EditsEnabled();
    for (int f = CPositionSizeFields::Left; f <= CPositionSizeFields::Height; ++f) {
        ShowText(*m_fields[f], m_page.Position().Text(CPositionSizeFields::Field(f)));
        m_fields[f]->setEnabled(editable);
    }
    ShowText(*m_rotation, m_page.RotationText());
    m_rotation->setEnabled(editable);
    {
        // Blocking keeps setValue from emitting valueChanged, which the slider would otherwise
        // turn into a release reaction on every refresh.
        const QSignalBlocker block(m_rotationSlider);
        m_rotationSlider->setValue(m_page.RotationSliderPosition());
    }
    m_lock->setChecked(m_page.Locked());
    m_actualSize->setText(m_page.ActualSizeText());
    // The note is hidden while the page has no actual size text.
    m_actualSize->setVisible(!m_page.ActualSizeText().isEmpty());
}

}  // namespace quillon
