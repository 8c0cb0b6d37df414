#pragma once
#include <QString>

#include <vector>

#include "app/DisplayUnit.h"

namespace quillon {

// One tick of a ruler beside the design view, in pixels along the ruler.
struct RulerTick {
    int position = 0;
    bool isLong = false;  // every fifth tick, with a label
    QString label;        // distance from the card's corner, "%2.1f" in the display unit

    bool operator==(const RulerTick&) const = default;
};

// Ticks every 10 logical units of the design area from its edge, following the
// view's pixel grid (trunc(10 x zoom) pixels apart), shifted by the view's
// visible origin along the ruler, up to the end of the ruler.
std::vector<RulerTick> RulerTicks(float zoom, int visibleOrigin, int rulerLength, DisplayUnit unit);

}  // namespace quillon
