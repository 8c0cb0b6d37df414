#include "gui/properties/PropertyPages.h"

#include "gui/properties/FontPageWidget.h"
#include "gui/properties/PropTextWidget.h"
#include "gui/properties/PropertySheetWidget.h"

namespace quillon {

void RegisterPropertyPages(CPropertySheetWidget& sheet) {
    sheet.RegisterPage(PropertyPage::Text, [](CPropertySheetWidget& s, QWidget* parent) {
        return new CPropTextWidget(s.Logic().text, s, parent);
    });
    sheet.RegisterPage(PropertyPage::Font, [](CPropertySheetWidget& s, QWidget* parent) {
        return new CFontPageWidget(s.Logic().font, parent);
    });
}

}  // namespace quillon
