#pragma once
#include <QPoint>

#include "document/QuillonDoc.h"

namespace quillon {

// Which element a click at a logical point means on a side. The topmost filled
// element under the point wins unless an unfilled one above it was met first; among
// unfilled elements (and filled ones below them) the smallest wins. Elements of
// 550 x 850 or more cannot be picked that way. Background pictures are skipped.
CElement* ClickPick(const ElementList& elements, int side, QPoint point);
// The same, with background pictures, and only elements whose hit area also holds
// the point.
CElement* DoubleClickPick(const ElementList& elements, int side, QPoint point);

}  // namespace quillon
