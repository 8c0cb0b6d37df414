#pragma once

namespace quillon {

class CPropertySheetWidget;

// Gives the sheet a widget for each page it shows.
void RegisterPropertyPages(CPropertySheetWidget& sheet);

}  // namespace quillon
