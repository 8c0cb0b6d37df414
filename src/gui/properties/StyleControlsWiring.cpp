/*
 * Creates the style controls shared by a page, parenting every widget to the page, and lays out
 * only the stroke group's form. The caller places stroke, shadowRow, transparency and applyRow in
 * its own layout. The two row layouts are returned without a parent, so the caller must add them
 * to a layout. Captions are translated in the StyleRows context, so the texts passed in must be
 * marked with that context.
 */
#include "gui/properties/StyleControlsWiring.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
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
    rows.stroke = new QGroupBox(QCoreApplication::translate("StyleRows", texts.group), page);
    rows.color = new CColorButton(0xFF000000, page);
    // The width box accepts only minWidth to maxWidth.
    rows.width = new CStepSpinBox(minWidth, maxWidth, page);
    rows.style = MakeDashStyleList(page);
    auto* form = new QFormLayout(rows.stroke);
    form->addRow(QCoreApplication::translate("StyleRows", texts.color), rows.color);
    form->addRow(QCoreApplication::translate("StyleRows", texts.width), rows.width);
    form->addRow(QCoreApplication::translate("StyleRows", texts.style), rows.style);

    rows.shadow = new QCheckBox(QCoreApplication::translate("StyleRows", texts.shadow), page);
    rows.shadowButton = new QToolButton(page);
    rows.shadowButton->setText(QStringLiteral("..."));
    rows.shadowButton->setToolTip(QCoreApplication::translate("StyleRows", "Shadow Settings"));
    // The button shows only three dots, so its tooltip doubles as its accessible name.
    rows.shadowButton->setAccessibleName(rows.shadowButton->toolTip());
    rows.shadowRow = new QHBoxLayout;
    rows.shadowRow->addWidget(rows.shadow);
    rows.shadowRow->addWidget(rows.shadowButton);
    rows.shadowRow->addStretch(1);

    rows.transparency = new CTransparencyRow(kStyleSliderMax, page);
    rows.apply = new QPushButton(QCoreApplication::translate("StyleRows", "Apply"), page);
    rows.applyRow = new QHBoxLayout;
    rows.applyRow->addStretch(1);
    rows.applyRow->addWidget(rows.apply);
    return rows;
}

}  // namespace quillon
