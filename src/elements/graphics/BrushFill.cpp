#include "elements/graphics/BrushFill.h"
#include "elements/graphics/DrawnPictures.h"
#include "elements/graphics/HatchPatterns.h"
#include <QLinearGradient>
#include <QRadialGradient>
#include <QPaintDevice>
#include <QPaintEngine>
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
    const DrawnPictureKey key = DrawnPictureKey("hatch").Add(qint64(brush.hatch)).Add(brush.color).Add(brush.color2).Add(k);
    QBrush qbrush(SharedDrawnPicture(key.Bytes(), [&] { return HatchTile(brush.hatch, brush.color, brush.color2, k); }));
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

// A vector engine writes a repeating gradient as one function part per repeat across the whole
// page, megabytes for a small shape. There the gradient pads instead, once per repeat that the
// shape reaches, each clipped to its own band: one smooth shading each, mostly just one.
void FillRepeatsOnVectorDevice(QPainter& painter, const QPainterPath& path, QLinearGradient gradient,
                               const QTransform& unitToFrame)
{
    constexpr int kMaxRepeats = 64;
    bool invertible = false;
    const QTransform frameToUnit = unitToFrame.inverted(&invertible);
    if (!invertible)
        return;
    const QPointF start = gradient.start(), step = gradient.finalStop() - gradient.start();
    const double length2 = QPointF::dotProduct(step, step);
    const QPolygonF corners = frameToUnit.map(QPolygonF(path.boundingRect()));
    double low = 0, high = 1, across = 0;
    for (const QPointF& c : corners) {
        const double t = QPointF::dotProduct(c - start, step) / length2;
        low = std::min(low, t);
        high = std::max(high, t);
        across = std::max(across, std::hypot(c.x() - start.x(), c.y() - start.y()));
    }
    const int first = static_cast<int>(std::floor(low + 1e-9));
    const int last = std::min(static_cast<int>(std::ceil(high - 1e-9)), first + kMaxRepeats);
    gradient.setSpread(QGradient::PadSpread);
    if (low >= -1e-9 && high <= 1 + 1e-9) {
        QBrush qbrush(gradient);
        qbrush.setTransform(unitToFrame);
        painter.fillPath(path, qbrush);
        return;
    }
    const QPointF normal = QPointF(-step.y(), step.x()) * ((across + 2) / std::sqrt(length2));
    for (int k = first; k < last; ++k) {
        const QPointF from = start + step * k, to = start + step * (k + 1);
        QPainterPath band;
        band.addPolygon(unitToFrame.map(QPolygonF({from - normal, to - normal, to + normal, from + normal})));
        QLinearGradient shifted = gradient;
        shifted.setStart(from);
        shifted.setFinalStop(to);
        QBrush qbrush(shifted);
        qbrush.setTransform(unitToFrame);
        painter.fillPath(path.intersected(band), qbrush);
    }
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
    const QTransform unitToFrame(r.width(), 0, 0, r.height(), r.x(), r.y());
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() == QPaintEngine::Raster) {
        gradient.setSpread(QGradient::RepeatSpread);
        QBrush qbrush(gradient);
        qbrush.setTransform(unitToFrame);
        painter.fillPath(path, qbrush);
        return;
    }
    FillRepeatsOnVectorDevice(painter, path, gradient, unitToFrame);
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
    const QSize size(std::max(1, static_cast<int>(std::ceil(area.width() * r))),
                     std::max(1, static_cast<int>(std::ceil(area.height() * r))));
    const QTransform toOffscreen = QTransform::fromTranslate(-area.x(), -area.y()) * QTransform::fromScale(r, r);
    const QTransform frameToOffscreen = toDevice * toOffscreen;
    const QPointF centre = frameToOffscreen.map(brush.centre);
    const QList<QPolygonF> polygons = brush.boundary.toSubpathPolygons(frameToOffscreen);
    DrawnPictureKey key("path gradient");
    key.Add(size.width()).Add(size.height()).Add(centre).Add(brush.color).Add(brush.color2);
    for (const QPolygonF& polygon : polygons) {
        key.Add(polygon.size());
        for (const QPointF& point : polygon)
            key.Add(point);
    }
    const QImage offscreen = SharedDrawnPicture(key.Bytes(), [&] {
        QImage offscreen(size, QImage::Format_ARGB32_Premultiplied);
        if (offscreen.isNull())
            return offscreen;
        offscreen.fill(Qt::transparent);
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
        p.end();
        return offscreen;
    });
    if (offscreen.isNull())
        return;
    QBrush texture(offscreen);
    texture.setTransform(QTransform::fromScale(1 / r, 1 / r) * QTransform::fromTranslate(area.x(), area.y()) *
                         toDevice.inverted());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, r < 1.0);
    painter.fillPath(path, texture);
    painter.restore();
}

