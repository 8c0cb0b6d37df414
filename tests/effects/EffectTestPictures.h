#pragma once
#include <QImage>
#include <QRandomGenerator>

// Small pictures for the effect tests.
namespace quillon::test {

inline QImage Filled(int w, int h, QRgb colour) {
    QImage picture(w, h, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

// Random colours and alphas, with some fully transparent pixels; the same
// for the same seed.
inline QImage Noise(int w, int h, quint32 seed = 1) {
    QRandomGenerator random(seed);
    QImage picture(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const quint32 v = random.generate();
            const int alpha = (v >> 24) < 32 ? 0 : int(v >> 24);
            picture.setPixel(x, y, (v & 0x00FFFFFFu) | (quint32(alpha) << 24));
        }
    }
    return picture;
}

// The alpha bytes of a picture in row order.
inline QByteArray Alphas(const QImage& picture) {
    QByteArray out;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) out.append(char(qAlpha(picture.pixel(x, y))));
    return out;
}

}  // namespace quillon::test
