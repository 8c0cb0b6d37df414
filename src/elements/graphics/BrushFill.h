#pragma once
#include "elements/graphics/Brush.h"
#include <QGradientStops>
#include <QPainterPath>
#include <QTransform>

class QPainter;

namespace quillon {

// What a fill needs to know about the surface beyond the painter's transform:
// the logical frame's mapping to device pixels and the hatch origin in it.
struct BrushFrame {
    QTransform base;
    QPointF hatchOrigin;
};

// Fills path (in the painter's current coordinates) with brush. Hatches are
// tiled at device resolution from the hatch origin; path gradients are
// rendered per pixel into a bounded offscreen picture and then filled.
void FillWithBrush(QPainter& painter, const QPainterPath& path, const CBrush& brush, const BrushFrame& frame);

// Colour stops of a linear gradient from start to end, with the bell-shaped
// blend when asked: the end colour in the middle, the start colour at both ends.
QGradientStops LinearStops(QRgb start, QRgb end, bool bellBlend);

}  // namespace quillon
