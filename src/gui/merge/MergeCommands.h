#pragma once

class QWidget;

namespace quillon {

class CChildFrame;
struct PrintSettings;

// File > Merge Print on a design window: refuses a design without merge fields, else shows the
// Merge Print dialog with the window's sheet layout.
void MergePrint(QWidget* parent, CChildFrame& design, const PrintSettings& settings);

// Insert > QR Code on a design window: the dialog, then the code as a logo picture in the card's
// bottom-right corner of the shown side, as one undo step.
void InsertQrCode(QWidget* parent, CChildFrame& design);

}  // namespace quillon
