#pragma once
#include <QImage>
#include <QSize>

namespace quillon {

class CElement;
class CQuillonDoc;

// Pixel size of a card bitmap at a DPI factor (resolution / 100): the card size
// times the factor, truncated. Empty when either side is not positive or the
// bitmap would be unreasonably large.
QSize CardPixelSize(int cardWidth, int cardHeight, double dpiFactor);

// Draws one card side at a DPI factor: a 24-bit bitmap filled with the side's
// background colour, then the side's elements in list order, scaled so that a
// hundredth of an inch is dpiFactor pixels, with the card's corner at the
// bitmap's corner. The resolution field is set. Null when the size is unusable.
QImage RenderSide(CQuillonDoc& doc, int side, double dpiFactor);

// The template preview's drawing step: one element drawn into the preview
// picture at one pixel per hundredth of an inch.
void DrawPreviewElement(QImage& picture, CElement& element);

}  // namespace quillon
