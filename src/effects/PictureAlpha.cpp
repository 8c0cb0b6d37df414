#include "effects/PictureAlpha.h"

#include <algorithm>

#include "effects/PixelRows.h"

namespace quillon {

using pixels::ForEachPixel;

void ApplyTransparency(QImage& picture, int alpha) {
    const QRgb a = QRgb(std::clamp(alpha, 0, 255)) << 24;
    ForEachPixel(picture, [a](QRgb p) { return qAlpha(p) != 0 ? (p & 0x00FFFFFFu) | a : p; });
}

void MakeOpaque(QImage& picture) { ApplyTransparency(picture, 255); }

void ClearMarkedPixels(QImage& picture) {
    ForEachPixel(picture, [](QRgb p) { return (p & 0x00FFFFFFu) == (kMarkerColour & 0x00FFFFFFu) ? p & 0x00FFFFFFu : p; });
}

}  // namespace quillon
