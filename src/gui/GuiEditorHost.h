#pragma once
#include <QStringList>

#include <functional>

#include "view/EditorHost.h"

class QWidget;

namespace quillon {

// The editing engine's requests shown as modal message boxes and file dialogs over
// the design window; the property window and text entry requests go to callbacks.
class CGuiEditorHost : public IEditorHost {
public:
    explicit CGuiEditorHost(QWidget* parent) : m_parent(parent) {}

    std::function<void(CElement*, bool)> onShowProperties;
    std::function<void()> onOpenOptions;
    std::function<void(CText*)> onStartTextEntry;
    std::function<void(CElement&)> onTextEdited;  // an in-place edit was committed

    bool ShowMessage(const QString& text, MessageIcon icon, MessageButtons buttons) override;
    std::optional<QString> ChoosePictureFile(const QString& filter, const QString& startPath) override;
    void ShowProperties(CElement* element, bool makeVisible) override;
    void OpenOptions() override;
    void StartTextEntry(CText* text) override;

private:
    QWidget* m_parent;
};

}  // namespace quillon
