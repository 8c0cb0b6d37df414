#include "effects/EdgeEffects.h"

#include <algorithm>
#include <vector>

#include "elements/PixelRows.h"

namespace quillon {
namespace {

using pixels::Clamp255;
using pixels::Row;
using pixels::WithRgb;

// c + trunc(t * (k - c) / n) for one channel, the quotient in floating point; c itself for an
// empty band (n = 0), where t is 0 too.
int Blend(int c, int k, int t, int n) {
    return n > 0 ? Clamp255(c + static_cast<int>(double(t * (k - c)) / n)) : c;
}

// The blend of every channel value for each weight t = 0 ... n of a band.
class FadeTables {
public:
    FadeTables(QRgb back, int n) : m_values(static_cast<size_t>(n + 1) * 768) {
        const int k[3] = {qRed(back), qGreen(back), qBlue(back)};
        for (int t = 0; t <= n; ++t) {
            for (int channel = 0; channel < 3; ++channel) {
                for (int c = 0; c < 256; ++c)
                    m_values[(t * 3 + channel) * 256 + c] = static_cast<uint8_t>(Blend(c, k[channel], t, n));
            }
        }
    }
    QRgb Apply(QRgb p, int t) const {
        const uint8_t* table = m_values.data() + t * 768;
        return WithRgb(p, table[qRed(p)], table[256 + qGreen(p)], table[512 + qBlue(p)]);
    }

private:
    std::vector<uint8_t> m_values;
};

// Adds delta to red, green and blue, limited to 0 ... 255.
QRgb Shift(QRgb p, int delta) {
    return WithRgb(p, Clamp255(qRed(p) + delta), Clamp255(qGreen(p) + delta), Clamp255(qBlue(p) + delta));
}

// percent * length / 100 without overflow for very wide pictures.
int PercentOf(int percent, int length) { return static_cast<int>(int64_t(percent) * length / 100); }

}  // namespace

void FadeEdges(QImage& picture, int sizePercent, QRgb back, EdgeSet edges) {
    pixels::MakeArgb32(picture);
    const int w = picture.width();
    const int h = picture.height();
    sizePercent = std::clamp(sizePercent, 0, 100);
    const int nx = PercentOf(sizePercent, w);
    const int ny = PercentOf(sizePercent, h);
    const FadeTables xBlend(back, nx);
    const FadeTables yBlend(back, ny);
    if (edges.right && nx > 0) {
        for (int y = 0; y < h; ++y) {
            QRgb* row = Row(picture, y);
            for (int x = w - nx; x < w; ++x) row[x] = xBlend.Apply(row[x], x - (w - nx));
        }
    }
    if (edges.left && nx > 0) {
        for (int y = 0; y < h; ++y) {
            QRgb* row = Row(picture, y);
            for (int x = 0; x < nx; ++x) row[x] = xBlend.Apply(row[x], nx - x);
        }
    }
    if (edges.bottom && ny > 0) {
        for (int y = h - ny; y < h; ++y) {
            QRgb* row = Row(picture, y);
            for (int x = 0; x < w; ++x) row[x] = yBlend.Apply(row[x], y - (h - ny));
        }
    }
    if (edges.top && ny > 0) {
        for (int y = 0; y < ny; ++y) {
            QRgb* row = Row(picture, y);
            for (int x = 0; x < w; ++x) row[x] = yBlend.Apply(row[x], ny - y);
        }
    }
}

void BevelEdges(QImage& picture, int sizePercent) {
    pixels::MakeArgb32(picture);
    const int w = picture.width();
    const int h = picture.height();
    const int a = PercentOf(std::clamp(sizePercent, 0, 100), std::min(w, h));
    if (a <= 0) return;
    const double q = 128.0 / a;
    // shade[i] = trunc(q * i) for i = 0 ... a
    std::vector<int> shade(a + 1);
    for (int i = 0; i <= a; ++i) shade[i] = static_cast<int>(q * i);
    // Offset of the slanted band end in row y.
    auto slant = [&](int y) { return y > h - a ? y + a - h : std::max(a - y, 0); };

    for (int y = 0; y < h; ++y) {  // right, darkened
        QRgb* row = Row(picture, y);
        for (int x = std::max(w - a + slant(y), 0); x < w; ++x) row[x] = Shift(row[x], -shade[x - (w - a)]);
    }
    for (int y = std::max(h - a, 0); y < h; ++y) {  // bottom, darkened
        QRgb* row = Row(picture, y);
        for (int x = std::max(h - y, 0); x < std::min(w - (h - y), w); ++x)
            row[x] = Shift(row[x], -shade[y - (h - a)]);
    }
    for (int y = 0; y < h; ++y) {  // left, lightened
        QRgb* row = Row(picture, y);
        for (int x = 0; x < std::min(a - slant(y), w); ++x) row[x] = Shift(row[x], shade[a - x]);
    }
    for (int y = 0; y < std::min(a, h); ++y) {  // top, lightened
        QRgb* row = Row(picture, y);
        for (int x = y; x < w - y; ++x) row[x] = Shift(row[x], shade[a - y]);
    }
}

}  // namespace quillon
