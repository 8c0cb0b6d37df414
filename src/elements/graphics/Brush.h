#pragma once
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QRgb>

namespace quillon {

// The hatch styles, numbered as the drawing library that designs come from
// numbers them.
enum class HatchStyle : int {
    Horizontal = 0, Vertical = 1, ForwardDiagonal = 2, BackwardDiagonal = 3, Cross = 4,
    DiagonalCross = 5, Percent05 = 6, Percent20 = 8, Percent30 = 10, DashedHorizontal = 32,
    DashedVertical = 33, SmallConfetti = 34, ZigZag = 36, DiagonalBrick = 38,
    HorizontalBrick = 39, Weave = 40, Plaid = 41, DottedGrid = 43, DottedDiamond = 44,
    Shingle = 45, Sphere = 47, SmallCheckerBoard = 49, SolidDiamond = 52,
};

// Direction of a linear gradient across its rectangle.
enum class LinearGradientMode : int { Horizontal = 0, Vertical = 1, ForwardDiagonal = 2, BackwardDiagonal = 3 };

// A fill description. Gradients are laid out in the logical frame in which
// they are used (they turn with a rotated frame); hatches are aligned to the
// surface's hatch origin and do not turn.
struct CBrush {
    enum class Kind { Solid, Hatch, LinearGradient, PathGradient };

    Kind kind = Kind::Solid;
    QRgb color = 0xFF000000;     // solid colour; hatch fore; gradient start; path centre colour
    QRgb color2 = 0xFF000000;    // hatch back; gradient end; path surround colour
    HatchStyle hatch = HatchStyle::Horizontal;
    QRectF rect;                 // linear gradient rectangle
    LinearGradientMode mode = LinearGradientMode::Horizontal;
    bool bellBlend = false;      // sigma blend, focus 0.5, scale 1.0
    QPainterPath boundary;       // path gradient boundary
    QPointF centre;              // path gradient centre point

    static CBrush Solid(QRgb color);
    static CBrush Hatch(HatchStyle style, QRgb fore, QRgb back);
    static CBrush Linear(const QRectF& rect, QRgb start, QRgb end, LinearGradientMode mode,
                         bool bellBlend = false);
    // Colour runs from centreColor at the centre point to surroundColor on
    // every point of the boundary, linearly along each ray; nothing is
    // painted outside the boundary.
    static CBrush PathGradient(const QPainterPath& boundary, QPointF centre, QRgb centreColor,
                               QRgb surroundColor);
};

}  // namespace quillon
