#pragma once
#include "properties/ShadowBlock.h"
#include "document/UndoStepRecorder.h"

namespace quillon {

class CDesignEditor;

// Connects the property window to the design editor of the active design: its undo
// steps go into the editor's history, and a shadow given to all elements also becomes
// the shadow of the elements drawn afterwards.
class CPropertyEditorLink final : public IUndoStepRecorder {
public:
    explicit CPropertyEditorLink(CDesignEditor& editor) : m_editor(editor) {}

    void RecordUndoStep(bool copyPictures = false) override;
    void RecordTypingStep(int field) override;
    void GiveShadowToAll(const ShadowBlock& block);

private:
    CDesignEditor& m_editor;
};

}  // namespace quillon
