// Figures of the straight line, the freeform line and the closed curve.
#include "elements/LineElements.h"
#include "elements/graphics/Graphics.h"
#include <vector>

namespace quillon {

namespace {

// Returns a shifted copy, so drawing offsets never change the element's stored points.
std::vector<QPointF> Moved(const std::vector<QPointF>& points, QPointF by)
{
    std::vector<QPointF> moved;
    moved.reserve(points.size());
    for (const QPointF& p : points)
        moved.push_back(p + by);
    return moved;
}

}  // namespace

void CLine::DrawFigure(CGraphics& g, const Figure& f)
{
    const double x = f.rect.x(), y = f.rect.y(), dx = f.rect.width(), dy = f.rect.height();
    QPointF from(x, y), to(x + dx, y + dy);
    // Width and height serve as a signed span from the corner. kDiagonalUp runs from bottom-left
    // to top-right, while kDiagonalDown and any unknown value run from top-left to bottom-right.
    switch (m_lineType) {
    case kHorizontal: to = {x + dx, y}; break;
    case kVertical: to = {x, y + dy}; break;
    case kDiagonalUp: from = {x, y + dy}, to = {x + dx, y}; break;
    default: break;
    }
    CPen pen = BorderPen();
    if (f.shadow)
        pen.color = ShadowColour();
    g.DrawLine(pen, from + f.shift, to + f.shift);
}

void CFreehandLine::DrawFigure(CGraphics& g, const Figure& f)
{
    // Refreshes m_rect from the points before drawing, so the bounds follow points added since the
    // last draw.
    RecomputeBounds();
    const std::vector<QPointF> points = Moved(m_points, QPointF(f.origin) + f.shift);
    const CPen pen = f.shadow ? CPen{ShadowColour(), static_cast<double>(m_lineWidth), 0} : BorderPen();
    g.DrawLines(pen, points);
}

void CClosedCurve::DrawFigure(CGraphics& g, const Figure& f)
{
    RecomputeBounds();
    // With no points the call returns before DrawOutline, and RecomputeBounds has left the bounds
    // as they were.
    if (m_points.empty())
        return;
    // The outline pass moves the shadow itself.
    DrawOutline(g, f, kKind, nullptr, Moved(m_points, QPointF(f.origin)));
}

}  // namespace quillon