// Over an ellipse with the centre in the middle the colour follows the
// elliptical radius: a radial gradient stretched onto the ellipse. Beyond the
// ellipse (plus a pixel or so for its anti-aliased edge) nothing is painted.
void FillEllipseGradient(QPainter& painter, const QPainterPath& path, const CBrush& brush)
{
    const QRectF& r = brush.rect;
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const double radiusPixels =
        std::sqrt(std::fabs(painter.transform().determinant())) * std::min(r.width(), r.height()) / 2;
    const double margin = std::clamp(1.5 / std::max(radiusPixels, 1e-6), 0.003, 0.2);
    const double edge = 1.0 / (1.0 + margin);
    QRadialGradient gradient(QPointF(0, 0), 1.0 + margin);
    gradient.setStops({{0.0, QColor::fromRgba(brush.color)},
                       {edge, QColor::fromRgba(brush.color2)},
                       {std::min(1.0, edge + 0.002), QColor(0, 0, 0, 0)},
                       {1.0, QColor(0, 0, 0, 0)}});
    gradient.setSpread(QGradient::PadSpread);
    QBrush qbrush(gradient);
    qbrush.setTransform(QTransform(r.width() / 2, 0, 0, r.height() / 2, r.center().x(), r.center().y()));
    painter.fillPath(path, qbrush);
}

// Colour stops along one axis of a rectangle: the surround colour at both ends
// and the centre colour at the centre's position.
QGradientStops AxisStops(double at, QRgb centre, QRgb surround)
{
    QGradientStops stops;
    if (at > 0)
        stops.append({0.0, QColor::fromRgba(surround)});
    stops.append({std::clamp(at, 0.0, 1.0), QColor::fromRgba(centre)});
    if (at < 1)
        stops.append({1.0, QColor::fromRgba(surround)});
    return stops;
}

// Over a rectangle the colour is the larger of a horizontal and a vertical
// piecewise-linear ramp: the horizontal one rules the triangles on the left and
// right edges, the vertical one those on the top and bottom edges. Two layers:
// the horizontal ramp everywhere, then the vertical one clipped to the top and
// bottom triangles. Both agree on the diagonals where they meet, so the clip's
// hard edge does not show, while the shape keeps its anti-aliased outline.
void FillRectGradient(QPainter& painter, const QPainterPath& path, const CBrush& brush)
{
    const QRectF& r = brush.rect;
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const QPointF c = brush.centre;
    QLinearGradient across(r.left(), 0, r.right(), 0);
    across.setStops(AxisStops((c.x() - r.left()) / r.width(), brush.color, brush.color2));
    QLinearGradient down(0, r.top(), 0, r.bottom());
    down.setStops(AxisStops((c.y() - r.top()) / r.height(), brush.color, brush.color2));
    QPainterPath hourglass;
    hourglass.addPolygon(QPolygonF({c, r.topLeft(), r.topRight(), c}));
    hourglass.addPolygon(QPolygonF({c, r.bottomRight(), r.bottomLeft(), c}));

    painter.save();
    if (!r.contains(path.boundingRect()))
        painter.setClipRect(r, Qt::IntersectClip);  // nothing beyond the gradient's rectangle
    painter.fillPath(path, across);
    painter.setClipPath(hourglass, Qt::IntersectClip);
    painter.fillPath(path, down);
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

namespace {

// Vector engines (PDF, and with it every print job) misplace the alpha of gradients with
// translucent stops, filling only part of the shape, and drop the alpha of texture brushes.
// Such fills are rendered by the raster engine into a picture and drawn as an image, which
// keeps its alpha, clipped to the shape.
bool NeedsPicture(const QPainter& painter, const CBrush& brush)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() == QPaintEngine::Raster || brush.kind == CBrush::Kind::Solid)
        return false;
    const bool opaque = qAlpha(brush.color) == 255 && qAlpha(brush.color2) == 255;
    if (brush.kind == CBrush::Kind::PathGradient)  // transparent stops or an offscreen texture
        return !(opaque && brush.boundaryShape == CBrush::Boundary::Rectangle);
    return !opaque;
}

