#pragma once
#include <QPoint>
#include <QString>
#include <Qt>

#include <functional>
#include <memory>
#include <optional>

#include "document/QuillonDoc.h"
#include "document/UndoHistory.h"
#include "view/CardResize.h"
#include "view/Clipboard.h"
#include "view/EditorHost.h"
#include "view/MultiRectTracker.h"
#include "view/ViewCoordinates.h"

namespace quillon {

class CBtImage;

// The enabled, checked and text state of one menu item or toolbar button.
struct CommandState {
    bool enabled = true;
    bool checked = false;
    std::optional<QString> text;  // set where the item's text changes
};

// The shadow given to every new element after "Apply this to all objects".
struct SharedShadow {
    uint32_t color = 0x00808080;  // 0x00BBGGRR
    int32_t alpha = 128;
    int32_t dx = 3;
    int32_t dy = 3;
};

// What the view draws over the design while a gesture runs, in logical units.
struct GestureFeedback {
    std::optional<ElementRect> band;
    std::vector<ElementRect> outlines;  // group move or handle resize
    const CElement* underConstruction = nullptr;
};

// Everything a user does to one open design: mouse and keyboard input in logical
// units, the editing and document commands, the clipboard, undo and redo and the
// menu update rules. Widgets forward input and draw what the engine reports.
class CDesignEditor {
public:
    CDesignEditor(CQuillonDoc& doc, IEditorHost& host, CClipboard& clipboard);
    ~CDesignEditor();
    CDesignEditor(const CDesignEditor&) = delete;
    CDesignEditor& operator=(const CDesignEditor&) = delete;

    CQuillonDoc& Document() { return m_doc; }
    const CUndoHistory& History() const { return m_history; }
    const CMultiRectTracker& Tracker() const { return m_tracker; }
    CViewCoordinates& Coordinates() { return m_coords; }

    // Mouse and keys. Points are logical.
    void LeftPress(QPoint point, Qt::KeyboardModifiers modifiers = {});
    void MouseMove(QPoint point, Qt::KeyboardModifiers modifiers = {});
    void LeftRelease(QPoint point, Qt::KeyboardModifiers modifiers = {});
    void LeftDoubleClick(QPoint point);
    void RightPress(QPoint point, Qt::KeyboardModifiers modifiers = {});
    // The popup menu for a context-menu request: 133 or 138.
    int ContextMenu() const;
    CursorShape Cursor(QPoint point) const;
    void KeyPress(int key, Qt::KeyboardModifiers modifiers = {});
    // Enter with a drawing tool: the tool's element at its click size, centred on `centre`
    // (the middle of the card as far as it is shown), selected as after a drag; a text opens
    // for typing. False when no drawing tool is chosen.
    bool PlaceWithKeyboard(QPoint centre);
    GestureFeedback Feedback() const;
    bool IsGestureActive() const;

    // Forgets the selection, any gesture and the history: for a design replaced or
    // changed outside the editor (a reload).
    void ResetState();

    // Shows side 1 or 2 (the card-side tabs); clears the selection on a change.
    void ShowSide(int side);

    // Makes the element the only tracked one; the selection list is left as it is.
    void TrackOnly(CElement& element);

    // Runs a menu, toolbar or accelerator command; false for a command it does not know.
    bool Execute(int command);
    CommandState State(int command) const;

    // Adds a made element to the shown side as one undo step; it becomes the only selected element
    // and the property window shows it.
    CElement* InsertElement(std::unique_ptr<CElement> element);

    // The OK of the Change Publication Size dialog: false, after the range message,
    // when the dialog has to stay open. Takes no undo step.
    bool ChangeCardSize(const CardResizeRequest& request);

    // The property window's requests. Apply writes the pages' values into the first
    // selected element after recording an undo step; nothing happens without a
    // selection.
    void ApplyProperties(const std::function<void(CElement&)>& write);
    // A picture effect on the first selected element when it is a logo or photo.
    // Effects from code 2000 on a picture without a backup record a copy of the
    // pixels first.
    void ApplyPictureEffect(int effectCode, const std::function<void(CBtImage&)>& effect);
    // Gives every element of both sides the block's shadow colour, alpha and offsets,
    // and new elements from now on. No undo step; the design is not marked modified.
    void ShadowToAll(const SharedShadow& shadow);
    const std::optional<SharedShadow>& SharedShadowBlock() const { return m_sharedShadow; }
    void SetSharedShadow(std::optional<SharedShadow> shadow) { m_sharedShadow = shadow; }

