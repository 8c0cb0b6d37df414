#pragma once
#include <QRgb>
#include <QSize>

#include <vector>

#include "elements/Element.h"

namespace quillon {

// The design view's colours.
inline constexpr QRgb kViewBackgroundColor = 0xFFC0C0C0;
inline constexpr QRgb kCardShadowColor = 0xFF6F6F6F;
inline constexpr QRgb kCardOutlineColor = 0xFF000000;
inline constexpr QRgb kInnerBorderColor = 0xFF0080FF;
// The editor's marks: the dotted band and drag outlines, the outline of each selected element
// that is not locked, and the selection handles (in another colour on a locked element).
inline constexpr QRgb kSelectionMarkColor = 0xFF000000;
inline constexpr QRgb kHandleColor = 0xFF000000;
inline constexpr QRgb kLockedHandleColor = 0xFFFF0000;

// Hundredths of an inch between the card's edges and the safety border inside them.
inline constexpr int kSafetyInset = 15;

// The card's drop shadow in logical units, offset so that it shows about six
// pixels right of and below the card at every zoom.
ElementRect CardShadowRect(QSize card, float zoom);

// The card's edges in pixels, measured from the view's unscrolled origin
// (subtract the scroll position for window coordinates). The grid, the inner
// border and the card outline are drawn in this pixel space.
struct PixelFrame {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const PixelFrame&) const = default;
};
PixelFrame CardPixelFrame(QSize card, float zoom);

// Grid line positions in pixels: vertical lines from the card's left edge and
// horizontal lines from its top edge, every trunc(gridSize x zoom) pixels,
// stopping before the right and bottom edges. A step below one pixel draws no grid.
struct GridLines {
    std::vector<int> xs;
    std::vector<int> ys;
};
int GridStep(int gridSize, float zoom);
GridLines GridLinePositions(QSize card, float zoom, int gridSize);

// The dotted safety border kSafetyInset inside the card: the positions of its
// left, top, right and bottom lines in pixels.
PixelFrame InnerBorderLines(QSize card, float zoom);

}  // namespace quillon
