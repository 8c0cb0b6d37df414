#include "elements/PictureOps.h"

#include <algorithm>
#include <cstring>

#include "elements/PixelRows.h"

namespace quillon {

namespace {
using pixels::ForEachPixel;
using pixels::MakeArgb32;
}  // namespace

QImage ApplyColourKey(const QImage& decoded, bool* hadTransparency) {
    QImage out = decoded.convertToFormat(QImage::Format_ARGB32);
    out.detach();
    bool transparent = false;
    constexpr QRgb kKey = 0x00FDFEFF;  // RGB 253, 254, 255
    // A keyed pixel counts as transparent too: the flag must say the same as
    // it will after the picture is saved and read back.
    ForEachPixel(out, [&](QRgb p) {
        const bool keyed = (p & 0x00FFFFFF) == kKey;
        transparent |= keyed || qAlpha(p) == 0;
        return keyed ? QRgb(0x00FFFFFF) : p;
    });
    if (hadTransparency)
        *hadTransparency = transparent;
    return out;
}

void ApplyTransparency(QImage& picture, uint8_t alpha) {
    const QRgb a = QRgb(alpha) << 24;
    ForEachPixel(picture, [a](QRgb p) { return qAlpha(p) ? (p & 0x00FFFFFF) | a : p; });
}

void MakeOpaque(QImage& picture) {
    ForEachPixel(picture, [](QRgb p) { return qAlpha(p) ? p | 0xFF000000 : p; });
}

void ClearMarkedPixels(QImage& picture) {
    ForEachPixel(picture, [](QRgb p) { return (p & 0x00FFFFFF) == 0x0000007B ? p & 0x00FFFFFF : p; });
}

void CopyPixels(QImage& dst, const QImage& src, int w, int h) {
    MakeArgb32(dst);
    const QImage source = src.format() == QImage::Format_ARGB32 ? src : src.convertToFormat(QImage::Format_ARGB32);
    w = std::min({w, dst.width(), source.width()});
    h = std::min({h, dst.height(), source.height()});
    if (w <= 0 || h <= 0)
        return;
    for (int y = 0; y < h; ++y)
        std::memcpy(dst.scanLine(y), source.constScanLine(y), size_t(w) * sizeof(QRgb));
}

QSize LogoSize(int pixelW, int pixelH, int maxW, int maxH) {
    int w = std::max(pixelW, 0);
    int h = std::max(pixelH, 0);
    // On a card smaller than the 10-unit inset the loop would never end: it
    // stops once nothing is left to shrink.
    while ((w > maxW - 10 || h > maxH - 10) && (w > 0 || h > 0)) {
        w = int(w * 0.8);
        h = int(h * 0.8);
    }
    return {w, h};
}

}  // namespace quillon
