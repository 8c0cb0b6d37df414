#pragma once
#include "elements/graphics/Brush.h"
#include "elements/graphics/Path.h"
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <span>

namespace quillon {

class CGraphics;

// Number of fill patterns; 0 is "no fill".
constexpr int kFillPatternCount = 43;

// The brush of a fill pattern index with fill colour F and pattern colour P;
// gradients span rect. Indices outside 1..42 give solid F.
CBrush PatternBrush(int patternIndex, QRgb fill, QRgb pattern, const QRectF& rect);

// Fills one shape with a pattern. shapeKind selects the outline: 102 the
// rectangle, 103 its inscribed ellipse, 105 the diamond, 108 the triangle,
// 120 the polygon of points, any other kind the path. An empty rectangle or
// pattern 0 fills nothing.
void FillShape(CGraphics& g, const QRectF& rect, int patternIndex, QRgb fill, QRgb pattern, int shapeKind,
               std::span<const QPointF> points, const CPath* path);

// The outline FillShape fills for a shape kind (the points and path as above).
CPath ShapeOutline(const QRectF& rect, int shapeKind, std::span<const QPointF> points, const CPath* path);

}  // namespace quillon
