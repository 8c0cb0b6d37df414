/*
 * Steps the zoom through the seven fixed levels of kZoomLevels and computes scroll sizes for a
 * card at a given zoom. Steps compare whole percents, the truncated zoom x 100, against the table,
 * which must stay in ascending percent order for ZoomIn and ZoomOut to find the neighbouring
 * level. Scroll sizes are in hundredths of an inch and become pixels through ScreenPixels at 96
 * DPI.
 */
#include "view/ZoomLevels.h"

#include <algorithm>

#include "view/ViewMapping.h"

namespace quillon {
namespace {
float Clamp(float zoom) { return std::clamp(zoom, kMinZoom, kMaxZoom); }
float FromPercent(int percent) { return static_cast<float>(percent) / 100.0f; }
}  // namespace

// Truncates toward zero, so a zoom of 1.4999 reads as 149 %.
int ZoomPercent(float zoom) { return static_cast<int>(zoom * 100.0f); }

// Linear search by command identifier; an unknown command gives nullopt, which marks it as not a
// fixed zoom command.
std::optional<float> ZoomForCommand(int command) {
    for (const ZoomLevel& level : kZoomLevels) {
        if (level.command == command)
            return FromPercent(level.percent);
    }
    return std::nullopt;
}

float ZoomIn(float zoom) {
    const int percent = ZoomPercent(zoom);
    for (const ZoomLevel& level : kZoomLevels) {
        // The first level above the current percent: from 100 % or from 120 %, the next level is
        // 150 %.
        if (level.percent > percent)
            return Clamp(FromPercent(level.percent));
    }
    // No level lies above, so 300 % or more stays at 300 %.
    return kMaxZoom;
}

float ZoomOut(float zoom) {
    const int percent = ZoomPercent(zoom);
    for (auto level = kZoomLevels.rbegin(); level != kZoomLevels.rend(); ++level) {
        // Walking from the top, this finds the first level below the current percent: from 120 %,
        // that is 100 %.
        if (level->percent < percent)
            return Clamp(FromPercent(level->percent));
    }
    return kMinZoom;
}

// Compares the float itself, not the percent, so 2.999 can still zoom in, and ZoomIn then gives
// 300 %.
bool CanZoomIn(float zoom) { return zoom < kMaxZoom; }
bool CanZoomOut(float zoom) { return zoom > kMinZoom; }

ScrollSizes ZoomScrollSizes(QSize card, float zoom) {
    const float w = static_cast<float>(card.width());
    const float h = static_cast<float>(card.height());
    // A degenerate card would divide by zero; it scrolls like a square one.
    const float aspect = card.width() > 0 && card.height() > 0 ? w / h : 1.0f;
    const QSize total = aspect > 1.0f
                            ? QSize(static_cast<int>(zoom * (w + 130.0f * aspect)),
                                    static_cast<int>(zoom * (h + 130.0f)))
                            : QSize(static_cast<int>(zoom * (w + 130.0f)),
                                    static_cast<int>(zoom * (h + 130.0f / aspect)));
    // Integer division, so a total under 10 in either direction gives a page, and then a line, of
    // 0.
    const QSize page(total.width() / 10, total.height() / 10);
    return {total, page, QSize(page.width() / 10, page.height() / 10)};
}

ScrollSizes FirstDisplayScrollSizes(QSize card, float zoom) {
    return {QSize(static_cast<int>(static_cast<float>(card.width()) * zoom),
                  static_cast<int>(static_cast<float>(card.height()) * zoom)),
            QSize(20, 20), QSize(5, 5)};
}

QSize ScreenPixels(QSize hundredths) {
    // Scales by 96/100 through MulDiv, so 1000 hundredths of an inch become 960 pixels.
    return {MulDiv(hundredths.width(), kScreenDpi, 100), MulDiv(hundredths.height(), kScreenDpi, 100)};
}

}  // namespace quillon
