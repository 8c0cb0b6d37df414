/*
 * Carries out picture requests on the editor's first selected element when it is a CBtImage.
 * ApplyEffect runs the effect under a wait cursor and shows a critical message box only for a
 * Failed status. Backup saves or restores the picture's backup through an edit that records no
 * undo step.
 */
#include "gui/effects/EditorPictureRequests.h"

#include <QApplication>
#include <QCoreApplication>

#include "elements/PictureElements.h"
#include "gui/MessageBox.h"
#include "view/DesignEditor.h"

namespace quillon {

namespace {

CBtImage* FirstSelectedPicture(CQuillonDoc& doc) {
    // dynamic_cast yields nullptr when the first selected element is not a CBtImage.
    return doc.Selection().empty() ? nullptr : dynamic_cast<CBtImage*>(doc.Selection().front());
}

// Sets the wait cursor for the object's scope and restores it on every exit path.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

EffectStatus CEditorPictureRequests::ApplyEffect(int code, const EffectParams& params) {
    // Stays Ignored when the editor never calls the callback.
    EffectStatus status = EffectStatus::Ignored;
    {
        WaitCursor wait;
        m_editor.ApplyPictureEffect(code, [&](CBtImage& picture) { status = m_effects.Apply(picture, code, params); });
    }
    if (status == EffectStatus::Failed)
        ShowMessage(m_parent, kEffectFailureMessage, QMessageBox::Critical);
    return status;
}

void CEditorPictureRequests::Backup(int value) {
    CBtImage* picture = FirstSelectedPicture(m_editor.Document());
    // Only 1 (save) and 0 (restore) are acted on; any other value, or no selected picture, does
    // nothing.
    if (!picture || (value != 0 && value != 1)) return;
    m_editor.Edit(CDesignEditor::Undo::None, CDesignEditor::Mark::Leave, [&] {
        if (value == 1)
            SaveBackup(*picture);
        else
            RestoreBackup(*picture);
    });
}

}  // namespace quillon
