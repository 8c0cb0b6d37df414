/*
 * Runs two design-window commands. MergePrint first checks the design with MergeRefusal. If the
 * design is refused, it offers to choose a template instead of showing the merge dialog, and
 * returns what the user picked. InsertQrCode runs the QR dialog and builds a logo element from its
 * code. It then places the element inside the card's bottom-right safety inset and inserts it
 * through the editor.
 */
#include "gui/merge/MergeCommands.h"

#include <QPushButton>
#include <algorithm>

#include "app/SettingsStore.h"
#include "document/QuillonDoc.h"
#include "elements/PictureElements.h"
#include "gui/ChildFrame.h"
#include "gui/EngineText.h"
#include "gui/MessageBox.h"
#include "gui/merge/MergePrintDlg.h"
#include "gui/merge/QrCodeDlg.h"
#include "merge/MergeJob.h"
#include "qr/PersonQr.h"
#include "qr/QrLogo.h"
#include "view/CardFrame.h"
#include "view/DesignEditor.h"

namespace quillon {

MergeStart MergePrint(QWidget* parent, CChildFrame& design, const PrintSettings& settings) {
    if (const std::optional<QString> refusal = MergeRefusal(design.Document())) {
        QMessageBox box(QMessageBox::Information, CMergePrintDlg::tr("Merge Print"), EngineText(*refusal),
                        QMessageBox::NoButton, parent);
        box.setTextFormat(Qt::PlainText);
        box.setInformativeText(CMergePrintDlg::tr(
            "Choose a template to merge with: one that comes with Quillon, or one of yours."));
        QPushButton* choose =
            box.addButton(CMergePrintDlg::tr("&Choose Template..."), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(choose);
        box.exec();
        // Cancel and closing the box both give Done; only the Choose Template button gives
        // ChooseTemplate.
        return box.clickedButton() == choose ? MergeStart::ChooseTemplate : MergeStart::Done;
    }
    CMergePrintDlg dialog(design.Document(), settings, parent);
    dialog.exec();
    return MergeStart::Done;
}

void InsertQrCode(QWidget* parent, CChildFrame& design) {
    CQrCodeDlg dialog(ReadStoredProfile(CSettingsStore()), parent);
    // A cancelled dialog, or one that produced no code, inserts nothing.
    if (dialog.exec() != QDialog::Accepted || !dialog.Code())
        return;
    // The origin given here is replaced below, once the element's size is known.
    QrLogo logo = MakeQrLogo(*dialog.Code(), QPoint(), dialog.Size());
    if (!logo.element) {
        ShowMessage(parent, logo.message, QMessageBox::Warning);
        return;
    }
    const CQuillonDoc& doc = design.Document();
    const int side = logo.element->GetRect().width();
    // Example: a card width of 900, a side of 200 and an inset of 50 give x = origin + 650; a code
    // too large for the card clamps to the origin.
    const int x = CQuillonDoc::kCardOrigin + std::max(0, doc.CardWidth() - side - kSafetyInset);
    const int y = CQuillonDoc::kCardOrigin + std::max(0, doc.CardHeight() - side - kSafetyInset);
    logo.element->SetRect(x, y, x + side, y + side);
    if (dialog.PerPerson())
        logo.element->m_reserved = PersonQrMark(dialog.Level(), dialog.Size());
    design.Editor().InsertElement(std::move(logo.element));
}

}  // namespace quillon
