#include "export/BandDeflate.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace quillon {

namespace {

constexpr qsizetype kWindow = 32768;
// Rows are read in batches of about this size, small enough to stay in the cache
// between reading, checksumming and deflating them.
constexpr qsizetype kBatchBytes = 64 * 1024;

struct Band {
    int firstRow = 0;
    int endRow = 0;
    QByteArray deflated;
    uLong adler = 1;
    uLong length = 0;
    bool ok = false;
};

bool Drain(z_stream& zs, QByteArray& out, int flush) {
    for (;;) {
        const qsizetype used = out.size() - qsizetype(zs.avail_out);
        if (zs.avail_out == 0) {
            out.resize(std::max<qsizetype>(out.size() * 2, 1 << 16));
            zs.next_out = reinterpret_cast<Bytef*>(out.data()) + used;
            zs.avail_out = uInt(out.size() - used);
        }
        const int rc = deflate(&zs, flush);
        if (rc == Z_STREAM_ERROR) return false;
        if (flush == Z_FINISH ? rc == Z_STREAM_END : zs.avail_out != 0) return true;
    }
}

void DeflateBand(Band& band, qsizetype rowBytes, int level, const RowReader& read, bool last) {
    z_stream zs{};
    if (deflateInit2(&zs, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    bool ok = true;
    if (band.firstRow > 0) {
        const int dictRows = int(std::min<qsizetype>(band.firstRow, (kWindow + rowBytes - 1) / rowBytes));
        std::vector<unsigned char> dict(size_t(rowBytes) * size_t(dictRows));
        ok = read(band.firstRow - dictRows, dictRows, dict.data());
        const size_t dictSize = std::min<size_t>(dict.size(), kWindow);
        if (ok) deflateSetDictionary(&zs, dict.data() + dict.size() - dictSize, uInt(dictSize));
    }
    band.deflated.resize(qsizetype(rowBytes) * (band.endRow - band.firstRow) / 8 + 1024);
    zs.next_out = reinterpret_cast<Bytef*>(band.deflated.data());
    zs.avail_out = uInt(band.deflated.size());
    const int rowsPerRead = int(std::max<qsizetype>(1, kBatchBytes / rowBytes));
    std::vector<unsigned char> rows(size_t(rowBytes) * size_t(rowsPerRead));
    for (int y = band.firstRow; y < band.endRow && ok; y += rowsPerRead) {
        const int count = std::min(rowsPerRead, band.endRow - y);
        const uInt size = uInt(rowBytes * count);
        ok = read(y, count, rows.data());
        if (!ok) break;
        band.adler = adler32(band.adler, rows.data(), size);
        band.length += size;
        zs.next_in = rows.data();
        zs.avail_in = size;
        while (zs.avail_in > 0 && ok) ok = Drain(zs, band.deflated, Z_NO_FLUSH);
    }
    ok = ok && Drain(zs, band.deflated, last ? Z_FINISH : Z_SYNC_FLUSH);
    band.deflated.resize(band.deflated.size() - qsizetype(zs.avail_out));
    deflateEnd(&zs);
    band.ok = ok;
}

QByteArray BigEndian32(uLong value) {
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

}  // namespace

std::optional<std::vector<QByteArray>> DeflateRowBands(int rowCount, qsizetype rowBytes,
                                                       const std::function<RowReader()>& makeReader,
                                                       const BandDeflateOptions& options) {
    if (rowCount <= 0 || rowBytes <= 0 || rowBytes > kWindow * 1024) return std::nullopt;
    std::vector<Band> bands;
    const int rowsPerBand = int(std::clamp<qint64>(options.bandBytes / rowBytes, 1, rowCount));
    for (int y = 0; y < rowCount; y += rowsPerBand)
        bands.push_back(Band{y, std::min(rowCount, y + rowsPerBand), {}, 1, 0, false});

    int threads = options.threads > 0 ? options.threads : int(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::min<int>(threads, int(bands.size()));
    std::atomic<size_t> next{0};
    auto work = [&] {
        const RowReader read = makeReader();
        for (size_t i; (i = next++) < bands.size();)
            DeflateBand(bands[i], rowBytes, options.level, read, i + 1 == bands.size());
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();

    std::vector<QByteArray> parts;
    parts.reserve(bands.size() + 2);
    parts.push_back(QByteArray("\x78\x9C", 2));  // 32K window; the level hint is informative only
    uLong adler = 1;
    for (Band& band : bands) {
        if (!band.ok) return std::nullopt;
        adler = adler32_combine(adler, band.adler, z_off_t(band.length));
        parts.push_back(std::move(band.deflated));
    }
    parts.push_back(BigEndian32(adler));
    return parts;
}

}  // namespace quillon
