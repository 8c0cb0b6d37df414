#pragma once

class QWidget;

namespace quillon {

// Opens the manual (help/index.html in the data folder) with the desktop's handler for
// web pages, or in a help window of its own where no handler takes it. A missing
// manual is reported in a message box.
void OpenHelpContents(QWidget* parent);

}  // namespace quillon
