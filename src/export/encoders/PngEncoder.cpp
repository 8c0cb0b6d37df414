/*
 * Writes an RGB888 or RGBA8888 image as a PNG. PngRows supplies the filtered rows, and
 * DeflateRowBands compresses them into parts. Then the signature, IHDR, pHYs, one IDAT per band
 * and IEND are written. WriteChunk frames each chunk with its length, type, data and CRC.
 */
#include "export/encoders/ImageEncoders.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <vector>

#include "export/BandDeflate.h"
#include "export/encoders/PngRows.h"

// PNG writer: the filtered rows are deflated in bands on several threads and
// written as one IDAT chunk per band.
namespace quillon {

namespace {

// Sums the parts into one chunk length and runs one CRC over the type and all parts. A chunk can
// thus be assembled from several buffers without joining them.
bool WriteChunk(QIODevice& out, const char* type, std::initializer_list<QByteArrayView> parts) {
    qint64 length = 0;
    for (const QByteArrayView& part : parts)
        length += part.size();
    // PNG chunk lengths may not exceed 2^31 - 1.
    if (length > 0x7FFFFFFF)
        return false;
    uchar head[8];
    qToBigEndian(quint32(length), head);
    std::copy(type, type + 4, head + 4);
    uLong crc = crc32(0, head + 4, 4);
    bool ok = out.write(reinterpret_cast<const char*>(head), 8) == 8;
    for (const QByteArrayView& part : parts) {
        if (part.isEmpty())
            continue;  // crc32 of a null buffer would restart the checksum
        crc = crc32_z(crc, reinterpret_cast<const Bytef*>(part.data()), size_t(part.size()));
        ok = ok && out.write(part.data(), part.size()) == part.size();
    }
    uchar tail[4];
    qToBigEndian(quint32(crc), tail);
    return ok && out.write(reinterpret_cast<const char*>(tail), 4) == 4;
}

// Packs one or two 32-bit values big-endian; count 2 gives 8 bytes.
QByteArray BigEndian32(quint32 a, quint32 b = 0, int count = 1) {
    QByteArray bytes(4 * count, '\0');
    qToBigEndian(a, bytes.data());
    if (count > 1)
        qToBigEndian(b, bytes.data() + 4);
    return bytes;
}

}  // namespace

bool EncodePng(const QImage& image, int dpi, QIODevice& out, int threads) {
    const bool alpha = image.format() == QImage::Format_RGBA8888;
    if ((!alpha && image.format() != QImage::Format_RGB888) || image.isNull())
        return false;
    const PngRows rows(image);
    const auto stream = DeflateRowBands(image.height(), rows.FilteredRowBytes(), [&rows] { return rows.Reader(); },
                                        rows.Identity(), {.threads = threads});
    if (!stream) return false;
    const std::vector<QByteArray>& parts = *stream;

    static const char kSignature[] = "\x89PNG\r\n\x1A\n";
    // IHDR: width and height, bit depth 8, colour type 6 (RGBA) or 2 (RGB), then zero for
    // compression, filter and interlace.
    QByteArray header = BigEndian32(quint32(image.width()), quint32(image.height()), 2);
    header.append(char(8)).append(char(alpha ? 6 : 2)).append(3, '\0');
    // For example, 300 dpi gives 11811 pixels per metre.
    const auto pixelsPerMetre = quint32(dpi / 0.0254 + 0.5);
    QByteArray phys = BigEndian32(pixelsPerMetre, pixelsPerMetre, 2);
    phys.append(char(1));  // unit: metre

    bool ok = out.write(kSignature, 8) == 8 && WriteChunk(out, "IHDR", {header}) &&
              WriteChunk(out, "pHYs", {phys});
    // The zlib header goes with the first band and the checksum with the last.
    const size_t last = parts.size() - 2;
    for (size_t i = 1; i <= last && ok; ++i) {
        const QByteArrayView prefix = i == 1 ? QByteArrayView(parts.front()) : QByteArrayView();
        const QByteArrayView suffix = i == last ? QByteArrayView(parts.back()) : QByteArrayView();
        ok = WriteChunk(out, "IDAT", {prefix, parts[i], suffix});
    }
    return ok && WriteChunk(out, "IEND", {});
}

}  // namespace quillon
