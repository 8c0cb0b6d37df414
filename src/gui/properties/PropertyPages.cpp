/*
 * Registers a factory for each property page with the sheet; each factory builds that page's
 * widget over the matching part of the sheet's logic when the sheet first needs it.
 */
#include "gui/properties/PropertyPages.h"

#include "gui/effects/PropImgEditWidget.h"
#include "gui/properties/FontPageWidget.h"
#include "gui/properties/PropLineWidget.h"
#include "gui/properties/PropShapeGeneralWidget.h"
#include "gui/properties/PropShapeWidget.h"
#include "gui/properties/PropTextWidget.h"
#include "gui/properties/PropertySheetWidget.h"

namespace quillon {

void RegisterPropertyPages(CPropertySheetWidget& sheet) {
    // Style, Line and Text pages also get the sheet for their shared wiring; SizePos and Font get
    // only their part of the logic.
    sheet.RegisterPage(PropertyPage::Style, [](CPropertySheetWidget& s, QWidget* parent) {
        return new CPropShapeWidget(s.Logic().style, s, parent);
    });
    sheet.RegisterPage(PropertyPage::SizePos, [](CPropertySheetWidget& s, QWidget* parent) {
        return new CPropShapeGeneralWidget(s.Logic().sizePos, parent);
    });
    sheet.RegisterPage(PropertyPage::Line, [](CPropertySheetWidget& s, QWidget* parent) {
        return new CPropLineWidget(s.Logic().line, s, parent);
    });
    sheet.RegisterPage(PropertyPage::Text, [](CPropertySheetWidget& s, QWidget* parent) {
        return new CPropTextWidget(s.Logic().text, s, parent);
    });
    sheet.RegisterPage(PropertyPage::Font, [](CPropertySheetWidget& s, QWidget* parent) {
        return new CFontPageWidget(s.Logic().font, parent);
    });
    // The Image page takes the whole sheet rather than one logic part.
    sheet.RegisterPage(PropertyPage::Image, [](CPropertySheetWidget& s, QWidget* parent) {
        return new CPropImgEditWidget(s, parent);
    });
}

}  // namespace quillon
