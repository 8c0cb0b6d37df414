#include "gui/properties/PropShapeWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/properties/ColorButton.h"
#include "gui/properties/GradientPatternCbo.h"
#include "gui/properties/PageControls.h"
#include "gui/properties/StepSpinBox.h"
#include "gui/properties/StyleControlsWiring.h"
#include "gui/properties/TransparencyRow.h"
#include "properties/PropShape.h"
#include "properties/TransparencySlider.h"

namespace quillon {

CPropShapeWidget::CPropShapeWidget(CPropShape& page, CPropertySheetWidget& sheet, QWidget* parent)
    : CPropertyPageWidget(parent),
      m_page(page),
      m_sheet(sheet),
      m_borderColor(new CColorButton(0xFF000000, this)),
      m_borderWidth(new CStepSpinBox(0, CPropShape::kMaxBorderWidth, this)),
      m_borderStyle(MakeDashStyleList(this)),
      m_fillColor(new CColorButton(0xFFFFFFFF, this)),
      m_patternColor(new CColorButton(0xFF0000FF, this)),
      m_fillPattern(new CGradientPatternCbo(this)),
      m_aspectText(new QLabel(QStringLiteral("Fix Aspect Ratio => (width/height) "), this)),
      m_shadow(new QCheckBox(this)),
      m_shadowButton(new QToolButton(this)),
      m_noFill(new QCheckBox(this)),
      m_transparency(new CTransparencyRow(kStyleSliderMax, this)),
      m_apply(new QPushButton(QStringLiteral("Apply"), this)) {
    auto* border = new QGroupBox(QStringLiteral("Border"), this);
    auto* borderForm = new QFormLayout(border);
    borderForm->addRow(QStringLiteral("Border color:"), m_borderColor);
    borderForm->addRow(QStringLiteral("Border width:"), m_borderWidth);
    borderForm->addRow(QStringLiteral("Border Style:"), m_borderStyle);

    auto* fill = new QGroupBox(QStringLiteral("Fill"), this);
    m_fillForm = new QFormLayout(fill);
    m_fillForm->addRow(QStringLiteral("Fill color:"), m_fillColor);
    m_fillForm->addRow(QStringLiteral("Pattern Color:"), m_patternColor);
    m_fillForm->addRow(QStringLiteral("Fill Pattern:"), m_fillPattern);

    m_shadowButton->setText(QStringLiteral("..."));
    m_shadowButton->setToolTip(QStringLiteral("Shadow Settings"));
    auto* shadowRow = new QHBoxLayout;
    shadowRow->addWidget(m_shadow);
    shadowRow->addWidget(m_shadowButton);
    shadowRow->addStretch(1);

    auto* applyRow = new QHBoxLayout;
    applyRow->addStretch(1);
    applyRow->addWidget(m_apply);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(border);
    layout->addWidget(fill);
    layout->addWidget(m_aspectText);
    layout->addLayout(shadowRow);
    layout->addWidget(m_noFill);
    layout->addWidget(m_transparency);
    layout->addLayout(applyRow);
    layout->addStretch(1);

    connect(m_borderWidth, &CStepSpinBox::stepped, this, [this](bool up) {
        TakeControls();
        Q_EMIT reacted(m_page.OnBorderSpin(up));
    });
    connect(m_borderWidth, &QSpinBox::editingFinished, this,
            [this] { m_page.OnBorderWidthTyped(m_borderWidth->text()); });
    connect(m_borderStyle, &QComboBox::activated, this,
            [this](int index) { m_page.OnDashStyleChosen(index); });
    connect(m_fillPattern, &QComboBox::activated, this,
            [this](int index) { m_page.OnFillPatternChosen(index); });
    const std::pair<CColorButton*, CPropShape::ColorButton> colorButtons[] = {
        {m_borderColor, CPropShape::Border},
        {m_fillColor, CPropShape::Fill},
        {m_patternColor, CPropShape::Pattern}};
    for (const auto& [button, which] : colorButtons) {
        connect(button, &CColorButton::colorChosen, this, [this, which](ColorChoice choice) {
            TakeControls();
            Q_EMIT reacted(m_page.OnColorChosen(which, choice));
        });
    }
    connect(m_shadow, &QCheckBox::clicked, this, [this](bool on) {
        TakeControls();
        Q_EMIT reacted(m_page.OnShadowChecked(on));
    });
    connect(m_noFill, &QCheckBox::clicked, this, [this](bool on) {
        TakeControls();
        Q_EMIT reacted(m_page.OnNoFillChecked(on));
    });
    ConnectShadowTransparencyApply(*this, m_page, m_sheet, m_shadowButton, m_transparency, m_apply,
                                   [this] { TakeControls(); });
    Refresh();
}

void CPropShapeWidget::TakeControls() {
    m_page.OnBorderWidthTyped(m_borderWidth->text());
    m_page.OnDashStyleChosen(m_borderStyle->currentIndex());
    m_page.OnFillPatternChosen(m_fillPattern->currentIndex());
}

void CPropShapeWidget::Refresh() {
    m_borderColor->SetColor(m_page.LineColor());
    m_borderWidth->setValue(m_page.LineWidth());
    m_borderStyle->setCurrentIndex(m_page.DashStyle());
    m_fillColor->SetColor(m_page.FillColor());
    m_patternColor->SetColor(m_page.PatternColor());
    m_fillPattern->SetColors(m_page.FillColor(), m_page.PatternColor());
    m_fillPattern->setCurrentIndex(m_page.FillPattern());

    m_shadow->setText(m_page.ShadowCheckLabel());
    m_shadow->setChecked(m_page.ShadowChecked());
    m_noFill->setText(m_page.NoFillCheckLabel());
    m_noFill->setChecked(m_page.NoFillChecked());
    m_noFill->setEnabled(m_page.NoFillEnabled());
    m_shadowButton->setVisible(m_page.ShadowButtonVisible());
    m_aspectText->setVisible(m_page.AspectTextVisible());
    const bool fillOn = m_page.FillControlsEnabled();
    for (QWidget* field : {static_cast<QWidget*>(m_fillColor), static_cast<QWidget*>(m_patternColor),
                           static_cast<QWidget*>(m_fillPattern)})
        SetRowEnabled(*m_fillForm, field, fillOn);

    m_transparency->SetPosition(m_page.TransparencySliderPosition());
}

}  // namespace quillon
