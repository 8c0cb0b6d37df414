#include "app/RulerScale.h"

namespace quillon {

std::vector<RulerTick> RulerTicks(double zoom, int origin, int length, bool centimetres) {
    std::vector<RulerTick> ticks;
    const float z = float(zoom);
    const int step = int(10 * z);
    if (step <= 0 || length <= 0) return ticks;
    const int shift = int(origin * z);
    for (int p = 0, s = 0; s - shift <= length; p += 10, s += step) {
        const int at = s - shift;
        if (at < 0 && p % 50 != 0) continue;
        RulerTick tick{at, p % 50 == 0, {}};
        if (tick.major) {
            double v = (s - 50 * z) / (100 * z);
            if (centimetres) v *= 2.54;
            tick.label = QString::asprintf("%2.1f", v);
        }
        ticks.push_back(std::move(tick));
    }
    return ticks;
}

}  // namespace quillon
