/*
 * Forwards the property window's undo steps and its shadow-for-all command to the design editor
 * the link was built with.
 */
#include "view/PropertyEditorLink.h"

#include "properties/ModelessPropSheet.h"
#include "view/DesignEditor.h"

namespace quillon {

void CPropertyEditorLink::RecordUndoStep(bool copyPictures) {
    using Undo = CDesignEditor::Undo;
    // The action passed to Edit is empty, so the call only records a step: RecordPixels when
    // pictures must be copied too.
    m_editor.Edit(copyPictures ? Undo::RecordPixels : Undo::Record, CDesignEditor::Mark::Leave, [] {});
}

void CPropertyEditorLink::RecordTypingStep(int field) { m_editor.EditTyping(field, [] {}); }

void CPropertyEditorLink::GiveShadowToAll(const ShadowBlock& block) {
    ShadowToAll(m_editor.Document(), block);
    m_editor.SetSharedShadow(SharedShadow{block.color, block.alpha, block.dx, block.dy});
}

}  // namespace quillon
