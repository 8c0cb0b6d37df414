#pragma once
#include <QImage>

// Mirrors and quarter turns of a 32-bit ARGB picture, pixel for pixel.
namespace quillon {

void FlipHorizontal(QImage& picture);  // left-right
void FlipVertical(QImage& picture);    // top-bottom
// Quarter turns; the result has width and height exchanged.
QImage TurnRight(const QImage& picture);  // 90 degrees clockwise
QImage TurnLeft(const QImage& picture);   // 90 degrees counter-clockwise

}  // namespace quillon
