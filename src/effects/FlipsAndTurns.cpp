/*
 * Mirrors and quarter-turns pictures as 32-bit ARGB pixels. The two flips convert the picture in
 * place and then either reverse each row or swap rows from the outside in. The turns read an
 * ARGB32 copy and return a new image with width and height exchanged, leaving the source
 * untouched. Both turn directions share one tiled copy loop and differ only in where each source
 * pixel lands.
 */
#include "effects/FlipsAndTurns.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "elements/PixelRows.h"

namespace quillon {
namespace {

using pixels::Row;

// Source pixel (x, y) goes to (H - 1 - y, x) when turning right and to
// (y, W - 1 - x) when turning left. Works in tiles to stay in the cache.
QImage Turn(const QImage& source, bool clockwise) {
    // Converting first lets the loop read every pixel as one QRgb, whatever the source format was.
    QImage src = source.convertToFormat(QImage::Format_ARGB32);
    const int w = src.width();
    const int h = src.height();
    QImage dst(h, w, QImage::Format_ARGB32);
    // A null destination for a non-null source means the allocation failed; an empty source gives
    // an empty destination, which is not an error.
    if (dst.isNull() && !src.isNull()) throw std::bad_alloc();
    uchar* out = dst.bits();
    const qsizetype stride = dst.bytesPerLine();
    // Writes use the destination's own stride, because the turned rows are h pixels wide. Example:
    // a picture with w=3 and h=2 turned right sends (0,0) to (1,0) and (2,1) to (0,2).
    auto dstPixel = [&](int x, int y) -> QRgb& { return reinterpret_cast<QRgb*>(out + y * stride)[x]; };
    constexpr int kTile = 64;
    for (int ty = 0; ty < h; ty += kTile) {
        for (int tx = 0; tx < w; tx += kTile) {
            for (int y = ty; y < std::min(ty + kTile, h); ++y) {
                const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
                for (int x = tx; x < std::min(tx + kTile, w); ++x) {
                    if (clockwise)
                        dstPixel(h - 1 - y, x) = in[x];
                    else
                        dstPixel(y, w - 1 - x) = in[x];
                }
            }
        }
    }
    return dst;
}

}  // namespace

void FlipHorizontal(QImage& picture) {
    pixels::MakeArgb32(picture);
    for (int y = 0; y < picture.height(); ++y) {
        QRgb* row = Row(picture, y);
        std::reverse(row, row + picture.width());
    }
}

void FlipVertical(QImage& picture) {
    pixels::MakeArgb32(picture);
    // Stops before the middle row, which stays in place when the height is odd; a height of 0 or 1
    // swaps nothing.
    for (int top = 0, bottom = picture.height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(Row(picture, top), Row(picture, top) + picture.width(), Row(picture, bottom));
}

QImage TurnRight(const QImage& picture) { return Turn(picture, true); }
QImage TurnLeft(const QImage& picture) { return Turn(picture, false); }

}  // namespace quillon
