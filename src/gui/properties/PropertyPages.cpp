#include "gui/properties/PropertyPages.h"

#include "gui/properties/PropertySheetWidget.h"

namespace quillon {

void RegisterPropertyPages(CPropertySheetWidget& sheet) {
    (void)sheet;
}

}  // namespace quillon
