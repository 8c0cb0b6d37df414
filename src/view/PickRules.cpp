/*
 * Picks the element a click or double-click means by scanning a side's elements from last to
 * first, so later ones count as on top; both picks share that scan.
 */
#include "view/PickRules.h"

#include "elements/PictureElements.h"
#include "view/HandleGeometry.h"

namespace quillon {

namespace {

constexpr long long kLargestCandidateArea = 550LL * 850LL;

CElement* Pick(const ElementList& elements, int side, QPoint point, bool doubleClick) {
    CElement* candidate = nullptr;
    long long candidateArea = kLargestCandidateArea;
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        CElement* e = it->get();
        if (e->m_side != side) continue;
        if (!doubleClick && e->m_kind == CBkgImage::kKind) continue;
        const ElementRect r = Normalized(e->GetRect());
        if (!Contains(r, point)) continue;
        if (doubleClick && !e->HitTest(point)) continue;
        // A filled element ends the scan only before any candidate is found; after one, it
        // competes by area.
        if (e->m_noFill == 0 && !candidate) return e;
        const long long area = static_cast<long long>(r.width()) * r.height();
        // Strictly smaller, so on equal areas the upper one stays.
        if (area < candidateArea) {
            candidate = e;
            candidateArea = area;
        }
    }
    return candidate;
}

}  // namespace

CElement* ClickPick(const ElementList& elements, int side, QPoint point) {
    return Pick(elements, side, point, false);
}

CElement* DoubleClickPick(const ElementList& elements, int side, QPoint point) {
    return Pick(elements, side, point, true);
}

}  // namespace quillon