    // How an edit is recorded: with or without an undo step, with a copy of the
    // pictures' pixels, and whether it marks the document modified.
    enum class Undo { None, Record, RecordPixels };
    enum class Mark { Leave, Modified };

    // Groups edits: the first scope that asks records the one undo step of the group;
    // the outermost scope marks the document modified if any scope asked and notifies
    // the views once.
    class EditScope {
    public:
        EditScope(CDesignEditor& editor, Undo undo, Mark mark);
        ~EditScope();
        EditScope(const EditScope&) = delete;
        EditScope& operator=(const EditScope&) = delete;

    private:
        CDesignEditor& m_editor;
    };
    // Runs one edit inside a scope.
    void Edit(Undo undo, Mark mark, const std::function<void()>& change);
    // Typing into one field of the first selected element: consecutive edits of the
    // same field of the same element are one undo step. The run ends at EndTyping (the
    // field lost the focus), when the selection changes, and at any other edit or command.
    void EditTyping(int field, const std::function<void()>& change);
    void EndTyping() { m_typing.reset(); }

private:
    enum class GestureKind { None, Band, GroupMove, HandleResize, Drawing };

    // Mouse helpers.
    static bool AddsToSelection(Qt::KeyboardModifiers modifiers);
    ElementRect ResizedRect(QPoint mouse, Qt::KeyboardModifiers modifiers) const;
    void BeginPress(QPoint point, Qt::KeyboardModifiers modifiers);
    void FinishPress();
    void FinishBand(bool changed, Qt::KeyboardModifiers modifiers);
    void FinishGroupMove();
    void FinishHandleResize(bool cancelled);
    void FinishDrawing(Qt::KeyboardModifiers modifiers);
    void CancelGesture();
    void Nudge(int dx, int dy);
    ElementRect BandRect() const;

    // Selection.
    void RebuildSelectionFromTracker();
    void SelectOnly(CElement* element);
    void ClearSelection();
    void PruneVanished();
    std::unique_ptr<CElement> TakeUnderConstruction();

    // Commands.
    bool Dispatch(int command);
    bool RunGuarded(const std::function<void()>& command);
    void Delete();
    void ZOrder(int command);
    void Align(int command);
    void SameSize(int command);
    void CenterOnCard(int command);
    void Rotate(int degrees);
    void SetLocked(bool selectionOnly, bool locked);
    void SelectAll();
    void ToggleTextStyle(int command);
    void UndoRedo(bool redo);
    // Notes, before an edit, whether the design as it stands is the saved one.
    void NoteSavedState();
    void InsertPicture();
    void RefusePicture(const QString& file);
    void SelectBackground();
    void RemoveBackground();
    void ToggleBackSide();
    void Copy();
    void Paste();
    void PastePrivate();
    void PasteText();
    void PasteBitmap();
    void ShowPropertiesOfSelection(bool makeVisible);
    bool HasAnyBackground() const;
    bool SelectionHasText() const;

    CQuillonDoc& m_doc;
    IEditorHost& m_host;
    CClipboard& m_clipboard;
    CUndoHistory m_history;
    CMultiRectTracker m_tracker;
    CViewCoordinates m_coords;
    std::optional<SharedShadow> m_sharedShadow;

    // Edit scopes.
    int m_scopeDepth = 0;
    // The history's position (one step per snapshot, back on undo) and the position of
    // the saved design, so that undoing back to it clears the modified mark; none once
    // the saved design can no longer be reached by undo and redo.
    int m_step = 0;
    std::optional<int> m_savedStep;
    bool m_scopeRecorded = false;
    bool m_scopeMarks = false;

    // The field being typed into, while its edits join one undo step.
    struct TypingRun {
        const CElement* element = nullptr;
        int field = 0;
    };
    std::optional<TypingRun> m_typing;

    // Gesture state.
    GestureKind m_gesture = GestureKind::None;
    QPoint m_start;
    QPoint m_current;
    bool m_mouseMoved = false;
    Qt::KeyboardModifiers m_pressModifiers;
    CElement* m_resizeTarget = nullptr;
    int m_resizeHandle = -1;
    ElementRect m_resizeStart;
    ElementRect m_resizeRect;
    std::unique_ptr<CElement> m_underConstruction;
    bool m_rightPressHit = false;
    bool m_styleBold = false;
    bool m_styleItalic = false;
    bool m_styleUnderline = false;
};

}  // namespace quillon
