#pragma once

class QWidget;

namespace quillon {

class CChildFrame;
struct PrintSettings;

// File > Merge Print on a design window: shows the Merge Print dialog with the window's sheet
// layout. A design without merge fields gets the reason and the offer to choose a template.
enum class MergeStart { Done, ChooseTemplate };
MergeStart MergePrint(QWidget* parent, CChildFrame& design, const PrintSettings& settings);

// Insert > QR Code on a design window: the dialog, then the code as a logo picture in the card's
// bottom-right corner of the shown side, as one undo step.
void InsertQrCode(QWidget* parent, CChildFrame& design);

}  // namespace quillon
