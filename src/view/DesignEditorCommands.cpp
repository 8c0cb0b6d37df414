// The editing commands on the selection: delete, z-order, alignment, sizing,
// centring, rotation, locking, select all, text style, undo and redo.
#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <unordered_set>

#include "elements/PictureElements.h"
#include "elements/TextElement.h"
#include "view/CommandIds.h"
#include "view/DesignEditor.h"
#include "view/HandleGeometry.h"

namespace quillon {

namespace {

// The minimum starts high so the first coordinate below 9999 replaces it; the maximum starts at 0.
constexpr int kAlignStartLow = 9999;
constexpr int kFullTurn = 360;
constexpr int kBoldWeight = 700;
constexpr int kNormalWeight = 400;

ElementList::iterator Find(ElementList& list, const CElement* e) {
    // A linear search by raw pointer. The iterator it returns feeds rotate and swap, so a selected
    // element that is not in the list throws instead.
    auto it = std::find_if(list.begin(), list.end(), [e](const auto& p) { return p.get() == e; });
    if (it == list.end()) throw std::logic_error("selected element is not in the design");
    return it;
}

// Background pictures stay below everything else.
void SinkBackgrounds(ElementList& list) {
    // Background elements move to the front of the list, and both groups keep their own order: [A,
    // Bg, B] becomes [Bg, A, B].
    std::stable_partition(list.begin(), list.end(), [](const auto& e) { return e->m_kind == CBkgImage::kKind; });
}

// Adds a rectangle to a union; a rectangle without area adds nothing.
// Adds a rectangle with area to the union; one without area adds nothing, and the
// union stays unset until a rectangle with area comes.
void Unite(std::optional<ElementRect>& u, const ElementRect& r) {
    if (r.width() == 0 || r.height() == 0) return;
    if (!u) {
        u = r;
        return;
    }
    // (0,0,10,10) united with (5,5,20,8) gives (0,0,20,10).
    u = {std::min(u->left, r.left), std::min(u->top, r.top), std::max(u->right, r.right), std::max(u->bottom, r.bottom)};
}

}  // namespace

// An element listed twice is removed once.
void CDesignEditor::Delete() {
    if (m_doc.Selection().empty()) return;
    // The loop works on a copy, so it does not depend on any change the removals make to the
    // document's selection.
    const std::vector<CElement*> selection = m_doc.Selection();
    EditScope scope(*this, Undo::Record, Mark::Modified);
    std::unordered_set<CElement*> done;
    for (CElement* e : selection) {
        if (!done.insert(e).second) continue;  // removed already: must not be read
        // Locked elements stay in the design but still leave the selection below.
        if (!e->m_locked) m_doc.RemoveElement(e);
    }
    ClearSelection();
    m_host.ShowProperties(nullptr, false);
}

void CDesignEditor::ZOrder(int command) {
    if (m_doc.Selection().empty()) return;
    // Only the first selected element is moved in the stacking order.
    CElement* e = m_doc.Selection().front();
    ElementList& list = m_doc.Elements();
    auto it = Find(list, e);
    switch (command) {
    case cmd::kFront:
        // Moves the element to the end: [A,B,C,D] with B gives [A,C,D,B].
        Edit(Undo::Record, Mark::Modified, [&] { std::rotate(it, it + 1, list.end()); });
        break;
    case cmd::kBack:
        Edit(Undo::Record, Mark::Modified, [&] {
            // Moves the element to the front: [A,B,C,D] with C gives [C,A,B,D]. Backgrounds are
            // then put back ahead of it.
            std::rotate(list.begin(), it, it + 1);
            SinkBackgrounds(list);
        });
        break;
    case cmd::kOneStepFront:
        // An element that is already last makes no undo step.
        if (it + 1 == list.end()) return;
        Edit(Undo::Record, Mark::Modified, [&] { std::iter_swap(it, it + 1); });
        break;
    case cmd::kOneStepBack:
        if (it == list.begin()) return;
        Edit(Undo::Record, Mark::Modified, [&] {
            // The sink after the swap means one step back never puts an element ahead of a
            // background.
            std::iter_swap(it, it - 1);
            SinkBackgrounds(list);
        });
        break;
    default: break;
    }
}

// Locked elements keep their place and size in the alignment, sizing and centring
// commands, as they do under the mouse and the arrow keys.
void CDesignEditor::Align(int command) {
    const auto& selection = m_doc.Selection();
    if (selection.empty()) return;
    int low = kAlignStartLow, high = 0;
    std::optional<ElementRect> area;
    for (const CElement* e : selection) {
        const ElementRect r = e->GetRect();
        // low takes the left edges only for kAlignLeft and the top edges otherwise; high takes
        // right edges only for kAlignRight and bottom edges otherwise. With lefts at 30 and 50,
        // both elements end at 30 and keep their widths.
        low = std::min(low, command == cmd::kAlignLeft ? r.left : r.top);
        high = std::max(high, command == cmd::kAlignRight ? r.right : r.bottom);
        Unite(area, r);
    }
    // Without any area the first rectangle stands for the union.
    const ElementRect u = area.value_or(selection.front()->GetRect());
    // The centre and middle commands use the union instead. For a union from 10 to 110, cx is 60,
    // and an element 30 wide gets left 45 and right 75.
    const int cx = (u.left + u.right) / 2;
    const int cy = (u.top + u.bottom) / 2;
    Edit(Undo::Record, Mark::Modified, [&] {
        for (CElement* e : selection) {
            if (e->m_locked) continue;
            const ElementRect r = e->GetRect();
            const int w = r.width(), h = r.height();
            switch (command) {
            case cmd::kAlignLeft: e->SetRect(low, r.top, r.right + low - r.left, r.bottom); break;
            case cmd::kAlignRight: e->SetRect(r.left + high - r.right, r.top, high, r.bottom); break;
            case cmd::kAlignCenter: e->SetRect(cx - w / 2, r.top, cx - w / 2 + w, r.bottom); break;
            case cmd::kAlignTop: e->SetRect(r.left, low, r.right, r.bottom + low - r.top); break;
            case cmd::kAlignBottom: e->SetRect(r.left, r.top + high - r.bottom, r.right, high); break;
            case cmd::kAlignMiddle: e->SetRect(r.left, cy - h / 2, r.right, cy - h / 2 + h); break;
            default: break;
            }
        }
    });
}

// The reference is the element tracked first: the last of the selection list.
void CDesignEditor::SameSize(int command) {
    const auto& selection = m_doc.Selection();
    if (selection.empty()) return;
    // All others copy this rectangle's width, its height, or both.
    const ElementRect ref = selection.back()->GetRect();
    Edit(Undo::Record, Mark::Modified, [&] {
        for (CElement* e : selection) {
            if (e->m_locked) continue;
            ElementRect r = e->GetRect();
            // kSameWidth changes only the width, kSameHeight only the height, and any other
            // command changes both.
            if (command != cmd::kSameHeight) r.right = r.left + ref.width();
            if (command != cmd::kSameWidth) r.bottom = r.top + ref.height();
            e->SetRect(r);
        }
    });
}

void CDesignEditor::CenterOnCard(int command) {
    const auto& selection = m_doc.Selection();
    if (selection.empty()) return;
    const int origin = CQuillonDoc::kCardOrigin;
    Edit(Undo::Record, Mark::Modified, [&] {
        for (CElement* e : selection) {
            if (e->m_locked) continue;
            ElementRect r = e->GetRect();
            const int w = r.width(), h = r.height();
            if (command != cmd::kCenterVertically) {
                // The card is centred in its own coordinates and then moved by the origin. With
                // card width 300 and w 50, left is 150-25 plus the origin.
                r.left = m_doc.CardWidth() / 2 - w / 2 + origin;
                r.right = r.left + w;
            }
            if (command != cmd::kCenterHorizontally) {
                r.top = m_doc.CardHeight() / 2 - h / 2 + origin;
                r.bottom = r.top + h;
            }
            e->SetRect(r);
        }
    });
    ShowPropertiesOfSelection(false);
}

void CDesignEditor::Rotate(int degrees) {
    const auto& selection = m_doc.Selection();
    if (selection.empty()) return;
    Edit(Undo::Record, Mark::Modified, [&] {
        for (CElement* e : selection) {
            // The angle is wrapped only past ±360: 350+20 = 370 becomes 10, while exactly 360 is
            // kept.
            int angle = e->m_rotation + degrees;
            if (angle < -kFullTurn) angle += kFullTurn;
            if (angle > kFullTurn) angle -= kFullTurn;
            e->m_rotation = angle;
        }
    });
    // The last selected element is the one whose properties are shown.
    m_host.ShowProperties(selection.back(), false);
}

void CDesignEditor::SetLocked(bool selectionOnly, bool locked) {
    // Locking records no undo step and does not mark the design modified.
    Edit(Undo::None, Mark::Leave, [&] {
        if (selectionOnly) {
            for (CElement* e : m_doc.Selection()) e->m_locked = locked ? 1 : 0;
        } else {
            for (const auto& e : m_doc.Elements()) e->m_locked = locked ? 1 : 0;
        }
    });
    ShowPropertiesOfSelection(false);
}

void CDesignEditor::SelectAll() {
    ClearSelection();
    for (const auto& e : m_doc.Elements()) {
        // Backgrounds and elements on the other side are never selected by this.
        if (e->m_kind == CBkgImage::kKind || e->m_side != m_doc.CurrentSide()) continue;
        m_tracker.Add(e.get());
    }
    RebuildSelectionFromTracker();
    m_doc.UpdateAllViews(CQuillonDoc::ViewChange::Selection);
}

void CDesignEditor::ToggleTextStyle(int command) {
    Edit(Undo::Record, Mark::Modified, [&] {
        for (CElement* e : m_doc.Selection()) {
            // Only text elements are toggled. Other selected elements are passed over.
            if (std::string_view(e->ClassName()) != CText::kClassName) continue;
            LogFont& font = e->m_font;
            switch (command) {
            case cmd::kBold:
                // Toggles between 700 and 400, and any other weight becomes 700. The editor's
                // style flags follow the last text element toggled.
                font.weight = font.weight == kBoldWeight ? kNormalWeight : kBoldWeight;
                m_styleBold = font.weight == kBoldWeight;
                break;
            case cmd::kItalic:
                font.italic = font.italic ? 0 : 1;
                m_styleItalic = font.italic != 0;
                break;
            case cmd::kUnderline:
                font.underline = font.underline ? 0 : 1;
                m_styleUnderline = font.underline != 0;
                break;
            default: break;
            }
        }
    });
    ShowPropertiesOfSelection(false);
}

// Both empty the selection and the tracked elements: what was selected may now be
// held by the history.
void CDesignEditor::UndoRedo(bool redo) {
    // With nothing to undo or redo, the gesture and the selection are left alone.
    if (!(redo ? m_history.CanRedo() : m_history.CanUndo())) return;
    // The gesture is ended before the history replaces what is in the element list.
    CancelGesture();
    ClearSelection();
    Edit(Undo::None, Mark::Modified, [&] {
        if (redo)
            m_history.Redo(m_doc.Elements());
        else
            m_history.Undo(m_doc.Elements());
        // m_step counts the position in the history. The design is modified whenever it differs
        // from m_savedStep, so undoing back to the saved step clears the flag.
        m_step += redo ? 1 : -1;
    });
    m_doc.SetModified(m_savedStep != m_step);
}

}  // namespace quillon
