/*
 * Answers the editing engine's requests in the GUI. Messages pass through EngineText and the
 * program's message box, with the engine's icon and button choices mapped to Qt's. A picture is
 * chosen with a modal CBmpDialog. Requests for properties, options and text entry go to callbacks
 * set by the owner, and nothing happens while a callback is empty.
 */
#include "gui/GuiEditorHost.h"

#include "gui/EngineText.h"
#include "gui/MessageBox.h"
#include "gui/effects/BmpDialog.h"

#include <QCoreApplication>

namespace quillon {

bool CGuiEditorHost::ShowMessage(const QString& text, MessageIcon icon, MessageButtons buttons) {
    // The array is indexed by int(icon), so its order has to follow MessageIcon's declaration
    // order.
    static constexpr QMessageBox::Icon kIcons[] = {QMessageBox::Information, QMessageBox::Warning,
                                                   QMessageBox::Critical, QMessageBox::Question};
    // The editor's messages are English; the ones it marks come out in the user's language.
    const QString shown = EngineText(text);
    const auto answer = quillon::ShowMessage(m_parent, shown, kIcons[int(icon)],
                                             buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                                              : QMessageBox::Ok);
    // Ok or Yes counts as consent; any other answer, including No, returns false.
    return answer == QMessageBox::Ok || answer == QMessageBox::Yes;
}

std::optional<QString> CGuiEditorHost::ChoosePictureFile(const QString& filter, const QString& startPath) {
    CBmpDialog dialog(m_parent, filter, startPath);
    if (dialog.exec() != QDialog::Accepted || dialog.ChosenPath().isEmpty()) return std::nullopt;
    return dialog.ChosenPath();
}

void CGuiEditorHost::ShowProperties(CElement* element, bool makeVisible) {
    if (onShowProperties) onShowProperties(element, makeVisible);
}

void CGuiEditorHost::OpenOptions() {
    if (onOpenOptions) onOpenOptions();
}

void CGuiEditorHost::StartTextEntry(CText* text) {
    if (onStartTextEntry) onStartTextEntry(text);
}

}  // namespace quillon
