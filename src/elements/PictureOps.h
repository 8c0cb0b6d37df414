#pragma once
#include <QImage>

// Pixel operations on 32-bit straight ARGB pictures (QImage::Format_ARGB32).
namespace quillon {

// Copies a decoded picture for a logo/photo: pixels of RGB (253, 254, 255)
// become fully transparent 0x00FFFFFF. Returns the copy; *hadTransparency is
// set when any source pixel has alpha 0.
QImage ApplyColourKey(const QImage& decoded, bool* hadTransparency);

}  // namespace quillon
