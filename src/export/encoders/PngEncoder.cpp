#include "export/encoders/ImageEncoders.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <cstdlib>
#include <vector>

#include "export/BandDeflate.h"

// PNG writer: the filtered rows are deflated in bands on several threads and
// written as one IDAT chunk per band.
namespace quillon {

namespace {

class RowFilter {
public:
    RowFilter(const QImage& image, int bytesPerPixel)
        : m_image(image), m_bpp(bytesPerPixel), m_rowBytes(qsizetype(image.width()) * bytesPerPixel),
          m_zeros(m_rowBytes, 0) {}

    qsizetype FilteredSize() const { return m_rowBytes + 1; }

    // Writes row y with its filter byte to out: Sub or Up, whichever leaves
    // the smaller sum of residuals (the usual cheap estimate of compressibility).
    void Filter(int y, uchar* out) const {
        const uchar* row = m_image.constScanLine(y);
        const uchar* prev = y > 0 ? m_image.constScanLine(y - 1) : m_zeros.data();
        unsigned sumSub = 0;
        unsigned sumUp = 0;
        for (qsizetype i = 0; i < m_bpp; ++i) {
            sumSub += Cost(row[i]);
            sumUp += Cost(uchar(row[i] - prev[i]));
        }
        for (qsizetype i = m_bpp; i < m_rowBytes; ++i) {
            sumSub += Cost(uchar(row[i] - row[i - m_bpp]));
            sumUp += Cost(uchar(row[i] - prev[i]));
        }
        uchar* dst = out + 1;
        if (sumUp < sumSub) {
            out[0] = 2;
            for (qsizetype i = 0; i < m_rowBytes; ++i)
                dst[i] = uchar(row[i] - prev[i]);
        } else {
            out[0] = 1;
            for (qsizetype i = 0; i < m_bpp; ++i)
                dst[i] = row[i];
            for (qsizetype i = m_bpp; i < m_rowBytes; ++i)
                dst[i] = uchar(row[i] - row[i - m_bpp]);
        }
    }

private:
    const QImage& m_image;
    int m_bpp;
    qsizetype m_rowBytes;
    std::vector<uchar> m_zeros;

    // |residual| read as a signed byte; small for predictable rows.
    static unsigned Cost(uchar v) { return std::min(v, uchar(-v)); }
};

bool WriteChunk(QIODevice& out, const char* type, std::initializer_list<QByteArrayView> parts) {
    qint64 length = 0;
    for (const QByteArrayView& part : parts)
        length += part.size();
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
    const int bpp = alpha ? 4 : 3;
    const RowFilter filter(image, bpp);
    const auto makeReader = [&filter]() -> RowReader {
        return [&filter](int first, int count, unsigned char* out) {
            for (int i = 0; i < count; ++i) filter.Filter(first + i, out + qsizetype(i) * filter.FilteredSize());
            return true;
        };
    };
    // A filtered row is made from its row and the one above.
    const size_t pixelBytes = size_t(image.width()) * size_t(bpp);
    const RowIdentity identity{
        [&image, pixelBytes](int y) {
            const quint64 row = RowPrint(image.constScanLine(y), pixelBytes);
            return y == 0 ? row : row ^ std::rotl(RowPrint(image.constScanLine(y - 1), pixelBytes), 1);
        },
        [&image, pixelBytes](int a, int b, int count) {
            if (a == 0 || b == 0) return a == b;
            for (int i = -1; i < count; ++i)
                if (std::memcmp(image.constScanLine(a + i), image.constScanLine(b + i), pixelBytes) != 0) return false;
            return true;
        }};
    const auto stream =
        DeflateRowBands(image.height(), filter.FilteredSize(), makeReader, identity, {.threads = threads});
    if (!stream) return false;
    const std::vector<QByteArray>& parts = *stream;

    static const char kSignature[] = "\x89PNG\r\n\x1A\n";
    QByteArray header = BigEndian32(quint32(image.width()), quint32(image.height()), 2);
    header.append(char(8)).append(char(alpha ? 6 : 2)).append(3, '\0');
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
