/*
 * Rewrites alpha or clears marker-coloured pixels by visiting every pixel of the picture after it
 * has been made ARGB32.
 */
#include "effects/PictureAlpha.h"

#include <algorithm>

#include "effects/PixelRows.h"

namespace quillon {
namespace {

template <typename PixelFn>
void ForEachPixel(QImage& picture, PixelFn fn) {
    pixels::MakeArgb32(picture);
    for (int y = 0; y < picture.height(); ++y) {
        QRgb* row = pixels::Row(picture, y);
        for (int x = 0; x < picture.width(); ++x)
            row[x] = fn(row[x]);
    }
}

}  // namespace

void ApplyTransparency(QImage& picture, int alpha) {
    // Fully transparent pixels keep alpha 0, so holes stay holes; alpha outside 0..255 is clamped,
    // e.g. 300 becomes 255.
    const QRgb a = QRgb(std::clamp(alpha, 0, 255)) << 24;
    ForEachPixel(picture, [a](QRgb p) { return qAlpha(p) != 0 ? (p & 0x00FFFFFFu) | a : p; });
}

void MakeOpaque(QImage& picture) { ApplyTransparency(picture, 255); }

void ClearMarkedPixels(QImage& picture) {
    // Matches red, green and blue only, so a marker pixel of any alpha becomes alpha 0 and keeps
    // its colour bits.
    ForEachPixel(picture, [](QRgb p) { return (p & 0x00FFFFFFu) == (kMarkerColour & 0x00FFFFFFu) ? p & 0x00FFFFFFu : p; });
}

}  // namespace quillon
