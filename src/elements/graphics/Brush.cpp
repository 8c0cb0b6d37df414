/*
 * Named constructors for CBrush. Each starts from the defaults (kind Solid, both colours
 * 0xFF000000) and sets only the fields its kind uses, so fields belonging to other kinds keep
 * their defaults.
 */
#include "elements/graphics/Brush.h"

namespace quillon {

CBrush CBrush::Solid(QRgb color)
{
    // Kind stays at its default Solid, so only the colour needs setting.
    CBrush brush;
    brush.color = color;
    return brush;
}

CBrush CBrush::Hatch(HatchStyle style, QRgb fore, QRgb back)
{
    CBrush brush;
    brush.kind = Kind::Hatch;
    brush.hatch = style;
    brush.color = fore;
    brush.color2 = back;
    return brush;
}

CBrush CBrush::Linear(const QRectF& rect, QRgb start, QRgb end, LinearGradientMode mode, bool bellBlend)
{
    CBrush brush;
    brush.kind = Kind::LinearGradient;
    brush.rect = rect;
    brush.color = start;
    brush.color2 = end;
    brush.mode = mode;
    // bellBlend makes LinearStops produce the 33 stepped sigma stops instead of plain start and
    // end stops.
    brush.bellBlend = bellBlend;
    return brush;
}

CBrush CBrush::PathGradient(const QPainterPath& boundary, QPointF centre, QRgb centreColor, QRgb surroundColor)
{
    CBrush brush;
    brush.kind = Kind::PathGradient;
    // The boundary and centre are what FillPathGradient splits into centre-to-edge triangles.
    brush.boundary = boundary;
    brush.centre = centre;
    brush.color = centreColor;
    brush.color2 = surroundColor;
    return brush;
}

}  // namespace quillon
