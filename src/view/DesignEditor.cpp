/*
 * Implements the editing core behind the design view: edit scopes, typing runs joined into one
 * undo step, tracking of the saved position, selection upkeep, and command dispatch with menu
 * state. Commands enter through Execute, which ends any typing run and wraps Dispatch in
 * RunGuarded. Edits run inside EditScope: the outermost scope notes the saved state, the first
 * scope that asks takes the one snapshot, and closing the outermost scope marks the document,
 * prunes removed elements and updates the views once.
 */
#include "view/DesignEditor.h"

#include <algorithm>
#include <unordered_set>

#include "elements/ElementRegistry.h"
#include "elements/TextElement.h"
#include "view/CommandIds.h"
#include "view/ZoomLevels.h"

namespace quillon {

CDesignEditor::CDesignEditor(CQuillonDoc& doc, IEditorHost& host, CClipboard& clipboard)
    : m_doc(doc), m_host(host), m_clipboard(clipboard), m_coords(QSize(doc.CardWidth(), doc.CardHeight())) {}

CDesignEditor::~CDesignEditor() = default;

CDesignEditor::EditScope::EditScope(CDesignEditor& editor, Undo undo, Mark mark) : m_editor(editor) {
    // Done before the snapshot below moves m_step, so m_step still names the design as it was
    // before this edit.
    if (m_editor.m_scopeDepth == 0) {
        m_editor.m_typing.reset();
        m_editor.NoteSavedState();
    }
    // In a nested group only the first scope that asks takes a snapshot; a group where no scope
    // asks takes no step and leaves m_step unchanged.
    if (undo != Undo::None && !m_editor.m_scopeRecorded) {
        m_editor.m_history.TakeSnapshot(m_editor.m_doc.Elements(), undo == Undo::RecordPixels);
        m_editor.m_scopeRecorded = true;
        // The snapshot drops the redo steps, and with them a saved design among them.
        if (m_editor.m_savedStep > m_editor.m_step) m_editor.m_savedStep.reset();
        // Example: saved at step 3 and undone to 1; a new edit clears m_savedStep since 3 > 1,
        // then m_step becomes 2, a position the saved design never had.
        ++m_editor.m_step;
    }
    if (mark == Mark::Modified) m_editor.m_scopeMarks = true;
    ++m_editor.m_scopeDepth;
}

CDesignEditor::EditScope::~EditScope() {
    // Inner scopes only decrement the depth; marking, pruning and the view update happen once,
    // when the outermost scope closes.
    if (--m_editor.m_scopeDepth > 0) return;
    if (m_editor.m_scopeMarks) m_editor.m_doc.SetModified();
    m_editor.m_scopeRecorded = false;
    m_editor.m_scopeMarks = false;
    // Pruning comes before UpdateAllViews so no view shows a selection that holds elements the
    // change removed.
    m_editor.PruneVanished();
    m_editor.m_doc.UpdateAllViews();
}

void CDesignEditor::Edit(Undo undo, Mark mark, const std::function<void()>& change) {
    EditScope scope(*this, undo, mark);
    change();
}

void CDesignEditor::EditTyping(int field, const std::function<void()>& change) {
    const CElement* element = m_doc.Selection().empty() ? nullptr : m_doc.Selection().front();
    // A run continues only outside any open scope and for the same element pointer and field: two
    // edits to field 2 of one text share the first one's step, while a switch to field 3 or to
    // another element records a new step.
    const bool continues = m_scopeDepth == 0 && m_typing && m_typing->element == element && m_typing->field == field;
    Edit(continues ? Undo::None : Undo::Record, Mark::Modified, change);
    // Set after Edit because the outermost scope's constructor resets m_typing.
    m_typing = TypingRun{element, field};
}

// A design not marked modified is the saved one (or one never changed); one marked
// modified at the saved position was changed without an undo step (a background, a
// setting, more typing joined to the last step), so undo cannot bring it back.
void CDesignEditor::NoteSavedState() {
    // Example: saved at step 4 and unmodified sets m_savedStep to 4; modified while m_step is
    // still 4 means the saved design cannot be reached by undo, so it is forgotten.
    if (!m_doc.IsModified())
        m_savedStep = m_step;
    else if (m_savedStep == m_step)
        m_savedStep.reset();
}

// Elements taken out of the design must not stay selected or tracked.
void CDesignEditor::PruneVanished() {
    std::unordered_set<const CElement*> live;
    for (const auto& e : m_doc.Elements()) live.insert(e.get());
    auto gone = [&live](const CElement* e) { return !live.contains(e); };
    m_tracker.RemoveIf(gone);
    std::erase_if(m_doc.Selection(), gone);
    if (m_resizeTarget && gone(m_resizeTarget)) CancelGesture();
}

// The selection list holds the tracked elements in reverse order: the element
// tracked last comes first.
void CDesignEditor::RebuildSelectionFromTracker() {
    EndTyping();
    const auto& tracked = m_tracker.Elements();
    // The typing run ends first because the first selected element, which runs compare against,
    // may change.
    m_doc.Selection().assign(tracked.rbegin(), tracked.rend());
}

void CDesignEditor::SelectOnly(CElement* element) {
    m_tracker.RemoveAll();
    m_tracker.Add(element);
    RebuildSelectionFromTracker();
}

void CDesignEditor::TrackOnly(CElement& element) {
    m_tracker.RemoveAll();
    m_tracker.Add(&element);
}

void CDesignEditor::ClearSelection() {
    EndTyping();
    m_tracker.RemoveAll();
    m_doc.Selection().clear();
}

void CDesignEditor::ResetState() {
    m_gesture = GestureKind::None;
    m_resizeTarget = nullptr;
    m_underConstruction.reset();
    ClearSelection();
    m_history.Clear();
    m_coords.SetCardSize(QSize(m_doc.CardWidth(), m_doc.CardHeight()));
}

void CDesignEditor::ShowSide(int side) {
    if (m_doc.SideCount() < 2) side = 1;
    if (side == m_doc.CurrentSide()) return;
    // The gesture and selection are dropped before switching, so nothing keeps pointing at
    // elements of the side no longer shown.
    CancelGesture();
    ClearSelection();
    m_doc.SwitchSide(side);
    m_doc.UpdateAllViews();
}

void CDesignEditor::ShowPropertiesOfSelection(bool makeVisible) {
    const auto& selection = m_doc.Selection();
    m_host.ShowProperties(selection.size() == 1 ? selection.front() : nullptr, makeVisible);
}

bool CDesignEditor::RunGuarded(const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const std::exception&) {
        m_host.ShowMessage(QString::fromLatin1(kUnexpectedErrorMessage), MessageIcon::Error, MessageButtons::Ok);
        return false;
    }
}

