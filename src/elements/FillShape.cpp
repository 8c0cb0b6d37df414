/*
 * Turns a fill pattern number into a brush and a shape kind into an outline, then fills the
 * outline with the brush. PatternBrush splits the numbers into bands: 2 to 24 are hatches, 25 to
 * 36 linear gradients, 37 a gradient in the inscribed ellipse, and 38 to 42 rectangle gradients
 * centred on a corner or the middle. Any other number gives a solid fill. ShapeOutline does not
 * depend on the pattern, and FillShape joins the two only after rejecting pattern 0 and empty
 * rectangles.
 */
#include "elements/FillShape.h"
#include "elements/graphics/Graphics.h"
#include <array>

namespace quillon {

namespace {

// Index i holds pattern i + 2, so pattern 2 is the small checkerboard and 24 the sphere. Hatch
// receives the pattern colour first and the fill colour second.
constexpr std::array<HatchStyle, 23> kHatchOfPattern = {
    HatchStyle::SmallCheckerBoard, HatchStyle::SolidDiamond, HatchStyle::Percent05, HatchStyle::Percent20,
    HatchStyle::Percent30, HatchStyle::Horizontal, HatchStyle::Vertical, HatchStyle::ForwardDiagonal,
    HatchStyle::BackwardDiagonal, HatchStyle::Cross, HatchStyle::DiagonalCross, HatchStyle::DashedHorizontal,
    HatchStyle::DashedVertical, HatchStyle::SmallConfetti, HatchStyle::ZigZag, HatchStyle::HorizontalBrick,
    HatchStyle::DiagonalBrick, HatchStyle::Weave, HatchStyle::Plaid, HatchStyle::DottedGrid,
    HatchStyle::DottedDiamond, HatchStyle::Shingle, HatchStyle::Sphere,
};

// One row of the linear table: the direction, which colour comes first, and the bell flag passed
// on to CBrush::Linear.
struct LinearPattern {
    LinearGradientMode mode;
    bool fillFirst;  // F to P instead of P to F
    bool bell;
};

// Patterns 25 to 36.
constexpr std::array<LinearPattern, 12> kLinearOfPattern = {{
    {LinearGradientMode::Horizontal, false, false},
    {LinearGradientMode::Horizontal, false, true},
    {LinearGradientMode::Horizontal, true, false},
    {LinearGradientMode::Vertical, false, false},
    {LinearGradientMode::Vertical, false, true},
    {LinearGradientMode::Vertical, false, false},
    {LinearGradientMode::ForwardDiagonal, false, false},
    {LinearGradientMode::ForwardDiagonal, false, true},
    {LinearGradientMode::ForwardDiagonal, true, false},
    {LinearGradientMode::BackwardDiagonal, false, false},
    {LinearGradientMode::BackwardDiagonal, false, true},
    {LinearGradientMode::BackwardDiagonal, true, false},
}};

}  // namespace

CBrush PatternBrush(int patternIndex, QRgb fill, QRgb pattern, const QRectF& rect)
{
    // Each band checks its bounds before indexing, so an out-of-range number can only reach the
    // solid fallback.
    if (patternIndex >= 2 && patternIndex <= 24)
        return CBrush::Hatch(kHatchOfPattern[patternIndex - 2], pattern, fill);
    if (patternIndex >= 25 && patternIndex <= 36) {
        // Entry i is pattern 25 + i. Pattern 32, for example, is entry 7: forward diagonal, bell,
        // from pattern colour to fill colour.
        const LinearPattern& lp = kLinearOfPattern[patternIndex - 25];
        // fillFirst only swaps which colour is passed first; the mode and bell flag are unchanged.
        return lp.fillFirst ? CBrush::Linear(rect, fill, pattern, lp.mode, lp.bell)
                            : CBrush::Linear(rect, pattern, fill, lp.mode, lp.bell);
    }
    if (patternIndex == 37) {
        QPainterPath ellipse;
        ellipse.addEllipse(rect);
        return CBrush::PathGradient(ellipse, rect.center(), pattern, fill);
    }
    if (patternIndex >= 38 && patternIndex <= 42) {
        // The array order maps 38 to top-left, 39 to top-right, 40 to bottom-right, 41 to
        // bottom-left and 42 to the centre.
        const QPointF centres[] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft(),
                                   rect.center()};
        QPainterPath box;
        box.addRect(rect);
        return CBrush::PathGradient(box, centres[patternIndex - 38], pattern, fill);
    }
    // Pattern 1 and every number outside 2..42, negative ones included, end here as solid fill
    // colour.
    return CBrush::Solid(fill);
}

CPath ShapeOutline(const QRectF& r, int shapeKind, std::span<const QPointF> points, const CPath* path)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    CPath outline;
    switch (shapeKind) {
    case 102: outline.AddRectangle(r); break;
    case 103: outline.AddEllipse(r); break;
    case 105: {
        const QPointF diamond[] = {{x + w / 2, y}, {x, y + h / 2}, {x + w / 2, y + h}, {x + w, y + h / 2}};
        outline.AddPolygon(diamond);
        break;
    }
    case 108: {
        const QPointF triangle[] = {{x + w / 2, y}, {x, y + h}, {x + w, y + h}};
        outline.AddPolygon(triangle);
        break;
    }
    // The points are used as given; r plays no part for this kind.
    case 120: outline.AddPolygon(points); break;
    default:
        // An unlisted kind with a null path leaves the outline empty, so the fill covers nothing.
        if (path)
            outline = *path;
        break;
    }
    return outline;
}

void FillShape(CGraphics& g, const QRectF& rect, int patternIndex, QRgb fill, QRgb pattern, int shapeKind,
               std::span<const QPointF> points, const CPath* path)
{
    // Writing !(w > 0) also rejects NaN sizes, which a plain w <= 0 test would let through.
    if (patternIndex == 0 || !(rect.width() > 0) || !(rect.height() > 0))
        return;
    g.FillPath(PatternBrush(patternIndex, fill, pattern, rect), ShapeOutline(rect, shapeKind, points, path));
}

}  // namespace quillon