// Pictures for vector engines: at most 300 dots per inch, which a smooth fill does not outgrow.
constexpr double kPicturePixelsPerUnit = 3.0;

void FillThroughPicture(QPainter& painter, const QPainterPath& path, const CBrush& brush, const BrushFrame& frame)
{
    const QTransform toDevice = painter.transform();
    const QRect area = toDevice.map(path).boundingRect().toAlignedRect();
    if (area.isEmpty())
        return;
    double r = std::min(1.0, kPicturePixelsPerUnit / std::max(DevicePixelsPerUnit(toDevice), 1e-9));
    const double pixels = static_cast<double>(area.width()) * area.height() * r * r;
    if (pixels > kMaxOffscreenPixels)
        r *= std::sqrt(kMaxOffscreenPixels / pixels);
    const QSize size(std::max(1, static_cast<int>(std::ceil(area.width() * r))),
                     std::max(1, static_cast<int>(std::ceil(area.height() * r))));
    const QTransform toPicture = QTransform::fromTranslate(-area.x(), -area.y()) * QTransform::fromScale(r, r);
    const QTransform pathToPicture = toDevice * toPicture;
    const BrushFrame pictureFrame{frame.base * toPicture, frame.hatchOrigin};
    // The picture is what the path and the brush become in its pixels.
    DrawnPictureKey key("fill");
    key.Add(size.width()).Add(size.height()).Add(painter.renderHints().toInt()).AddLinear(pathToPicture);
    key.Add(pathToPicture.map(path)).Add(qint64(brush.kind)).Add(brush.color).Add(brush.color2);
    key.Add(qint64(brush.hatch)).Add(qint64(brush.mode)).Add(brush.bellBlend).Add(qint64(brush.boundaryShape));
    for (const QPointF& corner : pathToPicture.map(QPolygonF(brush.rect)))
        key.Add(corner);
    key.Add(pathToPicture.map(brush.boundary)).Add(pathToPicture.map(brush.centre));
    key.AddLinear(pictureFrame.base).Add(pictureFrame.base.map(pictureFrame.hatchOrigin));
    const QImage picture = SharedDrawnPicture(key.Bytes(), [&] {
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        if (picture.isNull())
            return picture;
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setRenderHints(painter.renderHints());
        p.setTransform(pathToPicture);
        FillWithBrush(p, path, brush, pictureFrame);
        p.end();
        return picture;
    });
    if (picture.isNull())
        return;
    painter.save();
    painter.setClipPath(path, Qt::IntersectClip);
    painter.resetTransform();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRectF(area), picture);
    painter.restore();
}

}  // namespace

void FillWithBrush(QPainter& painter, const QPainterPath& path, const CBrush& brush, const BrushFrame& frame)
{
    if (path.isEmpty())
        return;
    if (NeedsPicture(painter, brush)) {
        FillThroughPicture(painter, path, brush, frame);
        return;
    }
    switch (brush.kind) {
    case CBrush::Kind::Solid: painter.fillPath(path, QColor::fromRgba(brush.color)); break;
    case CBrush::Kind::Hatch: FillHatch(painter, path, brush, frame); break;
    case CBrush::Kind::LinearGradient: FillLinear(painter, path, brush); break;
    case CBrush::Kind::PathGradient:
        if (brush.boundaryShape == CBrush::Boundary::Ellipse)
            FillEllipseGradient(painter, path, brush);
        else if (brush.boundaryShape == CBrush::Boundary::Rectangle && qAlpha(brush.color) == 255 &&
                 qAlpha(brush.color2) == 255)
            FillRectGradient(painter, path, brush);
        else  // translucent layers would show where they overlap
            FillPathGradient(painter, path, brush);
        break;
    }
}

}  // namespace quillon
