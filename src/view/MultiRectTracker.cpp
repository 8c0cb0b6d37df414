/*
 * Keeps the tracked elements and the current one, and answers hit, cursor and drawing questions
 * about them through the handle geometry functions. Add makes the newest element current, and
 * HitTest makes the element it hits current. Elements are held by raw pointer, so they must be
 * removed with RemoveIf or RemoveAll before they are destroyed.
 */
#include "view/MultiRectTracker.h"

#include <algorithm>

#include "view/HandleGeometry.h"
#include "view/ViewMapping.h"

namespace quillon {

void CMultiRectTracker::Add(CElement* element) {
    m_elements.push_back(element);
    m_current = element;
}

void CMultiRectTracker::RemoveAll() {
    m_elements.clear();
    m_current = nullptr;
}

bool CMultiRectTracker::Contains(const CElement* element) const {
    return std::find(m_elements.begin(), m_elements.end(), element) != m_elements.end();
}

CMultiRectTracker::Hit CMultiRectTracker::HitTest(QPoint logical) {
    // Elements added earlier win where marks overlap.
    for (CElement* e : m_elements) {
        if (!MarksContain(e->GetRect(), logical)) continue;
        m_current = e;
        return {e, HitHandle(e->GetRect(), logical)};
    }
    return {};
}

std::optional<CursorShape> CMultiRectTracker::CursorAt(QPoint logical) const {
    // Indexed by handle code from kHandleTopLeft to kHandleInside; the kNoHandle check keeps -1
    // out.
    static constexpr CursorShape kShapes[] = {
        CursorShape::SizeNWSE, CursorShape::SizeNESW, CursorShape::SizeNWSE, CursorShape::SizeNESW,
        CursorShape::SizeNS,   CursorShape::SizeWE,   CursorShape::SizeNS,   CursorShape::SizeWE,
        CursorShape::SizeAll,
    };
    for (const CElement* e : m_elements) {
        const int handle = HitHandle(e->GetRect(), logical);
        if (handle != kNoHandle) return kShapes[handle];
    }
    return std::nullopt;
}

std::vector<SelectionMark> CMultiRectTracker::Marks(const ViewMapping& mapping) const {
    std::vector<SelectionMark> marks;
    for (const CElement* e : m_elements) {
        const QRect px = mapping.LogicalToWindow(e->GetRect());
        // Turned back into edges so the outline and handles come out in window pixels.
        const ElementRect r{px.left(), px.top(), px.left() + px.width(), px.top() + px.height()};
        SelectionMark mark;
        mark.locked = e->m_locked != 0;
        if (!mark.locked) {
            const ElementRect o = MarkOutline(r);
            mark.outline = QRect(o.left, o.top, o.width(), o.height());
        }
        for (const HandleSquare& h : HandleSquares(r)) mark.handles.push_back(h.square);
        marks.push_back(std::move(mark));
    }
    return marks;
}

}  // namespace quillon