bool CDesignEditor::HasAnyBackground() const {
    return m_doc.BackgroundPicture(1) != nullptr || m_doc.BackgroundPicture(2) != nullptr;
}

bool CDesignEditor::SelectionHasText() const {
    return std::any_of(m_doc.Selection().begin(), m_doc.Selection().end(),
                       [](const CElement* e) { return e->m_kind == CText::kKind; });
}

// Every command reports a failure with the program's message; what it changed before
// the failure stays.
bool CDesignEditor::Execute(int command) {
    EndTyping();
    bool known = true;
    // known is set only when Dispatch returns, so a command that throws keeps the initial true and
    // Execute still reports it as known.
    RunGuarded([&] { known = Dispatch(command); });
    return known;
}

bool CDesignEditor::Dispatch(int command) {
    using namespace cmd;
    switch (command) {
    case kDelete:
    case kClearSelection: Delete(); return true;
    case kProperties:
        if (m_doc.Selection().size() == 1) ShowPropertiesOfSelection(true);
        return true;
    case kFront:
    case kBack:
    case kOneStepFront:
    case kOneStepBack: ZOrder(command); return true;
    case kAlignLeft:
    case kAlignRight:
    case kAlignCenter:
    case kAlignTop:
    case kAlignBottom:
    case kAlignMiddle: Align(command); return true;
    case kSameWidth:
    case kSameHeight:
    case kSameSize: SameSize(command); return true;
    case kCenterHorizontally:
    case kCenterVertically:
    case kCenterBoth: CenterOnCard(command); return true;
    case kRotateClockwise: Rotate(-45); return true;
    case kRotateAntiClockwise: Rotate(45); return true;
    case kLock: SetLocked(true, true); return true;
    case kUnlock: SetLocked(true, false); return true;
    case kLockAll: SetLocked(false, true); return true;
    case kUnlockAll: SetLocked(false, false); return true;
    case kSelectAll: SelectAll(); return true;
    case kBold:
    case kItalic:
    case kUnderline: ToggleTextStyle(command); return true;
    case kUndo: UndoRedo(false); return true;
    case kRedo: UndoRedo(true); return true;
    case kCopy: Copy(); return true;
    case kCut:
        // Cut and Duplicate are built from Copy, so both go through the clipboard, and Duplicate
        // pastes whatever Copy left there.
        Copy();
        Delete();
        return true;
    case kPaste: Paste(); return true;
    case kDuplicate:
        Copy();
        Paste();
        return true;
    case kInsertPicture: InsertPicture(); return true;
    case kSelectBackground:
    case kInsertBackground: SelectBackground(); return true;
    case kRemoveBackground: RemoveBackground(); return true;
    case kBackSide: ToggleBackSide(); return true;
    case kOptions: m_host.OpenOptions(); return true;
    default: break;
    }
    // Tried after the fixed commands, in this order: the pointer, then each element kind's command
    // id (first match wins), then zoom; a zoom change updates the views without an edit scope or
    // undo step.
    if (command == kPointerCommand) {
        m_doc.SetCurrentTool(kPointerTool);
        return true;
    }
    for (const ElementKindInfo& info : ElementKinds()) {
        if (info.commandId != command) continue;
        m_doc.SetCurrentTool(info.kind);
        return true;
    }
    if (m_coords.HandleZoomCommand(command)) {
        m_doc.UpdateAllViews();
        return true;
    }
    return false;
}

