#pragma once
#include <QImage>

// Alpha operations of a logo/photo picture (32-bit straight ARGB).
namespace quillon {

// Red 0, green 0, blue 123: where the cut edge effects leave a fully
// transparent pixel, so that it can be cleared again afterwards.
constexpr QRgb kMarkerColour = 0xFF00007Bu;

// Every pixel whose alpha is not 0 gets the given alpha.
void ApplyTransparency(QImage& picture, int alpha);
// Every pixel whose alpha is not 0 gets alpha 255.
void MakeOpaque(QImage& picture);
// Every pixel of the marker colour gets alpha 0.
void ClearMarkedPixels(QImage& picture);

}  // namespace quillon
