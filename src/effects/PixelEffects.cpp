#include "effects/PixelEffects.h"

#include <algorithm>

#include "elements/PixelRows.h"

namespace quillon {
namespace {

using pixels::Clamp255;
using pixels::ForEachPixel;
using pixels::Row;
using pixels::WithRgb;

// trunc(clamp(v)) for a real value.
uint8_t ClampTrunc(double v) { return v <= 0.0 ? 0 : (v >= 255.0 ? 255 : static_cast<uint8_t>(v)); }

// The luminance of grey and black and white, computed exactly as
// ((0.3 R + 0.59 G) + 0.11 B) in double precision: the products come from
// tables, which gives the same doubles as multiplying per pixel.
struct LumaTables {
    double red[256], green[256], blue[256];
    LumaTables() {
        for (int i = 0; i < 256; ++i) {
            red[i] = 0.3 * i;
            green[i] = 0.59 * i;
            blue[i] = 0.11 * i;
        }
    }
    int Luma(QRgb p) const { return ClampTrunc(red[qRed(p)] + green[qGreen(p)] + blue[qBlue(p)]); }
};

const LumaTables& Luma() {
    static const LumaTables tables;
    return tables;
}

}  // namespace

LookupTable BrightnessTable(int value) {
    const double f = value <= 0 ? (value + 255) / 255.0 : 255.0 / (255 - value);
    LookupTable t;
    for (int i = 0; i < 256; ++i) t[i] = ClampTrunc(f * i);
    return t;
}

LookupTable ContrastTable(int value) {
    const double f = value <= 0 ? (value + 128) / 128.0 : 128.0 / (128 - value);
    LookupTable t;
    for (int i = 0; i < 256; ++i) t[i] = ClampTrunc(f * i - value);
    return t;
}

LookupTable InvertTable() {
    LookupTable t;
    for (int i = 0; i < 256; ++i) t[i] = static_cast<uint8_t>(255 - i);
    return t;
}

LookupTable SolarizeTable(int threshold) {
    LookupTable t;
    for (int i = 0; i < 256; ++i) t[i] = static_cast<uint8_t>(i > threshold ? 255 - i : i);
    return t;
}

void ApplyLookupTables(QImage& picture, const LookupTable& red, const LookupTable& green,
                       const LookupTable& blue) {
    ForEachPixel(picture, [&](QRgb p) { return WithRgb(p, red[qRed(p)], green[qGreen(p)], blue[qBlue(p)]); });
}

void ApplyLookupTable(QImage& picture, const LookupTable& table) {
    ApplyLookupTables(picture, table, table, table);
}

void ConvertToGrey(QImage& picture) {
    const LumaTables& luma = Luma();
    ForEachPixel(picture, [&](QRgb p) {
        if (qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) return p;
        const int v = luma.Luma(p);
        return WithRgb(p, v, v, v);
    });
}

void MakeBlackAndWhite(QImage& picture, int threshold) {
    const LumaTables& luma = Luma();
    ForEachPixel(picture,
                 [&](QRgb p) { return luma.Luma(p) <= threshold ? (p & 0xFF000000u) : (p | 0x00FFFFFFu); });
}

// Works in place, row by row: the neighbour lies right of and below the pixel,
// so it is always read before it is changed, as if read from a copy.
void Emboss(QImage& picture, int depth) {
    pixels::MakeArgb32(picture);
    const int width = picture.width();
    const int height = picture.height();
    const int a = std::max(depth, 0);
    auto relief = [](QRgb p, QRgb n) {
        const int sum = qRed(p) - qRed(n) + qGreen(p) - qGreen(n) + qBlue(p) - qBlue(n) + 384;
        const int v = Clamp255(sum / 3);
        return WithRgb(p, v, v, v);
    };
    for (int y = 0; y < height; ++y) {
        QRgb* row = Row(picture, y);
        const QRgb* below = Row(picture, std::min(y + a, height - 1));
        const int inner = std::max(width - a, 0);  // columns whose neighbour is not clamped
        for (int x = 0; x < inner; ++x) row[x] = relief(row[x], below[x + a]);
        for (int x = inner; x < width; ++x) row[x] = relief(row[x], below[width - 1]);
    }
}

}  // namespace quillon
