/*
 * Encodes an RGB888 image with TurboJPEG at the given quality with 4:4:4 sampling. The output is
 * then rewritten so that its JFIF APP0 carries the DPI: the encoder's SOI, the segment built here,
 * then the rest of the encoder's stream after its own APP0. The compressor handle and the output
 * buffer are released through unique_ptr deleters.
 */
#include "export/encoders/ImageEncoders.h"

#include <turbojpeg.h>

#include <cstring>
#include <memory>

namespace quillon {

namespace {

struct TjDeleter {
    void operator()(void* handle) const { tjDestroy(handle); }
};
struct TjBufferDeleter {
    void operator()(unsigned char* buffer) const { tjFree(buffer); }
};

// The JFIF APP0 segment with the density in dots per inch.
QByteArray JfifSegment(int dpi) {
    // JFIF density is a 16-bit field, so the DPI is clamped to 1..65535.
    const auto d = quint16(qBound(1, dpi, 65535));
    // Marker FFE0 and length 16, then "JFIF" with its terminator, version 1.01, units 1 (dots per
    // inch), X and Y density big-endian, and no thumbnail.
    const char bytes[] = {'\xFF', '\xE0', 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 1,
                          char(d >> 8), char(d & 0xFF), char(d >> 8), char(d & 0xFF), 0, 0};
    return QByteArray(bytes, sizeof bytes);
}

}  // namespace

// Baseline JPEG without chroma subsampling (4:4:4).
bool EncodeJpeg(const QImage& rgb, int dpi, int quality, QIODevice& out) {
    if (rgb.format() != QImage::Format_RGB888)
        return false;
    std::unique_ptr<void, TjDeleter> handle(tjInitCompress());
    if (!handle)
        return false;
    unsigned char* raw = nullptr;
    unsigned long size = 0;
    const int rc = tjCompress2(handle.get(), rgb.constBits(), rgb.width(), int(rgb.bytesPerLine()),
                               rgb.height(), TJPF_RGB, &raw, &size, TJSAMP_444, quality, 0);
    // Taken over before the result check, so the buffer is freed on a failed compression too.
    std::unique_ptr<unsigned char, TjBufferDeleter> buffer(raw);
    if (rc != 0 || size < 4)
        return false;

    // Replace the encoder's JFIF segment (density 1:1, no units) with ours.
    const QByteArray jfif = JfifSegment(dpi);
    unsigned long skip = 2;  // SOI
    // size >= 20 keeps the reads of the length bytes and the identifier inside the buffer.
    const bool hasJfif = size >= 20 && raw[2] == 0xFF && raw[3] == 0xE0 &&
                         std::memcmp(raw + 6, "JFIF", 5) == 0;
    if (hasJfif)
        skip += 2 + ((unsigned long)raw[4] << 8 | raw[5]);
    if (skip > size)
        return false;
    return out.write(reinterpret_cast<const char*>(raw), 2) == 2 &&
           out.write(jfif) == jfif.size() &&
           out.write(reinterpret_cast<const char*>(raw + skip), qint64(size - skip)) ==
               qint64(size - skip);
}

}  // namespace quillon
