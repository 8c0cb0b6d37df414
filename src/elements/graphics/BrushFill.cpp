#include "elements/graphics/BrushFill.h"
#include "elements/graphics/HatchPatterns.h"
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace quillon {

namespace {

// Offscreen pictures for path gradients stay below this many pixels; larger
// areas are rendered at a lower resolution and stretched.
constexpr double kMaxOffscreenPixels = 16.0 * 1024 * 1024;

QColor Lerp(QRgb a, QRgb b, double t)
{
    auto mix = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)),
                  mix(qAlpha(a), qAlpha(b)));
}

// A smooth step from 0 to 1 shaped like the cumulative normal distribution.
double SigmaStep(double s)
{
    constexpr double k = 3.0;
    return (std::erf(k * (s - 0.5)) + std::erf(k / 2)) / (2 * std::erf(k / 2));
}

double DevicePixelsPerUnit(const QTransform& base) { return std::sqrt(std::fabs(base.determinant())); }

void FillHatch(QPainter& painter, const QPainterPath& path, const CBrush& brush, const BrushFrame& frame)
{
    const double ppu = DevicePixelsPerUnit(frame.base);
    const int k = std::clamp(static_cast<int>(std::lround(ppu)), 1, 64);
    QBrush qbrush(HatchTile(brush.hatch, brush.color, brush.color2, k));
    // Tile pixel -> logical unit -> device, whatever the painter's own transform.
    const QTransform tileToDevice =
        QTransform::fromScale(1.0 / k, 1.0 / k) *
        QTransform::fromTranslate(frame.hatchOrigin.x(), frame.hatchOrigin.y()) * frame.base;
    qbrush.setTransform(tileToDevice * painter.transform().inverted());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.fillPath(path, qbrush);
    painter.restore();
}

void FillLinear(QPainter& painter, const QPainterPath& path, const CBrush& brush)
{
    const QRectF& r = brush.rect;
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // Laid out in a unit square mapped onto the rectangle, so the diagonal
    // modes run corner to corner whatever the rectangle's shape.
    QLinearGradient gradient;
    switch (brush.mode) {
    case LinearGradientMode::Horizontal: gradient = QLinearGradient(0, 0, 1, 0); break;
    case LinearGradientMode::Vertical: gradient = QLinearGradient(0, 0, 0, 1); break;
    case LinearGradientMode::ForwardDiagonal: gradient = QLinearGradient(0, 0, 1, 1); break;
    case LinearGradientMode::BackwardDiagonal: gradient = QLinearGradient(1, 0, 0, 1); break;
    }
    gradient.setStops(LinearStops(brush.color, brush.color2, brush.bellBlend));
    gradient.setSpread(QGradient::RepeatSpread);
    QBrush qbrush(gradient);
    qbrush.setTransform(QTransform(r.width(), 0, 0, r.height(), r.x(), r.y()));
    painter.fillPath(path, qbrush);
}

// Each boundary edge and the centre make a triangle in which the colour is
// an affine function of the position: a linear gradient from the centre to
// the edge's line. Rendered without anti-aliasing so neighbouring triangles
// meet without seams; the shape's own edge is anti-aliased by the final fill.
void FillPathGradient(QPainter& painter, const QPainterPath& path, const CBrush& brush)
{
    const QTransform toDevice = painter.transform();
    QRectF bounds = toDevice.map(path).boundingRect() & toDevice.map(brush.boundary).boundingRect();
    if (const QPaintDevice* device = painter.device())
        bounds &= QRectF(0, 0, device->width(), device->height());
    const QRect area = bounds.toAlignedRect();
    if (area.isEmpty())
        return;
    const double pixels = static_cast<double>(area.width()) * area.height();
    const double r = pixels > kMaxOffscreenPixels ? std::sqrt(kMaxOffscreenPixels / pixels) : 1.0;
    QImage offscreen(std::max(1, static_cast<int>(std::ceil(area.width() * r))),
                     std::max(1, static_cast<int>(std::ceil(area.height() * r))),
                     QImage::Format_ARGB32_Premultiplied);
    if (offscreen.isNull())
        return;
    offscreen.fill(Qt::transparent);

    const QTransform toOffscreen = QTransform::fromTranslate(-area.x(), -area.y()) * QTransform::fromScale(r, r);
    const QTransform frameToOffscreen = toDevice * toOffscreen;
    const QPointF centre = frameToOffscreen.map(brush.centre);
    const QList<QPolygonF> polygons = brush.boundary.toSubpathPolygons(frameToOffscreen);
    {
        QPainter p(&offscreen);
        p.setRenderHint(QPainter::Antialiasing, false);
        // A rim of the surround colour lets the anti-aliased edge pixels of the
        // final fill pick up the right colour.
        QPen rim(QColor::fromRgba(brush.color2), 2.0);
        rim.setCosmetic(true);
        p.setPen(rim);
        for (const QPolygonF& polygon : polygons)
            p.drawPolygon(polygon);
        p.setPen(Qt::NoPen);
        const QGradientStops stops = LinearStops(brush.color, brush.color2, false);
        for (const QPolygonF& polygon : polygons) {
            for (qsizetype i = 0; i < polygon.size(); ++i) {
                const QPointF a = polygon[i];
                const QPointF b = polygon[(i + 1) % polygon.size()];
                const QPointF ab = b - a;
                const double len2 = QPointF::dotProduct(ab, ab);
                if (len2 <= 0)
                    continue;
                const double t = QPointF::dotProduct(centre - a, ab) / len2;
                const QPointF foot = a + t * ab;
                const QPointF d = foot - centre;
                if (QPointF::dotProduct(d, d) < 1e-12)
                    continue;  // the centre lies on this edge: no area
                QLinearGradient gradient(centre, foot);
                gradient.setStops(stops);
                p.setBrush(gradient);
                const QPointF triangle[] = {centre, a, b};
                p.drawPolygon(triangle, 3);
            }
        }
    }
    QBrush texture(offscreen);
    texture.setTransform(QTransform::fromScale(1 / r, 1 / r) * QTransform::fromTranslate(area.x(), area.y()) *
                         toDevice.inverted());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, r < 1.0);
    painter.fillPath(path, texture);
    painter.restore();
}

}  // namespace

QGradientStops LinearStops(QRgb start, QRgb end, bool bellBlend)
{
    if (!bellBlend)
        return {{0.0, QColor::fromRgba(start)}, {1.0, QColor::fromRgba(end)}};
    // Sigma blend with focus 0.5 and scale 1.0.
    constexpr int kSteps = 32;
    QGradientStops stops;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        const double f = t <= 0.5 ? SigmaStep(t / 0.5) : SigmaStep((1.0 - t) / 0.5);
        stops.append({t, Lerp(start, end, f)});
    }
    return stops;
}

void FillWithBrush(QPainter& painter, const QPainterPath& path, const CBrush& brush, const BrushFrame& frame)
{
    if (path.isEmpty())
        return;
    switch (brush.kind) {
    case CBrush::Kind::Solid: painter.fillPath(path, QColor::fromRgba(brush.color)); break;
    case CBrush::Kind::Hatch: FillHatch(painter, path, brush, frame); break;
    case CBrush::Kind::LinearGradient: FillLinear(painter, path, brush); break;
    case CBrush::Kind::PathGradient: FillPathGradient(painter, path, brush); break;
    }
}

}  // namespace quillon
