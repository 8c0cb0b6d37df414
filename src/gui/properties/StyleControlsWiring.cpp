#include "gui/properties/StyleControlsWiring.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>

#include "gui/properties/ColorButton.h"
#include "gui/properties/PageControls.h"
#include "gui/properties/StepSpinBox.h"
#include "properties/TransparencySlider.h"

namespace quillon {

StyleRows MakeStyleRows(QWidget* page, const StyleRowTexts& texts, int minWidth, int maxWidth) {
    StyleRows rows{};
    rows.stroke = new QGroupBox(QString::fromLatin1(texts.group), page);
    rows.color = new CColorButton(0xFF000000, page);
    rows.width = new CStepSpinBox(minWidth, maxWidth, page);
    rows.style = MakeDashStyleList(page);
    auto* form = new QFormLayout(rows.stroke);
    form->addRow(QString::fromLatin1(texts.color), rows.color);
    form->addRow(QString::fromLatin1(texts.width), rows.width);
    form->addRow(QString::fromLatin1(texts.style), rows.style);

    rows.shadow = new QCheckBox(QString::fromLatin1(texts.shadow), page);
    rows.shadowButton = new QToolButton(page);
    rows.shadowButton->setText(QStringLiteral("..."));
    rows.shadowButton->setToolTip(QStringLiteral("Shadow Settings"));
    rows.shadowRow = new QHBoxLayout;
    rows.shadowRow->addWidget(rows.shadow);
    rows.shadowRow->addWidget(rows.shadowButton);
    rows.shadowRow->addStretch(1);

    rows.transparency = new CTransparencyRow(kStyleSliderMax, page);
    rows.apply = new QPushButton(QStringLiteral("Apply"), page);
    rows.applyRow = new QHBoxLayout;
    rows.applyRow->addStretch(1);
    rows.applyRow->addWidget(rows.apply);
    return rows;
}

}  // namespace quillon
