#pragma once
#include <QPoint>
#include <QSize>

#include "view/ViewMapping.h"
#include "view/ZoomLevels.h"

namespace quillon {

// The design view's geometry without a widget: card size, zoom and scroll
// position, and the mapping and scroll sizes that follow from them. A new view
// starts at 100 %; the zoom is never stored.
class CViewCoordinates {
public:
    explicit CViewCoordinates(QSize card = QSize(350, 200));

    QSize CardSize() const { return m_card; }
    void SetCardSize(QSize card);
    float Zoom() const { return m_zoom; }

    // The fixed zoom commands, Zoom In and Zoom Out. Returns false for any other
    // command. Every zoom change recomputes the scroll sizes.
    bool HandleZoomCommand(int command);
    bool IsZoomCommandEnabled(int command) const;
    void SetZoom(float zoom);

    // Scroll sizes as the view sets them: those of the first display until the
    // zoom changes, then those of the zoom steps.
    const ScrollSizes& Scroll() const { return m_scroll; }
    // The range in screen pixels that the scroll position may take.
    QSize ScrollRangePixels(QSize viewportPixels) const;
    QPoint ScrollPosition() const { return m_scrollPosition; }
    // Held within the scroll range for a window of the given size.
    void ScrollTo(QPoint pixels, QSize viewportPixels);

    ViewMapping ScreenMapping() const { return ViewMapping::ForScreen(m_card, m_zoom, m_scrollPosition); }
    // The logical point at the window's top-left corner (the rulers' origin).
    QPoint VisibleOrigin() const { return ScreenMapping().WindowToLogical(QPoint(0, 0)); }

    // A print job draws at 100 %; the screen zoom is restored when it ends.
    void BeginPrinting();
    void EndPrinting();

private:
    QSize m_card;
    float m_zoom = 1.0f;
    float m_savedZoom = 1.0f;
    QPoint m_scrollPosition;
    ScrollSizes m_scroll;
};

}  // namespace quillon
