#include "export/printshop/BleedPicture.h"

#include <algorithm>

namespace quillon {

namespace {
// Index i (which may lie outside 0..n-1) reflected back into the picture, the edge pixel repeated
// as a mirror repeats it.
int Reflect(int i, int n) {
    if (i < 0)
        i = -i - 1;
    if (i >= n)
        i = 2 * n - 1 - i;
    return std::clamp(i, 0, n - 1);
}
}  // namespace

QImage MirrorPadded(const QImage& picture, int padX, int padY) {
    if (picture.isNull())
        return {};
    const int w = picture.width(), h = picture.height();
    padX = std::clamp(padX, 0, w);
    padY = std::clamp(padY, 0, h);
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage padded(w + 2 * padX, h + 2 * padY, QImage::Format_ARGB32);
    if (padded.isNull())
        return {};
    for (int y = 0; y < padded.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(Reflect(y - padY, h)));
        auto* to = reinterpret_cast<QRgb*>(padded.scanLine(y));
        for (int x = 0; x < padded.width(); ++x)
            to[x] = from[Reflect(x - padX, w)];
    }
    return padded;
}

}  // namespace quillon
