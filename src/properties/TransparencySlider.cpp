/*
 * Maps stored alphas to slider positions and back, with the position counting down from opaque.
 */
#include "properties/TransparencySlider.h"

#include <algorithm>

namespace quillon {

int StyleSliderPosition(int t) {
    // Style sliders: alpha 255 gives 0, alpha 100 gives 155, and any alpha of 5 or less gives the
    // slider end, 250.
    if (t >= 255)
        return 0;
    if (t <= 5)
        return kStyleSliderMax;
    return 255 - t;
}

int TextSliderPosition(int t) { return 255 - std::clamp(t, 0, 255); }

uint8_t TransparencyFromSlider(int position) { return static_cast<uint8_t>(255 - std::clamp(position, 0, 255)); }

QString SliderLabel(int position) { return QStringLiteral("(%1)").arg(position); }

}  // namespace quillon
