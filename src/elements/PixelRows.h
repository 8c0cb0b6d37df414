#pragma once
#include <QImage>

// Row access shared by the picture operations and effects. Pictures are 32-bit straight
// ARGB; a picture in another format is converted first.
namespace quillon::pixels {

inline void MakeArgb32(QImage& picture) {
    if (picture.format() != QImage::Format_ARGB32) picture.convertTo(QImage::Format_ARGB32);
}

inline QRgb* Row(QImage& picture, int y) { return reinterpret_cast<QRgb*>(picture.scanLine(y)); }

inline int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

inline QRgb WithRgb(QRgb pixel, int red, int green, int blue) {
    return (pixel & 0xFF000000u) | (QRgb(red) << 16) | (QRgb(green) << 8) | QRgb(blue);
}

// Replaces every pixel p by fn(p), row by row.
template <typename PixelFn>
void ForEachPixel(QImage& picture, PixelFn fn) {
    MakeArgb32(picture);
    const int width = picture.width();
    const int height = picture.height();
    for (int y = 0; y < height; ++y) {
        QRgb* row = Row(picture, y);
        for (int x = 0; x < width; ++x) row[x] = fn(row[x]);
    }
}

}  // namespace quillon::pixels
