#include "export/encoders/ImageEncoders.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

// PNG writer that deflates bands of rows on several threads. Each band is a
// raw deflate stream ending on a byte boundary (sync flush), primed with the
// previous band's last 32 KiB as dictionary, so the concatenated bands form one
// valid zlib stream; the Adler-32 checks of the bands are combined.
namespace quillon {

namespace {

constexpr int kLevel = Z_DEFAULT_COMPRESSION;
constexpr int kWindow = 32768;
constexpr qint64 kBandBytes = 1 << 21;  // uncompressed bytes per band

struct Band {
    int firstRow = 0;
    int endRow = 0;
    std::vector<uchar> deflated;
    uLong adler = 1;
    uLong length = 0;
    bool ok = false;
};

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

bool Drain(z_stream& zs, std::vector<uchar>& out, int flush) {
    for (;;) {
        const size_t used = out.size() - zs.avail_out;
        if (zs.avail_out == 0) {
            out.resize(std::max<size_t>(out.size() * 2, 1 << 16));
            zs.next_out = out.data() + used;
            zs.avail_out = uInt(out.size() - used);
        }
        const int rc = deflate(&zs, flush);
        if (rc == Z_STREAM_ERROR)
            return false;
        if (flush == Z_FINISH ? rc == Z_STREAM_END : zs.avail_out != 0)
            return true;
    }
}

void DeflateBand(Band& band, const QImage& image, int bpp, bool last) {
    RowFilter filter(image, bpp);
    const qsizetype rowSize = filter.FilteredSize();
    z_stream zs{};
    if (deflateInit2(&zs, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    std::vector<uchar> row(rowSize);
    if (band.firstRow > 0) {
        const int dictRows = int(std::min<qsizetype>(band.firstRow, (kWindow + rowSize - 1) / rowSize));
        std::vector<uchar> dict(rowSize * dictRows);
        for (int i = 0; i < dictRows; ++i)
            filter.Filter(band.firstRow - dictRows + i, dict.data() + i * rowSize);
        const size_t dictSize = std::min<size_t>(dict.size(), kWindow);
        deflateSetDictionary(&zs, dict.data() + dict.size() - dictSize, uInt(dictSize));
    }
    band.deflated.resize(size_t(rowSize) * (band.endRow - band.firstRow) / 8 + 1024);
    zs.next_out = band.deflated.data();
    zs.avail_out = uInt(band.deflated.size());
    bool ok = true;
    for (int y = band.firstRow; y < band.endRow && ok; ++y) {
        filter.Filter(y, row.data());
        band.adler = adler32(band.adler, row.data(), uInt(rowSize));
        band.length += uLong(rowSize);
        zs.next_in = row.data();
        zs.avail_in = uInt(rowSize);
        while (zs.avail_in > 0 && ok)
            ok = Drain(zs, band.deflated, Z_NO_FLUSH);
    }
    ok = ok && Drain(zs, band.deflated, last ? Z_FINISH : Z_SYNC_FLUSH);
    band.deflated.resize(band.deflated.size() - zs.avail_out);
    deflateEnd(&zs);
    band.ok = ok;
}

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
    const qint64 rowSize = qint64(image.width()) * bpp + 1;

    std::vector<Band> bands;
    const int rowsPerBand = int(std::max<qint64>(1, kBandBytes / rowSize));
    for (int y = 0; y < image.height(); y += rowsPerBand)
        bands.push_back(Band{y, std::min(image.height(), y + rowsPerBand), {}, 1, 0, false});

    if (threads <= 0)
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::min<int>(threads, int(bands.size()));
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < bands.size();)
            DeflateBand(bands[i], image, bpp, i + 1 == bands.size());
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();

    uLong adler = 1;
    for (const Band& band : bands) {
        if (!band.ok)
            return false;
        adler = adler32_combine(adler, band.adler, z_off_t(band.length));
    }

    static const char kSignature[] = "\x89PNG\r\n\x1A\n";
    QByteArray header = BigEndian32(quint32(image.width()), quint32(image.height()), 2);
    header.append(char(8)).append(char(alpha ? 6 : 2)).append(3, '\0');
    const auto pixelsPerMetre = quint32(dpi / 0.0254 + 0.5);
    QByteArray phys = BigEndian32(pixelsPerMetre, pixelsPerMetre, 2);
    phys.append(char(1));  // unit: metre
    const char zlibHeader[] = {'\x78', '\x9C'};
    const QByteArray zlibTrailer = BigEndian32(quint32(adler));

    bool ok = out.write(kSignature, 8) == 8 && WriteChunk(out, "IHDR", {header}) &&
              WriteChunk(out, "pHYs", {phys});
    for (size_t i = 0; i < bands.size() && ok; ++i) {
        const QByteArrayView data(bands[i].deflated.data(), qsizetype(bands[i].deflated.size()));
        const QByteArrayView prefix = i == 0 ? QByteArrayView(zlibHeader, 2) : QByteArrayView();
        const QByteArrayView suffix = i + 1 == bands.size() ? QByteArrayView(zlibTrailer) : QByteArrayView();
        ok = WriteChunk(out, "IDAT", {prefix, data, suffix});
    }
    return ok && WriteChunk(out, "IEND", {});
}

}  // namespace quillon
