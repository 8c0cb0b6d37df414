#pragma once
#include <QString>

#include <vector>

#include "app/DisplayUnit.h"

namespace quillon {

// One tick of a ruler beside the design view, in pixels along the ruler.
struct RulerTick {
    int position = 0;
    bool isLong = false;  // a labelled tick
    QString label;        // distance from the card's corner: tenths of inches in the shown locale, or
                          // whole centimetres
    bool isMedium = false;  // the half centimetre

    bool operator==(const RulerTick&) const = default;
};

// The ticks of a ruler of rulerLength pixels whose first pixel shows the logical
// position visibleOrigin. Inches: every 10 logical units of the design area from its
// edge, following the view's pixel grid (trunc(10 x zoom) pixels apart), labelled every
// half inch. Centimetres: every millimetre from the card's corner (every half
// centimetre when millimetres would crowd), labelled with whole centimetres.
std::vector<RulerTick> RulerTicks(float zoom, int visibleOrigin, int rulerLength, DisplayUnit unit);

}  // namespace quillon
