#pragma once
#include <QRgb>

#include "elements/PictureOps.h"

// Alpha operations of a logo/photo picture (32-bit straight ARGB) live with the
// picture operations; the edge effects add the marker colour they paint.
namespace quillon {

// Red 0, green 0, blue 123: where the cut edge effects leave a fully
// transparent pixel, so that it can be cleared again afterwards.
constexpr QRgb kMarkerColour = 0xFF00007Bu;

}  // namespace quillon
