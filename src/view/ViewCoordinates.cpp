/*
 * Keeps the design view's card size, zoom and scroll position, and recomputes the scroll sizes
 * whenever the card or the zoom changes. Zoom commands resolve through the ZoomLevels helpers, and
 * scroll positions are clamped against the total scroll size converted to screen pixels. Printing
 * sets the zoom to 1 until EndPrinting puts back the saved value.
 */
#include "view/ViewCoordinates.h"

#include <algorithm>

namespace quillon {

// Starts with first-display scroll sizes; only a later SetCardSize or SetZoom switches to the
// zoom-step sizes.
CViewCoordinates::CViewCoordinates(QSize card)
    : m_card(card), m_scroll(FirstDisplayScrollSizes(card, 1.0f)) {}

void CViewCoordinates::SetCardSize(QSize card) {
    m_card = card;
    // Switches to the zoom-step scroll sizes even when the zoom itself has never changed.
    m_scroll = ZoomScrollSizes(m_card, m_zoom);
}

void CViewCoordinates::SetZoom(float zoom) {
    // Clamped to 25 %–300 %, so any requested zoom outside that range lands on the nearer limit.
    m_zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    m_scroll = ZoomScrollSizes(m_card, m_zoom);
}

bool CViewCoordinates::HandleZoomCommand(int command) {
    if (command == kZoomInCommand)
        SetZoom(ZoomIn(m_zoom));
    else if (command == kZoomOutCommand)
        SetZoom(ZoomOut(m_zoom));
    else if (const std::optional<float> fixed = ZoomForCommand(command))
        SetZoom(*fixed);
    else
        return false;
    return true;
}

bool CViewCoordinates::IsZoomCommandEnabled(int command) const {
    if (command == kZoomInCommand)
        return CanZoomIn(m_zoom);
    if (command == kZoomOutCommand)
        return CanZoomOut(m_zoom);
    return ZoomForCommand(command).has_value();
}

QSize CViewCoordinates::ScrollRangePixels(QSize viewportPixels) const {
    const QSize total = ScreenPixels(m_scroll.total);
    // Clamped at zero, so a window larger than the scroll total gives an empty range rather than a
    // negative one.
    return {std::max(0, total.width() - viewportPixels.width()),
            std::max(0, total.height() - viewportPixels.height())};
}

void CViewCoordinates::ScrollTo(QPoint pixels, QSize viewportPixels) {
    const QSize range = ScrollRangePixels(viewportPixels);
    m_scrollPosition = {std::clamp(pixels.x(), 0, range.width()), std::clamp(pixels.y(), 0, range.height())};
}

void CViewCoordinates::BeginPrinting() {
    // Calls must pair without nesting: a second BeginPrinting overwrites the saved zoom with 1.
    // Scroll sizes are left untouched.
    m_savedZoom = m_zoom;
    m_zoom = 1.0f;
}

void CViewCoordinates::EndPrinting() { m_zoom = m_savedZoom; }

}  // namespace quillon
