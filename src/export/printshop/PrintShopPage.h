#pragma once
#include <vector>

#include "export/printshop/PrintShopGeometry.h"

class QPainter;

namespace quillon {

class CElement;
class CQuillonDoc;

// Draws one card side as a print-shop page. The painter's origin is the media box's corner and
// `dotsPerPoint` device units make a point. The side's background colour and picture cover the
// bleed, and elements that cross the card's edge run on and are cut at the bleed's outer edge.
// Crop marks are added to the finished file in the registration colour (PdfX4.h).
void DrawPrintShopSide(QPainter& painter, double dotsPerPoint, CQuillonDoc& doc, int side,
                       const PrintShopBoxes& boxes);
// The same with the card's own elements in drawing order (a merged person's card) over the
// design's sides and backgrounds.
void DrawPrintShopSide(QPainter& painter, double dotsPerPoint, const CQuillonDoc& doc,
                       const std::vector<CElement*>& elements, int side, const PrintShopBoxes& boxes);

}  // namespace quillon
