#pragma once
#include <QRgb>

#include <cstdint>

// Design files, the settings and metafiles keep colours as 0x00BBGGRR (red in the
// low byte, no alpha); in memory a colour is 0xAARRGGBB.
namespace quillon {

// 0x00BBGGRR to an opaque 0xFFRRGGBB; the top byte is ignored.
constexpr QRgb ColorFromColorRef(uint32_t colorRef) {
    return 0xFF000000u | ((colorRef & 0xFFu) << 16) | (colorRef & 0xFF00u) | ((colorRef >> 16) & 0xFFu);
}

// 0xAARRGGBB to 0x00BBGGRR; the alpha is dropped.
constexpr uint32_t ColorRefFromColor(QRgb color) {
    return ((color >> 16) & 0xFFu) | (color & 0xFF00u) | ((color & 0xFFu) << 16);
}

}  // namespace quillon
