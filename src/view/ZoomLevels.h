#pragma once
#include <QSize>

#include <array>
#include <optional>

namespace quillon {

struct ZoomLevel {
    int command;  // menu command identifier
    int percent;
    const char* menuText;
};

inline constexpr std::array<ZoomLevel, 7> kZoomLevels = {{
    {228, 25, "25%"},
    {225, 50, "50%"},
    {229, 75, "75%"},
    {230, 100, "100%"},
    {231, 150, "150%"},
    {226, 200, "200%"},
    {232, 300, "300%"},
}};
inline constexpr int kZoomInCommand = 250;
inline constexpr int kZoomOutCommand = 251;
inline constexpr int kGridCommand = 147;
inline constexpr float kMinZoom = 0.25f;
inline constexpr float kMaxZoom = 3.0f;

// trunc(zoom x 100), the form in which zoom steps and the status bar see the zoom.
int ZoomPercent(float zoom);
std::optional<float> ZoomForCommand(int command);
// The next level up or down from trunc(zoom x 100), held within 25 % to 300 %.
float ZoomIn(float zoom);
float ZoomOut(float zoom);
bool CanZoomIn(float zoom);
bool CanZoomOut(float zoom);

// Scroll sizes in hundredths of an inch of screen (see ScreenPixels).
struct ScrollSizes {
    QSize total;
    QSize page;
    QSize line;

    bool operator==(const ScrollSizes&) const = default;
};

// After Zoom In or Out: the card plus a band of 130 units, widened along the
// card's shorter side in proportion to its aspect; page a tenth of the total,
// line a tenth of the page.
ScrollSizes ZoomScrollSizes(QSize card, float zoom);
// When the view is first shown: the card at the zoom, page 20 and line 5.
ScrollSizes FirstDisplayScrollSizes(QSize card, float zoom);
// Hundredths of an inch of screen to pixels at the screen's 96 DPI.
QSize ScreenPixels(QSize hundredths);

}  // namespace quillon