CommandState CDesignEditor::State(int command) const {
    using namespace cmd;
    // enabled defaults to true, so any command without a case here is reported enabled; text stays
    // unset except where the label depends on the design.
    const std::size_t selected = m_doc.Selection().size();
    CommandState state;
    switch (command) {
    case kCut:
    case kCopy:
    case kClearSelection:
    case kDuplicate: state.enabled = selected > 0; break;
    case kProperties:
    case kFront:
    case kBack:
    case kOneStepFront:
    case kOneStepBack: state.enabled = selected == 1; break;
    case kAlignLeft:
    case kAlignRight:
    case kAlignCenter:
    case kAlignTop:
    case kAlignBottom:
    case kAlignMiddle:
    case kSameWidth:
    case kSameHeight:
    case kSameSize: state.enabled = selected >= 2; break;
    case kLock:
    case kUnlock:
    case kRotateClockwise:
    case kRotateAntiClockwise:
    case kCenterHorizontally:
    case kCenterVertically:
    case kCenterBoth: state.enabled = selected >= 1; break;
    case kSelectAll:
    case kLockAll:
    case kUnlockAll: state.enabled = !m_doc.Elements().empty(); break;
    case kPaste: state.enabled = m_clipboard.HasContent(); break;
    case kUndo: state.enabled = m_history.CanUndo(); break;
    case kRedo: state.enabled = m_history.CanRedo(); break;
    case kBold:
    case kItalic:
    case kUnderline: {
        state.enabled = SelectionHasText();
        const bool mark = command == kBold ? m_styleBold : command == kItalic ? m_styleItalic : m_styleUnderline;
        state.checked = state.enabled && mark;
        break;
    }
    case kSelectBackground:
        state.text = HasAnyBackground() ? QStringLiteral("Change Background...") : QStringLiteral("Select Background...");
        break;
    case kRemoveBackground:
        state.enabled = HasAnyBackground();
        state.text = QStringLiteral("Remove Background");
        break;
    case kBackSide:
        state.text = m_doc.SideCount() == 2 ? QStringLiteral("Remove Back Side of Card")
                                            : QStringLiteral("Add Back Side of Card");
        break;
    default:
        if (command == kPointerCommand) {
            state.checked = m_doc.CurrentTool() == kPointerTool;
        } else if (ZoomForCommand(command) || command == kZoomInCommand || command == kZoomOutCommand) {
            state.enabled = m_coords.IsZoomCommandEnabled(command);
        } else {
            // The loop does not stop at a match: if several kinds share the command id, the last
            // one decides.
            for (const ElementKindInfo& info : ElementKinds())
                if (info.commandId == command && command != kInsertBackground)
                    state.checked = m_doc.CurrentTool() == info.kind;
        }
        break;
    }
    return state;
}

}  // namespace quillon
