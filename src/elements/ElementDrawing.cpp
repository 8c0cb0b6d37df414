// The drawing entry points shared by every kind.
#include "elements/Element.h"

#include "core/ColorRef.h"
#include "elements/FillShape.h"
#include "elements/graphics/Graphics.h"
#include <QTransform>

namespace quillon {

namespace {
// The card's top-left corner in design coordinates.
constexpr int kCardOrigin = 50;
}  // namespace

void CElement::DrawPlaced(CGraphics& g, const Placement& p)
{
    Figure f;
    f.origin = PlacementOrigin(p);
    // The placed rectangle keeps m_rect's width and height, which may be negative, since
    // ElementRect is never normalised.
    f.rect = QRectF(m_rect.left + f.origin.x(), m_rect.top + f.origin.y(), m_rect.width(), m_rect.height());
    g.SetSmoothing(true);
    // Anchors hatch patterns at the card corner, moved by the placement.
    g.SetHatchOrigin(QPointF(kCardOrigin + f.origin.x(), kCardOrigin + f.origin.y()));
    // The frame turns about the rectangle's centre: translate to it, rotate, then translate back.
    // Both the shadow pass and the figure pass draw in this frame.
    if (TurnsWithFrame()) {
        // Positive surface angles turn clockwise; m_rotation turns counter-clockwise.
        const QPointF c = f.rect.center();
        g.TranslateTransform(c.x(), c.y());
        g.RotateTransform(-(m_rotation + ExtraFrameDegrees()));
        g.TranslateTransform(-c.x(), -c.y());
    }
    if (CastsShadow()) {
        Figure shadow = f;
        shadow.shadow = true;
        // The offset runs along the axes turned by m_rotation alone.
        shadow.shift = QTransform().rotate(ExtraFrameDegrees()).map(QPointF(m_shadowDx, m_shadowDy));
        DrawFigure(g, shadow);
    }
    DrawFigure(g, f);
    // Resetting stops the turn from carrying over to later drawing on g.
    g.ResetTransform();
}

void CElement::DrawPlacedOnDC(QPainter& painter, const Placement& p, double scale)
{
    CGraphics g(painter, scale);
    DrawPlaced(g, p);
}

void CElement::DrawFigure(CGraphics&, const Figure&) {}

QRgb CElement::ShadowColour() const
{
    // m_shadowColor is in COLORREF order and is converted first. Only the low byte of
    // m_shadowAlpha counts, e.g. 384 gives alpha 128.
    return (ColorFromColorRef(m_shadowColor) & 0x00FFFFFFu) | (uint32_t(m_shadowAlpha & 0xFF) << 24);
}

CPen CElement::BorderPen() const
{
    return CPen{DrawColour(m_lineColor), static_cast<double>(m_lineWidth), m_dashStyle};
}

void CElement::DrawOutline(CGraphics& g, const Figure& f, int shapeKind, const CPath* path,
                           std::span<const QPointF> points) const
{
    // Fill pattern 0 or a set no-fill flag means the shape is not filled.
    const bool filled = m_fillPattern != 0 && m_noFill == 0;
    const CPath outline = ShapeOutline(f.rect, shapeKind, points, path);
    // The shadow pass returns early so that no fill or border is drawn over it; a shape with
    // neither a fill nor a positive line width casts nothing.
    if (f.shadow) {
        const CPath moved = outline.Translated(f.shift.x(), f.shift.y());
        if (filled)
            g.FillPath(CBrush::Solid(ShadowColour()), moved);
        else if (m_lineWidth > 0)
            g.DrawPath(CPen{ShadowColour(), static_cast<double>(m_lineWidth), 0}, moved);
        return;
    }
    if (filled)
        FillShape(g, f.rect, m_fillPattern, DrawColour(m_fillColor), DrawColour(m_patternColor), shapeKind, points,
                  path);
    // A zero or negative line width draws no border.
    if (m_lineWidth <= 0)
        return;
    // Kind 120 strokes the given points as a polyline instead of the computed outline.
    if (shapeKind == 120)
        g.DrawLines(BorderPen(), points);  // the points repeat the first one to close
    else
        g.DrawPath(BorderPen(), outline);
}

}  // namespace quillon
