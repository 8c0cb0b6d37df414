#include "elements/PictureOps.h"

namespace quillon {

QImage ApplyColourKey(const QImage& decoded, bool* hadTransparency) {
    QImage out = decoded.convertToFormat(QImage::Format_ARGB32);
    out.detach();
    bool transparent = false;
    constexpr QRgb kKey = 0x00FDFEFF;  // RGB 253, 254, 255
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                transparent = true;
            if ((row[x] & 0x00FFFFFF) == kKey)
                row[x] = 0x00FFFFFF;
        }
    }
    if (hadTransparency)
        *hadTransparency = transparent;
    return out;
}

}  // namespace quillon
