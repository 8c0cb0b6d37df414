#pragma once
#include <QString>

#include <vector>

namespace quillon {

struct RulerTick {
    int pixel;      // position along the ruler
    bool major;     // every fifth tick: across the whole ruler, with a label
    QString label;  // distance from the card's edge, "%2.1f" inches or centimetres
};

// The ticks of a ruler of `length` pixels at `zoom`, with the view's visible origin
// `origin` (logical units) at the ruler's start. Ticks follow the view's pixel grid
// of trunc(10 x zoom) pixels per tenth of an inch.
std::vector<RulerTick> RulerTicks(double zoom, int origin, int length, bool centimetres);

}  // namespace quillon
