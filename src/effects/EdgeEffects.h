#pragma once
#include "core/ColorRef.h"
#include <QImage>
#include <cstdint>

// Fade and bevel: edge effects that blend the border of a 32-bit ARGB
// picture in place; alpha is never touched.
namespace quillon {

struct EdgeSet {
    bool left = false, top = false, right = false, bottom = false;
};

// Blends bands of size percent of the width (left, right) and height (top,
// bottom) towards the back colour, fully at the outer edge.
void FadeEdges(QImage& picture, int sizePercent, QRgb backColour, EdgeSet edges);

// Darkens the right and bottom and lightens the left and top in bands of
// size percent of the shorter side, with mitred corners.
void BevelEdges(QImage& picture, int sizePercent);

}  // namespace quillon
