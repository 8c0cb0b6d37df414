#include "app/RulerScale.h"

#include <QLocale>

#include <cmath>

namespace quillon {

namespace {

constexpr double kCardCorner = 50.0;                // logical units from the design area's edge
constexpr double kUnitsPerMillimetre = 100.0 / 25.4;
constexpr double kMinMillimetrePixels = 3.0;        // closer than this, only half and whole centimetres

// Inches: a tick every tenth of an inch from the design area's edge (and before it
// when the view shows room there), each placed at its own rounded pixel so that the
// labels stay true at any zoom (a fitted card is seldom at a whole number of pixels a
// tick); a labelled long tick every half inch.
std::vector<RulerTick> InchTicks(float zoom, int visibleOrigin, int rulerLength) {
    std::vector<RulerTick> ticks;
    const double step = 10.0 * zoom;
    if (step < 1.0)
        return ticks;
    const int shift = static_cast<int>(static_cast<float>(visibleOrigin) * zoom);
    // A view that centres its design area shows room left of the area's edge: the
    // ticks go on there.
    const int first = shift < 0 ? -static_cast<int>(-shift / step) : 0;
    for (int i = first;; ++i) {
        const int position = static_cast<int>(std::lround(i * step)) - shift;
        if (position > rulerLength)
            break;
        RulerTick tick{position, i % 5 == 0, {}};
        if (tick.isLong)
            tick.label = QLocale().toString((i * 10 - kCardCorner) / 100.0, 'f', 1);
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
