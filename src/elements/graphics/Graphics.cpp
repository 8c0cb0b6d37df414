/*
 * Implements CGraphics over a QPainter. The constructor saves the painter state and fixes the base
 * transform (scale times the painter's transform at that moment). Every world change is prepended
 * to m_world and reapplied as world times base. Outlines go through MakePen and PrintablePen,
 * fills through FillWithBrush with the base transform and hatch origin, text through
 * DrawTextInRect. The shape helpers build paths and skip degenerate input.
 */
#include "elements/graphics/Graphics.h"
#include "elements/graphics/BrushFill.h"
#include "elements/graphics/PictureCache.h"
#include "elements/graphics/PrintablePen.h"
#include "elements/graphics/TextDrawing.h"
#include <QPaintEngine>
#include <QPainter>

namespace quillon {

namespace {

QPen MakePen(const CPen& pen)
{
    QPen result(QColor::fromRgba(pen.color));
    // Width 0 is Qt's cosmetic pen: one device pixel whatever the transform.
    result.setWidthF(pen.width > 0 ? pen.width : 0.0);
    result.setCapStyle(Qt::FlatCap);
    result.setJoinStyle(Qt::MiterJoin);
    // Sharp tips of stars, triangles, arrows and explosions keep their points up to a
    // miter ten times half the width.
    result.setMiterLimit(10);
    // Any other style value keeps Qt's default solid line.
    switch (static_cast<DashStyle>(pen.dashStyle)) {
    // Qt counts dash lengths in pen widths: at width 2, Dash gives 6-unit dashes with 2-unit gaps.
    case DashStyle::Dash: result.setDashPattern({3, 1}); break;
    case DashStyle::Dot: result.setDashPattern({1, 1}); break;
    case DashStyle::DashDot: result.setDashPattern({3, 1, 1, 1}); break;
    case DashStyle::DashDotDot: result.setDashPattern({3, 1, 1, 1, 1, 1}); break;
    default: break;
    }
    return result;
}

QPainterPath PolygonPath(std::span<const QPointF> points, bool closed)
{
    QPainterPath path;
    // Odd-even filling matches CPath, so polygons and paths fill alike.
    path.setFillRule(Qt::OddEvenFill);
    if (points.empty())
        return path;
    path.moveTo(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    if (closed)
        path.closeSubpath();
    return path;
}

}  // namespace

CGraphics::CGraphics(QPainter& painter, double scale) : m_painter(painter), m_scale(scale)
{
    // Paired with the restore in the destructor; the painter is left as it was found.
    m_painter.save();
    // Example: scale 2 on an identity painter maps logical (10, 5) to device (20, 10). Transforms
    // set on the painter later are overwritten by ApplyWorld.
    m_base = QTransform::fromScale(scale, scale) * m_painter.transform();
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    ApplyWorld();
}

CGraphics::~CGraphics() { m_painter.restore(); }

QTransform CGraphics::DeviceTransform() const { return m_world * m_base; }

void CGraphics::ApplyWorld() { m_painter.setTransform(m_world * m_base); }

void CGraphics::SetSmoothing(bool antiAlias) { m_painter.setRenderHint(QPainter::Antialiasing, antiAlias); }

void CGraphics::TranslateTransform(double dx, double dy)
{
    // Prepending applies the new step first: after RotateTransform(90), TranslateTransform(10, 0)
    // sends the origin to (10, 0) and then turns it to (0, 10).
    m_world = QTransform::fromTranslate(dx, dy) * m_world;
    ApplyWorld();
}

void CGraphics::RotateTransform(double degrees)
{
    m_world = QTransform().rotate(degrees) * m_world;
    ApplyWorld();
}

void CGraphics::ScaleTransform(double sx, double sy)
{
    m_world = QTransform::fromScale(sx, sy) * m_world;
    ApplyWorld();
}

void CGraphics::ResetTransform()
{
    // Clears only the world part; the base transform is kept.
    m_world.reset();
    ApplyWorld();
}

void CGraphics::Stroke(const CPen& pen, const QPainterPath& path)
{
    m_painter.strokePath(path, PrintablePen(MakePen(pen), m_painter));
}

void CGraphics::Fill(const CBrush& brush, const QPainterPath& path)
{
    // The painter already holds world times base; the frame gets the base alone, so hatch tiling
    // ignores the element's world transform.
    FillWithBrush(m_painter, path, brush, BrushFrame{m_base, m_hatchOrigin});
}

void CGraphics::DrawLine(const CPen& pen, QPointF from, QPointF to)
{
    const QPointF points[] = {from, to};
    Stroke(pen, PolygonPath(points, false));
}

void CGraphics::DrawLines(const CPen& pen, std::span<const QPointF> points)
{
    // Fewer than two points is not a line and draws nothing.
    if (points.size() >= 2)
        Stroke(pen, PolygonPath(points, false));
}

void CGraphics::DrawRectangle(const CPen& pen, const QRectF& rect)
{
    QPainterPath path;
    path.addRect(rect);
    Stroke(pen, path);
}

void CGraphics::DrawEllipse(const CPen& pen, const QRectF& rect)
{
    CPath path;
    path.AddEllipse(rect);
    Stroke(pen, path.Path());
}

void CGraphics::DrawPolygon(const CPen& pen, std::span<const QPointF> points)
{
    if (points.size() >= 2)
        Stroke(pen, PolygonPath(points, true));
}

void CGraphics::DrawPath(const CPen& pen, const CPath& path) { Stroke(pen, path.Path()); }

void CGraphics::FillRectangle(const CBrush& brush, const QRectF& rect)
{
    // Zero or negative sizes draw nothing, unlike DrawRectangle, which strokes any rect.
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    QPainterPath path;
    path.addRect(rect);
    Fill(brush, path);
}

void CGraphics::FillEllipse(const CBrush& brush, const QRectF& rect)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    CPath path;
    path.AddEllipse(rect);
    Fill(brush, path.Path());
}

void CGraphics::FillPolygon(const CBrush& brush, std::span<const QPointF> points)
{
    // Fewer than three points enclose no area.
    if (points.size() >= 3)
        Fill(brush, PolygonPath(points, true));
}

void CGraphics::FillPath(const CBrush& brush, const CPath& path) { Fill(brush, path.Path()); }

void CGraphics::DrawImageRect(const QImage& picture, const QRectF& rect, bool smooth)
{
    if (picture.isNull() || rect.isEmpty())
        return;
    // save and restore keep the SmoothPixmapTransform change local to this picture.
    m_painter.save();
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    // The raster engine draws a premultiplied copy much faster; a vector device gets the picture
    // itself, whose cache key stays the same on every card of a sheet (a PDF embeds it once).
    const QPaintEngine* engine = m_painter.paintEngine();
    // A painter with no engine is treated as a vector device and gets the unchanged picture.
    const bool raster = engine && engine->type() == QPaintEngine::Raster;
    m_painter.drawImage(rect, raster ? PremultipliedForDrawing(picture) : picture);
    m_painter.restore();
}

void CGraphics::DrawString(const QString& text, const CTextFont& font, const QRectF& rect,
                           const CStringFormat& format, QRgb color)
{
    // rect is in the current logical frame; the painter already carries world times base.
    DrawTextInRect(m_painter, text, font, rect, format, color);
}

}  // namespace quillon
