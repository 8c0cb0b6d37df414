#include "app/RulerScale.h"

namespace quillon {

std::vector<RulerTick> RulerTicks(float zoom, int visibleOrigin, int rulerLength, DisplayUnit unit) {
    std::vector<RulerTick> ticks;
    const int step = static_cast<int>(10.0f * zoom);
    if (step < 1)
        return ticks;
    const int shift = static_cast<int>(static_cast<float>(visibleOrigin) * zoom);
    for (int i = 0, s = 0; s - shift <= rulerLength; ++i, s += step) {
        RulerTick tick{s - shift, i % 5 == 0, {}};
        if (tick.isLong) {
            const double inches = (s - 50.0 * zoom) / (100.0 * zoom);
            tick.label = QString::asprintf("%2.1f", inches * InchFactor(unit));
        }
        ticks.push_back(std::move(tick));
    }
    return ticks;
}

}  // namespace quillon
