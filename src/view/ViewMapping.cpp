/*
 * Converts between logical hundredths of an inch and device pixels for the screen, the print
 * preview and the printer. Each mapping holds a window extent, a viewport extent and a viewport
 * origin. Points are scaled by viewport over window and then shifted by the origin; the reverse
 * removes the origin and divides. Scales are computed in double and rounded once per coordinate,
 * saturating at the int limits.
 */
#include "view/ViewMapping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <limits>

namespace quillon {
namespace {
// Saturates instead of overflowing the cast, so 3e9 becomes INT_MAX; std::round sends halves away
// from zero.
int RoundToInt(double v) {
    const double r = std::round(v);
    if (r <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (r >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(r);
}

// A zero extent would divide by zero; treat it as one unit.
double Ratio(int viewport, int window) {
    // For example, viewport 525 over window 350 gives a scale of 1.5.
    return static_cast<double>(viewport == 0 ? 1 : viewport) / (window == 0 ? 1 : window);
}
}  // namespace

ElementRect CardRect(QSize card) {
    // For a 350 x 200 card, this covers (50, 50) to (400, 250).
    return {kCardOrigin, kCardOrigin, kCardOrigin + card.width(), kCardOrigin + card.height()};
}

ElementRect DesignArea(QSize card) {
    // The card plus 50 units on each side: a 350 x 200 card gives an area from (0, 0) to (450,
    // 300).
    return {0, 0, card.width() + 2 * kDesignMargin, card.height() + 2 * kDesignMargin};
}

ViewMapping::ViewMapping(QSize windowExtent, QSize viewportExtent, QPoint viewportOrigin)
    : m_windowExtent(windowExtent), m_viewportExtent(viewportExtent), m_viewportOrigin(viewportOrigin) {}

ViewMapping ViewMapping::ForScreen(QSize card, float zoom, QPoint scrollPosition) {
    // Truncated rather than rounded: 350 x 1.5 gives 525, and 333 x 0.75 gives 249, not 249.75.
    const QSize viewport(static_cast<int>(static_cast<float>(card.width()) * zoom),
                         static_cast<int>(static_cast<float>(card.height()) * zoom));
    // The origin is the negated scroll position, so scrolling right by 100 pixels moves every
    // logical point 100 pixels left.
    return ViewMapping(card, viewport, -scrollPosition);
}

ViewMapping ViewMapping::ForPreview(QSize card, int dpiX, int dpiY) {
    // Integer division truncates: a 350-unit card at 600 DPI maps to 2100 pixels.
    return ViewMapping(card, QSize(card.width() * dpiX / 100, card.height() * dpiY / 100));
}

ViewMapping ViewMapping::ForPrinter(QSize card) { return ViewMapping(card, card); }

double ViewMapping::ScaleX() const { return Ratio(m_viewportExtent.width(), m_windowExtent.width()); }
double ViewMapping::ScaleY() const { return Ratio(m_viewportExtent.height(), m_windowExtent.height()); }

QPoint ViewMapping::LogicalToWindow(QPoint p) const {
    // For example, at zoom 1.5 scrolled by (100, 0), logical x 200 maps to 200 x 1.5 − 100 = 200.
    return {RoundToInt(p.x() * ScaleX() + m_viewportOrigin.x()),
            RoundToInt(p.y() * ScaleY() + m_viewportOrigin.y())};
}

QRect ViewMapping::LogicalToWindow(const ElementRect& r) const {
    const QPoint a = LogicalToWindow(QPoint(r.left, r.top));
    const QPoint b = LogicalToWindow(QPoint(r.right, r.bottom));
    const int left = std::min(a.x(), b.x());
    const int top = std::min(a.y(), b.y());
    // Taking the min and max of both corners normalises rectangles that are stored in drawing
    // direction.
    return QRect(left, top, std::max(a.x(), b.x()) - left, std::max(a.y(), b.y()) - top);
}

QPoint ViewMapping::WindowToLogical(QPoint p) const {
    // Rounding happens in both directions, so round trips can drift: at zoom 1.5, pixel 1 maps to
    // logical 1, which maps back to pixel 2.
    return {RoundToInt((p.x() - m_viewportOrigin.x()) / ScaleX()),
            RoundToInt((p.y() - m_viewportOrigin.y()) / ScaleY())};
}

ElementRect ViewMapping::WindowToLogical(QPoint first, QPoint second) const {
    const QPoint a = WindowToLogical(first);
    const QPoint b = WindowToLogical(second);
    // Corners keep the order given, so a drag up and to the left yields right < left and bottom <
    // top.
    return {a.x(), a.y(), b.x(), b.y()};
}

QTransform ViewMapping::LogicalToWindowTransform() const {
    // Scale and origin are not rounded, so painted output can differ by under a pixel from
    // LogicalToWindow.
    return QTransform(ScaleX(), 0, 0, ScaleY(), m_viewportOrigin.x(), m_viewportOrigin.y());
}

}  // namespace quillon
