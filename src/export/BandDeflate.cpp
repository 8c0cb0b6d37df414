#include "export/BandDeflate.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <QThread>

#include "core/PoolThread.h"
#include "export/BandPlan.h"
#include "export/DeflateJoin.h"

namespace quillon {

namespace {

constexpr qsizetype kMaxRowBytes = qsizetype(1) << 25;
constexpr qint64 kMinBandBytes = 256 * 1024;
constexpr int kPrintBatchRows = 64;  // rows printed at a time by one thread

struct Band {
    PlannedBand plan;
    QByteArray deflated;
    uLong adler = 1;
    qint64 length = 0;
    bool copied = false;  // the same rows as plan.copyOf: its deflated bytes are used again
    bool ok = false;
};

struct CompressorDeleter {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};
using Compressor = std::unique_ptr<libdeflate_compressor, CompressorDeleter>;

// What one thread keeps from band to band.
struct Worker {
    Worker(const BandDeflateOptions& options, RowReader reader)
        : levels{std::clamp(options.level, 0, 12), std::clamp(options.flatLevel, 0, 12)}, read(std::move(reader)) {}

    // Compressors are made on first use: each holds a few megabytes of tables.
    libdeflate_compressor* CompressorFor(bool flat) {
        if (!compressors[flat]) compressors[flat].reset(libdeflate_alloc_compressor(levels[flat]));
        return compressors[flat].get();
    }

    int levels[2];
    Compressor compressors[2];
    RowReader read;
    std::vector<unsigned char> rows;
    std::vector<unsigned char> scratch = std::vector<unsigned char>(size_t(1) << 18);
};

void Compress(Band& band, Worker& worker, bool last) {
    const std::vector<unsigned char>& rows = worker.rows;
    const size_t size = rows.size();
    // Flat colour is mostly zero bytes after PNG filtering.
    const bool flat = size_t(std::count(rows.begin(), rows.end(), 0)) * 2 > size;
    libdeflate_compressor* compressor = worker.CompressorFor(flat);
    if (!compressor) return;
    band.adler = libdeflate_adler32(1, rows.data(), size);
    band.length = qint64(size);
    band.deflated.resize(qsizetype(libdeflate_deflate_compress_bound(compressor, size)) + 8);
    const size_t written =
        libdeflate_deflate_compress(compressor, rows.data(), size, band.deflated.data(), size_t(band.deflated.size()));
    if (written == 0) return;
    band.deflated.resize(qsizetype(written));
    band.ok = last || OpenFinalBlock(band.deflated, band.length, worker.scratch);
}

// Deflates a band, or finds that it holds the same rows as the band it was planned to copy.
void DeflateBand(Band& band, const Band* original, const RowIdentity& identity, qsizetype rowBytes, Worker& worker,
                 bool last) {
    const int first = band.plan.firstRow, count = band.plan.endRow - band.plan.firstRow;
    if (original && identity.same(original->plan.firstRow, first, count)) {
        band.copied = band.ok = true;
        return;
    }
    worker.rows.resize(size_t(rowBytes) * size_t(count));
    if (worker.read(first, count, worker.rows.data())) Compress(band, worker, last);
}

QByteArray BigEndian32(uLong value) {
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

}  // namespace

quint64 RowPrint(const unsigned char* row, size_t size) {
    return quint64(libdeflate_crc32(0, row, size)) << 32 | libdeflate_adler32(1, row, size);
}

std::optional<std::vector<QByteArray>> DeflateRowBands(int rowCount, qsizetype rowBytes,
                                                       const std::function<RowReader()>& makeReader,
                                                       const RowIdentity& identity,
                                                       const BandDeflateOptions& options) {
    if (rowCount <= 0 || rowBytes <= 0 || rowBytes > kMaxRowBytes) return std::nullopt;
    const int threads =
        options.threads > 0 ? options.threads : std::max(1, QThread::idealThreadCount());

    // The rows' prints, then the bands they suggest.
    std::vector<quint64> prints(size_t(rowCount), 0);
    std::atomic<int> nextBatch{0};
    RunOnPoolThreads(threads, [&](int) {
        for (int first; (first = nextBatch.fetch_add(kPrintBatchRows)) < rowCount;)
            for (int y = first; y < std::min(rowCount, first + kPrintBatchRows); ++y) prints[size_t(y)] = identity.print(y);
    });
    // A picture smaller than a band a thread is still shared out, in bands of at least kMinBandBytes.
    const qint64 total = qint64(rowCount) * rowBytes;
    const qint64 bandBytes = std::min(options.bandBytes, std::max(kMinBandBytes, total / threads + 1));
    const std::vector<PlannedBand> plans = PlanBands(prints, rowBytes, bandBytes);
    std::vector<Band> bands(plans.size());
    for (size_t i = 0; i < plans.size(); ++i) bands[i].plan = plans[i];

    std::atomic<size_t> nextBand{0};
    std::atomic<bool> failed{false};
    RunOnPoolThreads(std::min<int>(threads, int(bands.size())), [&](int) {
        Worker worker(options, makeReader());
        for (size_t i; !failed && (i = nextBand++) < bands.size();) {
            const int copyOf = bands[i].plan.copyOf;
            DeflateBand(bands[i], copyOf >= 0 ? &bands[size_t(copyOf)] : nullptr, identity, rowBytes, worker,
                        i + 1 == bands.size());
            if (!bands[i].ok) failed = true;
        }
    });
    if (failed) return std::nullopt;

    std::vector<QByteArray> parts;
    parts.reserve(bands.size() + 2);
    parts.push_back(QByteArray("\x78\x9C", 2));  // 32K window; the level hint is informative only
    uLong adler = 1;
    for (Band& band : bands) {
        if (band.copied) {
            const Band& original = bands[size_t(band.plan.copyOf)];
            band.deflated = original.deflated;  // shared, not copied
            band.adler = original.adler;
            band.length = original.length;
        }
        adler = adler32_combine(adler, band.adler, z_off_t(band.length));
        parts.push_back(band.deflated);
    }
    parts.push_back(BigEndian32(adler));
    return parts;
}

}  // namespace quillon
