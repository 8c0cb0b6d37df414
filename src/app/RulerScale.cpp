#include "app/RulerScale.h"

#include <cmath>

namespace quillon {

namespace {

constexpr double kCardCorner = 50.0;                // logical units from the design area's edge
constexpr double kUnitsPerMillimetre = 100.0 / 25.4;
constexpr double kMinMillimetrePixels = 3.0;        // closer than this, only half and whole centimetres

// Inches: a tick every tenth of an inch from the design area's edge (and before it
// when the view shows room there), on the view's truncated pixel grid, a labelled
// long tick every half inch.
std::vector<RulerTick> InchTicks(float zoom, int visibleOrigin, int rulerLength) {
    std::vector<RulerTick> ticks;
    const int step = static_cast<int>(10.0f * zoom);
    if (step < 1)
        return ticks;
    const int shift = static_cast<int>(static_cast<float>(visibleOrigin) * zoom);
    // A view that centres its design area shows room left of the area's edge: the
    // ticks go on there.
    const int first = shift < 0 ? -(-shift / step) : 0;
    for (int i = first, s = first * step; s - shift <= rulerLength; ++i, s += step) {
        RulerTick tick{s - shift, i % 5 == 0, {}};
        if (tick.isLong) {
            const double inches = (s - kCardCorner * zoom) / (100.0 * zoom);
            tick.label = QString::asprintf("%2.1f", inches);
        }
        ticks.push_back(std::move(tick));
    }
    return ticks;
}

// Centimetres: millimetre ticks counted from the card's corner, a medium tick every
// half centimetre and a long tick with the whole number every centimetre.
std::vector<RulerTick> MetricTicks(float zoom, int visibleOrigin, int rulerLength) {
    std::vector<RulerTick> ticks;
    const double mmPixels = kUnitsPerMillimetre * zoom;
    if (mmPixels <= 0.0)
        return ticks;
    const int every = mmPixels >= kMinMillimetrePixels ? 1 : 5;
    const int shift = static_cast<int>(static_cast<float>(visibleOrigin) * zoom);
    const double corner = kCardCorner * zoom - shift;  // pixel of 0 cm on the ruler
    int mm = static_cast<int>(std::floor(-corner / mmPixels));
    mm -= ((mm % every) + every) % every;
    for (;; mm += every) {
        const int position = static_cast<int>(std::lround(corner + mm * mmPixels));
        if (position > rulerLength) break;
        if (position < 0) continue;
        RulerTick tick{position, mm % 10 == 0, {}};
        tick.isMedium = !tick.isLong && mm % 5 == 0;
        if (tick.isLong) tick.label = QString::number(mm / 10);
        ticks.push_back(std::move(tick));
    }
    return ticks;
}

}  // namespace

std::vector<RulerTick> RulerTicks(float zoom, int visibleOrigin, int rulerLength, DisplayUnit unit) {
    return unit == DisplayUnit::Centimetre ? MetricTicks(zoom, visibleOrigin, rulerLength)
                                           : InchTicks(zoom, visibleOrigin, rulerLength);
}

}  // namespace quillon
