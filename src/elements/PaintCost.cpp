#include "elements/PaintCost.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace quillon {

namespace {
// Pixels' worth of work for one point of an outline (with a thin pen) and for one clip rectangle
// per call.
constexpr double kPointCost = 16.0;
constexpr double kClipRectCost = 64.0;
// Pixels' worth of work for each step through a row's list of cells, and for each cell an edge
// passes again in another band of rows (see OutlineRasterCost); measured on the raster engine.
constexpr double kRowCellStepCost = 0.3;
constexpr double kBandWalkCost = 0.02;

// What the raster engine's antialiasing rasteriser spends on filling `outline` (in device
// pixels) beyond its pixels, where an outline's edges crowd the same rows:
// - it keeps each row's cells in a list that it walks for every cell it adds, so a row costs
//   the square of its cells (no more than the device is wide);
// - it works in bands of rows, fewer the more cells a row holds, and walks every edge crossing
//   a band from end to end, so an edge costs its cells times its rows times the cells of a row.
// A scribble across the picture or a comb of 200 teeth costs seconds; a busy logo of many small
// shapes almost nothing.
double OutlineRasterCost(const QList<QPolygonF>& outline, QSize device) {
    if (device.isEmpty()) return 0;
    // Only the rows the outline spans are counted (many small paths each span a few).
    const double lastRow = device.height() - 1;
    double top = lastRow, bottom = 0;
    for (const QPolygonF& polygon : outline) {
        const QRectF box = polygon.boundingRect();
        if (!std::isfinite(box.top() + box.bottom())) return std::numeric_limits<double>::infinity();
        top = std::min(top, std::clamp(box.top(), 0.0, lastRow));
        bottom = std::max(bottom, std::clamp(box.bottom(), 0.0, lastRow));
    }
    if (top > bottom) return 0;
    const int firstRow = int(top);
    struct Edge {
        int first, last;  // rows, from firstRow
        double perRow;    // cells in each
    };
    std::vector<Edge> edges;
    std::vector<double> rowCells(std::size_t(int(bottom) - firstRow) + 2, 0.0);  // gained or lost at a row
    for (const QPolygonF& polygon : outline) {
        for (qsizetype i = 1; i < polygon.size(); ++i) {
            const QPointF a = polygon[i - 1], b = polygon[i];
            const int first = int(std::clamp(std::min(a.y(), b.y()), 0.0, lastRow)) - firstRow;
            const int last = int(std::clamp(std::max(a.y(), b.y()), 0.0, lastRow)) - firstRow;
            // An edge crosses a cell for each column and row it passes, spread over its rows.
            const double dx = std::min(std::abs(b.x() - a.x()), double(device.width()));
            const double perRow = 1 + dx / (last - first + 1);
            rowCells[std::size_t(first)] += perRow;
            rowCells[std::size_t(last) + 1] -= perRow;
            edges.push_back({first, last, perRow});
        }
    }
    double listWalk = 0, cells = 0;
    std::vector<double> cellsAbove(rowCells.size(), 0.0);  // cells of the rows above each row
    for (std::size_t row = 0; row + 1 < rowCells.size(); ++row) {
        cells += rowCells[row];
        listWalk += cells * std::min(cells, double(device.width()));
        cellsAbove[row + 1] = cellsAbove[row] + cells;
    }
    double bandWalk = 0;
    for (const Edge& e : edges) {
        const double rows = e.last - e.first + 1;
        const double cellsPerRow =
            (cellsAbove[std::size_t(e.last) + 1] - cellsAbove[std::size_t(e.first)]) / rows;
        bandWalk += e.perRow * rows * rows * cellsPerRow;
    }
    return kRowCellStepCost * listWalk + kBandWalkCost * bandWalk;
}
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
        if (dirty & DirtyBrush)
            m_filled = state.brush().style() != Qt::NoBrush;
        if (dirty & DirtyClipRegion)
            m_clipRects = state.clipRegion().rectCount();
        if (dirty & DirtyClipPath)
            m_clipRects = state.clipPath().elementCount();
        if (dirty & DirtyClipEnabled && !state.isClipEnabled())
            m_clipRects = 0;
    }

    void drawPath(const QPainterPath& path) override {
        Add(path.controlPointRect(), path.elementCount(), true);
        AddOutlineCost(path, m_filled);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        const QPolygonF polygon(QList<QPointF>(points, points + count));
        Add(polygon.boundingRect(), count, true);
        QPainterPath path;
        path.addPolygon(polygon);
        AddOutlineCost(path, mode != PolylineMode && m_filled);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i) polygon << points[i];
        drawPolygon(polygon.constData(), count, mode);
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

    // Adds the raster cost of the outlines filled for `path`: the path itself where it is
    // filled, and the outline of its stroke where the pen draws.
    void AddOutlineCost(const QPainterPath& path, bool filled) {
        if (m_cost > kMaxPictureDrawCost) return;  // refused already: spare the work
        const QSize device = m_device.size().toSize();
        const bool stroked = m_pen.style() != Qt::NoPen;
        const double scale = std::sqrt(std::abs(m_transform.determinant()));
        const double width = m_pen.isCosmetic() ? m_pen.widthF() : m_pen.widthF() * scale;
        const bool thin = width <= 2 || !std::isfinite(width);
        const QList<QPolygonF> flat =
            filled || (stroked && thin) ? path.toSubpathPolygons(m_transform) : QList<QPolygonF>();
        if (filled) m_cost += OutlineRasterCost(flat, device);
        if (!stroked) return;
        QList<QPolygonF> outline;
        if (thin) {
            // A thin line's outline runs along both sides of the path.
            outline = flat + flat;
        } else {
            // Dashes cost what the solid line costs (Qt gives up dashing a line of too many).
            QPen solid = m_pen;
            solid.setStyle(Qt::SolidLine);
            QPainterPathStroker stroker(solid);
            outline = m_pen.isCosmetic() ? stroker.createStroke(m_transform.map(path)).toSubpathPolygons()
                                         : stroker.createStroke(path).toSubpathPolygons(m_transform);
        }
        m_cost += OutlineRasterCost(outline, device);
    }

    QRectF m_device;
    QTransform m_transform;
    QPen m_pen;
    bool m_filled = false;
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
