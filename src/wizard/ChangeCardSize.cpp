/*
 * Rescales every element about the card's corner to a new card size, computing each edge in single
 * precision and truncating it, then stores the size and refreshes the document's views.
 */
#include "wizard/ChangeCardSize.h"

#include <cmath>

#include "document/QuillonDoc.h"

namespace quillon {
namespace {

int ScaleEdge(int edge, float scale) {
    // The qint64 subtraction keeps edges near INT_MIN from overflowing before the float scale is
    // applied.
    const float scaled = static_cast<float>(qint64(edge) - CQuillonDoc::kCardOrigin) * scale;
    // A scaled offset of 1e9 or more in magnitude, or a NaN, leaves the edge unchanged rather than
    // overflowing the int conversion.
    if (!(std::abs(scaled) < 1e9f))
        return edge;
    return static_cast<int>(std::trunc(scaled)) + CQuillonDoc::kCardOrigin;
}

// new / old in single precision; 1 when the old size is no size at all.
float Scale(int newSize, int oldSize) {
    // For example, old 350 and new 525 give 1.5; an old size of 0 or less leaves edges in place on
    // that axis.
    return oldSize > 0 ? static_cast<float>(newSize) / static_cast<float>(oldSize) : 1.0f;
}

}  // namespace

ElementRect ScaleAroundCardOrigin(const ElementRect& r, float sx, float sy) {
    return {ScaleEdge(r.left, sx), ScaleEdge(r.top, sy), ScaleEdge(r.right, sx), ScaleEdge(r.bottom, sy)};
}

void ChangeCardSize(CQuillonDoc& doc, QSize newSize) {
    const float sx = Scale(newSize.width(), doc.CardWidth());
    const float sy = Scale(newSize.height(), doc.CardHeight());
    for (auto& element : doc.Elements())
        element->SetRect(ScaleAroundCardOrigin(element->GetRect(), sx, sy));
    doc.SetCardSize(newSize.width(), newSize.height());
    doc.SetModified();
    doc.UpdateAllViews();
}

}  // namespace quillon
