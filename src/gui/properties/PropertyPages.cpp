#include "gui/properties/PropertyPages.h"

#include "gui/effects/PropImgEditWidget.h"
#include "gui/properties/PropertySheetWidget.h"

namespace quillon {

void RegisterPropertyPages(CPropertySheetWidget& sheet) {
    (void)sheet;
    sheet.RegisterPage(PropertyPage::Image, [](CPropertySheetWidget& s, QWidget* parent) {
        return new CPropImgEditWidget(s, parent);
    });
}

}  // namespace quillon
