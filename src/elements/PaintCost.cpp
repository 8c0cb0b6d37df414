#include "elements/PaintCost.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>

#include <algorithm>
#include <climits>
#include <cmath>

namespace quillon {

namespace {
// Pixels' worth of work for one point of an outline (with a thin pen) and for one clip rectangle
// per call.
constexpr double kPointCost = 16.0;
constexpr double kClipRectCost = 64.0;
}  // namespace

class PaintCostEngine final : public QPaintEngine {
public:
    explicit PaintCostEngine(QSize pixels) : QPaintEngine(AllFeatures), m_device(QPointF(0, 0), QSizeF(pixels)) {}

    double Cost() const { return m_cost; }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyTransform)
            m_transform = state.transform();
        if (dirty & DirtyPen)
            m_pen = state.pen();
        if (dirty & DirtyClipRegion)
            m_clipRects = state.clipRegion().rectCount();
        if (dirty & DirtyClipPath)
            m_clipRects = state.clipPath().elementCount();
        if (dirty & DirtyClipEnabled && !state.isClipEnabled())
            m_clipRects = 0;
    }

    void drawPath(const QPainterPath& path) override { Add(path.controlPointRect(), path.elementCount(), true); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
        Add(QPolygonF(QList<QPointF>(points, points + count)).boundingRect(), count, true);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode) override {
        Add(QPolygon(QList<QPoint>(points, points + count)).boundingRect(), count, true);
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { Add(r, 4, false); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { Add(r, 4, false); }
    void drawTiledPixmap(const QRectF& r, const QPixmap&, const QPointF&) override { Add(r, 4, false); }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QRectF box(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        Add(box, 16 * item.text().size(), false);
    }

private:
    // Adds a call that covers `box` (logical units), widened by the pen where it strokes, and has
    // `points` outline points.
    void Add(const QRectF& box, qsizetype points, bool stroked) {
        double margin = 0;
        if (stroked && m_pen.style() != Qt::NoPen) {
            const double scale = std::sqrt(std::abs(m_transform.determinant()));
            margin = std::max(m_pen.isCosmetic() ? m_pen.widthF() : m_pen.widthF() * scale, 1.0);
        }
        const QRectF onDevice = m_transform.mapRect(box).adjusted(-margin, -margin, margin, margin) & m_device;
        const double area = std::isfinite(onDevice.width() * onDevice.height()) ? onDevice.width() * onDevice.height()
                                                                                 : m_device.width() * m_device.height();
        // A wide pen turns every point into a piece of outline as long as the pen is wide.
        m_cost += area + (kPointCost + 4 * margin) * double(points) + kClipRectCost * m_clipRects;
    }

    QRectF m_device;
    QTransform m_transform;
    QPen m_pen;
    int m_clipRects = 0;
    double m_cost = 0;
};

PaintCostDevice::PaintCostDevice(QSize pixels)
    : m_pixels(pixels), m_engine(std::make_unique<PaintCostEngine>(pixels)) {}

PaintCostDevice::~PaintCostDevice() = default;

double PaintCostDevice::Cost() const { return m_engine->Cost(); }

QPaintEngine* PaintCostDevice::paintEngine() const { return m_engine.get(); }

int PaintCostDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth: return m_pixels.width();
    case PdmHeight: return m_pixels.height();
    case PdmWidthMM: return qRound(m_pixels.width() * 25.4 / 96);
    case PdmHeightMM: return qRound(m_pixels.height() * 25.4 / 96);
    case PdmNumColors: return INT_MAX;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    default: return 0;
    }
}

}  // namespace quillon
