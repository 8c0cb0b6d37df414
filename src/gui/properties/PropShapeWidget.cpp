/*
 * Builds the Style tab for a shape: the shared border, shadow, transparency and apply rows from
 * MakeStyleRows, plus a fill group, an aspect note and a no-fill box, with each control wired to
 * the CPropShape page. Spin steps, colour choices and checkboxes go through ConnectReaction, each
 * given the same take callback that runs TakeControls; typed width, dash style and fill pattern
 * are also forwarded on their own signals. Refresh pushes the page's values back into every
 * control and lets the page decide which rows are enabled or visible.
 */
#include "gui/properties/PropShapeWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/properties/ColorButton.h"
#include "gui/properties/GradientPatternCbo.h"
#include "gui/properties/PageControls.h"
#include "gui/properties/StepSpinBox.h"
#include "gui/properties/TransparencyRow.h"
#include "properties/PropShape.h"

namespace quillon {

CPropShapeWidget::CPropShapeWidget(CPropShape& page, CPropertySheetWidget& sheet, QWidget* parent)
    : CPropertyPageWidget(parent),
      m_page(page),
      m_sheet(sheet),
      m_rows(MakeStyleRows(this,
                           {QT_TRANSLATE_NOOP("StyleRows", "Border"), QT_TRANSLATE_NOOP("StyleRows", "Border color:"),
                            QT_TRANSLATE_NOOP("StyleRows", "Border width:"),
                            QT_TRANSLATE_NOOP("StyleRows", "Border Style:"), ""},
                           0,
                           CPropShape::kMaxBorderWidth)),
      m_fillColor(new CColorButton(0xFFFFFFFF, this)),
      m_patternColor(new CColorButton(0xFF0000FF, this)),
      m_fillPattern(new CGradientPatternCbo(this)),
      m_aspectText(new QLabel(tr("Fix Aspect Ratio => (width/height) "), this)),
      m_noFill(new QCheckBox(this)) {
    // The fill group's form is kept in m_fillForm so that Refresh can enable or disable its rows
    // as a whole.
    auto* fill = new QGroupBox(tr("Fill"), this);
    m_fillForm = new QFormLayout(fill);
    m_fillForm->addRow(tr("Fill color:"), m_fillColor);
    m_fillForm->addRow(tr("Pattern Color:"), m_patternColor);
    m_fillForm->addRow(tr("Fill Pattern:"), m_fillPattern);
    // Keys go through the page from top to bottom.
    SetTabChain({m_rows.color, m_rows.width, m_rows.style, m_fillColor, m_patternColor, m_fillPattern, m_rows.shadow,
                 m_rows.shadowButton, m_noFill, m_rows.transparency->Slider(), m_rows.apply});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_rows.stroke);
    layout->addWidget(fill);
    layout->addWidget(m_aspectText);
    layout->addLayout(m_rows.shadowRow);
    layout->addWidget(m_noFill);
    layout->addWidget(m_rows.transparency);
    layout->addLayout(m_rows.applyRow);
    layout->addStretch(1);

    // One callback is shared by every reaction below and by the shadow, transparency and apply
    // wiring, so all of them run TakeControls the same way.
    const auto take = [this] { TakeControls(); };
    ConnectReaction(*this, m_rows.width, &CStepSpinBox::stepped, take,
                    [this](bool up) { return m_page.OnBorderSpin(up); });
    // A typed width is handed straight to the page when editing finishes; no reaction is emitted
    // here.
    connect(m_rows.width, &QSpinBox::editingFinished, this,
            [this] { m_page.OnBorderWidthTyped(m_rows.width->text()); });
    // activated fires only on user choices, so Refresh's setCurrentIndex does not loop back into
    // the page.
    connect(m_rows.style, &QComboBox::activated, this,
            [this](int index) { m_page.OnDashStyleChosen(index); });
    connect(m_fillPattern, &QComboBox::activated, this,
            [this](int index) { m_page.OnFillPatternChosen(index); });
    // Pairs each colour button with the CPropShape::ColorButton it reports, so one loop connects
    // all three; which is captured by value, giving each lambda its own button kind.
    const std::pair<CColorButton*, CPropShape::ColorButton> colorButtons[] = {
        {m_rows.color, CPropShape::Border},
        {m_fillColor, CPropShape::Fill},
        {m_patternColor, CPropShape::Pattern}};
    for (const auto& [button, which] : colorButtons)
        ConnectReaction(*this, button, &CColorButton::colorChosen, take,
                        [this, which](ColorChoice choice) { return m_page.OnColorChosen(which, choice); });
    ConnectReaction(*this, m_rows.shadow, &QCheckBox::clicked, take,
                    [this](bool on) { return m_page.OnShadowChecked(on); });
    ConnectReaction(*this, m_noFill, &QCheckBox::clicked, take,
                    [this](bool on) { return m_page.OnNoFillChecked(on); });
    // The shared helper also receives the sheet, which this page keeps only for this wiring.
    ConnectShadowTransparencyApply(*this, m_page, m_sheet, m_rows, take);
    // Fills the controls from the page once, after every signal has been connected.
    Refresh();
}

// Re-sends the current width text, dash style index and fill pattern index, so values the user
// changed without a committing signal are in the page before a reaction runs.
void CPropShapeWidget::TakeControls() {
    m_page.OnBorderWidthTyped(m_rows.width->text());
    m_page.OnDashStyleChosen(m_rows.style->currentIndex());
    m_page.OnFillPatternChosen(m_fillPattern->currentIndex());
}

void CPropShapeWidget::Refresh() {
    m_rows.color->SetColor(m_page.LineColor());
    m_rows.width->setValue(m_page.LineWidth());
    m_rows.style->setCurrentIndex(m_page.DashStyle());
    m_fillColor->SetColor(m_page.FillColor());
    m_patternColor->SetColor(m_page.PatternColor());
    // The pattern list is recoloured with the current fill and pattern colours before its index is
    // set, so the chosen entry shows the page's colours.
    m_fillPattern->SetColors(m_page.FillColor(), m_page.PatternColor());
    m_fillPattern->setCurrentIndex(m_page.FillPattern());

    m_rows.shadow->setText(m_page.ShadowCheckLabel());
    m_rows.shadow->setChecked(m_page.ShadowChecked());
    m_noFill->setText(m_page.NoFillCheckLabel());
    m_noFill->setChecked(m_page.NoFillChecked());
    m_noFill->setEnabled(m_page.NoFillEnabled());
    m_rows.shadowButton->setVisible(m_page.ShadowButtonVisible());
    m_aspectText->setVisible(m_page.AspectTextVisible());
    // One flag from the page enables or disables all three fill rows together, through the form so
    // each row follows its field.
    const bool fillOn = m_page.FillControlsEnabled();
    for (QWidget* field : {static_cast<QWidget*>(m_fillColor), static_cast<QWidget*>(m_patternColor),
                           static_cast<QWidget*>(m_fillPattern)})
        SetRowEnabled(*m_fillForm, field, fillOn);

    // Transparency is shown as a slider position computed by the page, not as a raw value.
    m_rows.transparency->SetPosition(m_page.TransparencySliderPosition());
}

}  // namespace quillon
