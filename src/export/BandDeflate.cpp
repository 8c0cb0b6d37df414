#include "export/BandDeflate.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace quillon {

namespace {

constexpr qsizetype kMaxRowBytes = qsizetype(1) << 25;
constexpr qint64 kMinBandBytes = 256 * 1024;

struct Band {
    int firstRow = 0;
    int endRow = 0;
    QByteArray deflated;
    uLong adler = 1;
    qint64 length = 0;
    bool ok = false;
};

struct CompressorDeleter {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};
using Compressor = std::unique_ptr<libdeflate_compressor, CompressorDeleter>;

// Bit positions in a raw deflate stream; bits count from the low bit of the first byte.
struct StreamBits {
    qint64 lastBlock = 0;  // the header of the final block
    qint64 end = 0;        // just after the final block's end code
};

// Inflates the stream block by block to find where its final block starts and where the
// stream ends. Fails when the stream does not decode to `length` bytes.
std::optional<StreamBits> LocateFinalBlock(const QByteArray& raw, qint64 length, std::vector<unsigned char>& scratch) {
    z_stream zs{};
    if (inflateInit2(&zs, -15) != Z_OK) return std::nullopt;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    zs.avail_in = uInt(raw.size());
    StreamBits bits{0, -1};
    qint64 boundary = 0;  // the header of the block inflate is in
    std::optional<StreamBits> found;
    for (;;) {
        if (zs.avail_out == 0) {
            zs.next_out = scratch.data();
            zs.avail_out = uInt(scratch.size());
        }
        const int rc = inflate(&zs, Z_BLOCK);
        if (rc == Z_STREAM_END) {
            bits.lastBlock = boundary;
            if (bits.end >= 0 && qint64(zs.total_out) == length) found = bits;
            break;
        }
        if (rc != Z_OK && !(rc == Z_BUF_ERROR && zs.avail_out == 0)) break;
        // Stopped just after a block's end code: the next block's header starts here, or the
        // stream ends here after the final block (the padding to the byte is dropped later).
        if (zs.data_type & 128) {
            const qint64 bitPos = qint64(zs.total_in) * 8 - (zs.data_type & 7);
            (zs.data_type & 64 ? bits.end : boundary) = bitPos;
        }
    }
    inflateEnd(&zs);
    return found;
}

// Lets another band follow this one: the final block becomes an ordinary block, and an
// empty stored block (3 zero header bits, padding, LEN 0, NLEN 0xFFFF) ends the band on
// a byte boundary.
void OpenFinalBlock(QByteArray& raw, const StreamBits& bits) {
    auto* bytes = reinterpret_cast<unsigned char*>(raw.data());
    bytes[bits.lastBlock / 8] &= static_cast<unsigned char>(~(1u << (bits.lastBlock % 8)));
    if (bits.end % 8) bytes[bits.end / 8] &= static_cast<unsigned char>((1u << (bits.end % 8)) - 1);
    raw.resize((bits.end + 3 + 7) / 8);  // new bytes are zero: the stored block's header and padding
    raw.append(QByteArray("\x00\x00\xFF\xFF", 4));
}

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

void DeflateBand(Band& band, qsizetype rowBytes, Worker& worker, bool last) {
    const int count = band.endRow - band.firstRow;
    const size_t size = size_t(rowBytes) * size_t(count);
    std::vector<unsigned char>& rows = worker.rows;
    rows.resize(size);
    if (!worker.read(band.firstRow, count, rows.data())) return;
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
    if (!last) {
        const std::optional<StreamBits> bits = LocateFinalBlock(band.deflated, band.length, worker.scratch);
        if (!bits) return;
        OpenFinalBlock(band.deflated, *bits);
    }
    band.ok = true;
}

QByteArray BigEndian32(uLong value) {
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

}  // namespace

std::optional<std::vector<QByteArray>> DeflateRowBands(int rowCount, qsizetype rowBytes,
                                                       const std::function<RowReader()>& makeReader,
                                                       const BandDeflateOptions& options) {
    if (rowCount <= 0 || rowBytes <= 0 || rowBytes > kMaxRowBytes) return std::nullopt;
    int threads = options.threads > 0 ? options.threads : int(std::max(1u, std::thread::hardware_concurrency()));
    // A picture smaller than a band a thread is still shared out, in bands of at least kMinBandBytes.
    const qint64 total = qint64(rowCount) * rowBytes;
    const qint64 bandBytes = std::min(options.bandBytes, std::max(kMinBandBytes, total / threads + 1));
    std::vector<Band> bands;
    const int rowsPerBand = int(std::clamp<qint64>(bandBytes / rowBytes, 1, rowCount));
    for (int y = 0; y < rowCount; y += rowsPerBand)
        bands.push_back(Band{y, std::min(rowCount, y + rowsPerBand), {}, 1, 0, false});
    threads = std::min<int>(threads, int(bands.size()));
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        Worker worker(options, makeReader());
        for (size_t i; !failed && (i = next++) < bands.size();) {
            DeflateBand(bands[i], rowBytes, worker, i + 1 == bands.size());
            if (!bands[i].ok) failed = true;
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    if (failed) return std::nullopt;

    std::vector<QByteArray> parts;
    parts.reserve(bands.size() + 2);
    parts.push_back(QByteArray("\x78\x9C", 2));  // 32K window; the level hint is informative only
    uLong adler = 1;
    for (Band& band : bands) {
        adler = adler32_combine(adler, band.adler, z_off_t(band.length));
        parts.push_back(std::move(band.deflated));
    }
    parts.push_back(BigEndian32(adler));
    return parts;
}

}  // namespace quillon
