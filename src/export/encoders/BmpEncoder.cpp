/*
 * Writes an RGB888 image as an uncompressed 24-bit BMP. Put lays out the 14-byte file header and
 * the 40-byte info header in little-endian order. Pixel rows then go out from bottom to top, each
 * converted from RGB to BGR and padded to a 4-byte stride, in batches of about 1 MiB.
 */
#include "export/encoders/ImageEncoders.h"

#include <QtEndian>

#include <array>
#include <cstring>
#include <vector>

namespace quillon {

namespace {

// Stores value little-endian at p and moves p past it, so successive calls fill the header fields
// in order.
template <typename T>
void Put(uchar*& p, T value) {
    qToLittleEndian(value, p);
    p += sizeof(T);
}

}  // namespace

// 24-bit bottom-up BMP with BITMAPINFOHEADER; resolution in pixels per metre.
bool EncodeBmp(const QImage& rgb, int dpi, QIODevice& out) {
    constexpr quint32 kHeaderSize = 14 + 40;
    // Each row is rounded up to a multiple of 4 bytes. For example, width 101 gives 303 bytes,
    // which becomes a stride of 304.
    const quint64 stride = (quint64(rgb.width()) * 3 + 3) & ~quint64(3);
    const quint64 imageSize = stride * quint64(rgb.height());
    // The file size field is 32 bits, so an image whose headers plus pixels exceed it is refused
    // before anything is written.
    if (rgb.format() != QImage::Format_RGB888 || imageSize + kHeaderSize > 0xFFFFFFFFu)
        return false;
    // Rounded to the nearest whole number: 300 dpi gives 300 / 0.0254 = 11811.02, stored as 11811.
    const auto pixelsPerMetre = qint32(dpi / 0.0254 + 0.5);

    std::array<uchar, kHeaderSize> header{};
    uchar* p = header.data();
    Put<quint16>(p, 0x4D42);  // "BM"
    Put<quint32>(p, quint32(kHeaderSize + imageSize));
    Put<quint32>(p, 0);
    Put<quint32>(p, kHeaderSize);
    Put<quint32>(p, 40);
    Put<qint32>(p, rgb.width());
    Put<qint32>(p, rgb.height());
    Put<quint16>(p, 1);
    Put<quint16>(p, 24);
    Put<quint32>(p, 0);  // BI_RGB
    Put<quint32>(p, quint32(imageSize));
    Put<qint32>(p, pixelsPerMetre);
    Put<qint32>(p, pixelsPerMetre);
    Put<quint32>(p, 0);
    Put<quint32>(p, 0);
    if (out.write(reinterpret_cast<const char*>(header.data()), kHeaderSize) != kHeaderSize)
        return false;

    // Rows go out in batches to keep writes large.
    const int rowsPerBatch = std::max<int>(1, int((1 << 20) / stride));
    // Zero-filled once; each row writes only its width x 3 bytes, so the padding bytes stay zero
    // in every batch.
    std::vector<uchar> batch(stride * rowsPerBatch, 0);
    const size_t rowBytes = size_t(rgb.width()) * 3;
    for (int y = rgb.height() - 1; y >= 0;) {
        uchar* dst = batch.data();
        int rows = 0;
        for (; rows < rowsPerBatch && y >= 0; ++rows, --y, dst += stride) {
            const uchar* src = rgb.constScanLine(y);
            for (size_t i = 0; i < rowBytes; i += 3) {  // RGB to BGR
                dst[i] = src[i + 2];
                dst[i + 1] = src[i + 1];
                dst[i + 2] = src[i];
            }
        }
        // The last batch may hold fewer rows than rowsPerBatch, so only the rows filled are
        // written.
        const qint64 bytes = qint64(stride) * rows;
        if (out.write(reinterpret_cast<const char*>(batch.data()), bytes) != bytes)
            return false;
    }
    return true;
}

}  // namespace quillon
