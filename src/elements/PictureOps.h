#pragma once
#include <QImage>
#include <QSize>

#include <cstdint>

// Pixel operations on 32-bit straight ARGB pictures (QImage::Format_ARGB32).
// A picture in any other format is converted to that format first.
namespace quillon {

// Copies a decoded picture for a logo/photo: pixels of RGB (253, 254, 255)
// become fully transparent 0x00FFFFFF. Returns the copy; *hadTransparency is
// set when the copy has any fully transparent pixel (source alpha 0 or keyed).
QImage ApplyColourKey(const QImage& decoded, bool* hadTransparency);

// Every pixel that is not fully transparent gets the given alpha.
void ApplyTransparency(QImage& picture, uint8_t alpha);

// Every pixel that is not fully transparent becomes opaque.
void MakeOpaque(QImage& picture);

// Pixels of the removal mark colour RGB (0, 0, 123) become fully transparent.
void ClearMarkedPixels(QImage& picture);

// Copies the top-left w x h pixels of src into dst, row by row; the area is
// limited to what both pictures hold.
void CopyPixels(QImage& dst, const QImage& src, int w, int h);

// The size a logo of pixelW x pixelH takes on a card of maxW x maxH units:
// shrunk by 0.8 (truncating) until it fits 10 units inside either way.
QSize LogoSize(int pixelW, int pixelH, int maxW, int maxH);

}  // namespace quillon
