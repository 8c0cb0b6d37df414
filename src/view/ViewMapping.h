#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTransform>

#include "core/MulDiv.h"
#include "elements/Element.h"

namespace quillon {

// Logical units are hundredths of an inch. The card's top-left corner sits at
// (50, 50); the design area adds a 50-unit band on every side of the card.
inline constexpr int kCardOrigin = 50;
inline constexpr int kDesignMargin = 50;
inline constexpr int kScreenDpi = 96;

ElementRect CardRect(QSize card);
ElementRect DesignArea(QSize card);

// How a drawing surface maps logical units to device pixels: the window extent
// (logical) scales to the viewport extent (pixels), then the viewport origin
// is added. Results are rounded to the nearest pixel or unit.
class ViewMapping {
public:
    ViewMapping(QSize windowExtent, QSize viewportExtent, QPoint viewportOrigin = {});

    // The design view: extents (W, H) and trunc(W x zoom, H x zoom), scrolled
    // by the scroll position in pixels.
    static ViewMapping ForScreen(QSize card, float zoom, QPoint scrollPosition = {});
    // Print preview: one logical unit is a hundredth of an inch of the device.
    static ViewMapping ForPreview(QSize card, int dpiX, int dpiY);
    // Printer: one logical unit per device pixel; printing scales on its own.
    static ViewMapping ForPrinter(QSize card);

    QPoint LogicalToWindow(QPoint logical) const;
    // Normalised: left <= right and top <= bottom.
    QRect LogicalToWindow(const ElementRect& logical) const;
    QPoint WindowToLogical(QPoint window) const;
    // The rectangle spanned by two window points, corner for corner (not normalised).
    ElementRect WindowToLogical(QPoint first, QPoint second) const;

    // The same mapping for a QPainter, without rounding.
    QTransform LogicalToWindowTransform() const;

    QSize WindowExtent() const { return m_windowExtent; }
    QSize ViewportExtent() const { return m_viewportExtent; }
    QPoint ViewportOrigin() const { return m_viewportOrigin; }

private:
    double ScaleX() const;
    double ScaleY() const;

    QSize m_windowExtent;
    QSize m_viewportExtent;
    QPoint m_viewportOrigin;
};

}  // namespace quillon
