/*
 * Computes the design view's card geometry at a zoom: the shadow rectangle in logical units, and
 * the card frame, grid lines and inner safety border in pixels, the last two both measured from
 * the same card frame.
 */
#include "view/CardFrame.h"

#include "view/ViewMapping.h"

namespace quillon {
namespace {
// Positions first, first + step and so on, stopping before end; empty when step is below 1, which
// turns the grid off. x is long long so adding step near INT_MAX cannot overflow before the test.
// Example: Steps(10, 40, 15) gives 10 and 25.
std::vector<int> Steps(int first, int end, int step) {
    std::vector<int> positions;
    if (step < 1)
        return positions;
    for (long long x = first; x < end; x += step)
        positions.push_back(static_cast<int>(x));
    return positions;
}
}  // namespace

ElementRect CardShadowRect(QSize card, float zoom) {
    const int d = static_cast<int>(6.0 / zoom) + kCardOrigin;
    return {d, d, card.width() + d, card.height() + d};
}

PixelFrame CardPixelFrame(QSize card, float zoom) {
    // The zoom is cut to whole percent before scaling, so 1.257 acts as 125.
    const int z100 = static_cast<int>(zoom * 100.0f);
    const int edge = MulDiv(kCardOrigin, z100, 100);
    return {edge, edge, MulDiv(card.width() + kCardOrigin, z100, 100),
            MulDiv(card.height() + kCardOrigin, z100, 100)};
}

int GridStep(int gridSize, float zoom) { return static_cast<int>(static_cast<float>(gridSize) * zoom); }

GridLines GridLinePositions(QSize card, float zoom, int gridSize) {
    const PixelFrame f = CardPixelFrame(card, zoom);
    const int step = GridStep(gridSize, zoom);
    return {Steps(f.left, f.right, step), Steps(f.top, f.bottom, step)};
}

PixelFrame InnerBorderLines(QSize card, float zoom) {
    const PixelFrame f = CardPixelFrame(card, zoom);
    const int inset = static_cast<int>(zoom * float(kSafetyInset));
    return {f.left + inset, f.top + inset, f.right - inset, f.bottom - inset};
}

}  // namespace quillon
