#pragma once
#include "elements/graphics/Brush.h"
#include <QImage>
#include <array>
#include <cstdint>

namespace quillon {

// The 8 x 8 pattern of a hatch style: one byte per row from the top, the
// leftmost pixel in the high bit; a set bit is drawn in the fore colour.
// An unknown style gives an empty pattern.
std::array<uint8_t, 8> HatchRows(HatchStyle style);

// One tile of a hatch in premultiplied ARGB, each pattern pixel drawn as a
// square of pixelsPerUnit device pixels (1 to 64). Printing and PDF output
// can tile it at device resolution without any brush scaling.
QImage HatchTile(HatchStyle style, QRgb fore, QRgb back, int pixelsPerUnit);

}  // namespace quillon
