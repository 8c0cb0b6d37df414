#include "export/pdf/ParallelDeflate.h"

#include <zlib.h>

#include <algorithm>
#include <thread>

#include "export/pdf/BmpRows.h"

namespace quillon::pdf {
namespace {
constexpr int kRowsPerRead = 32;
// Pieces smaller than this are not worth a thread of their own.
constexpr qint64 kMinPieceBytes = 1 << 20;

struct Piece {
    int firstRow = 0;
    int rowCount = 0;
    bool last = false;
    QByteArray out;
    uLong adler = 0;
    qint64 rawBytes = 0;
    bool ok = false;
};

void DeflatePiece(const QString& path, int level, Piece& piece) {
    BmpRows rows;
    if (!rows.Open(path))
        return;
    const size_t rowBytes = size_t(rows.Width()) * 3;
    std::vector<uint8_t> rgb(rowBytes * kRowsPerRead);
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    piece.adler = adler32(0, nullptr, 0);
    QByteArray out;
    out.resize(qsizetype(deflateBound(&z, uLong(rowBytes * piece.rowCount))) + 64);
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    bool ok = true;
    for (int row = piece.firstRow; ok && row < piece.firstRow + piece.rowCount; row += kRowsPerRead) {
        const int count = std::min(kRowsPerRead, piece.firstRow + piece.rowCount - row);
        if (!rows.ReadRows(row, count, rgb.data())) {
            ok = false;
            break;
        }
        const uInt n = uInt(rowBytes * size_t(count));
        piece.adler = adler32(piece.adler, rgb.data(), n);
        z.next_in = rgb.data();
        z.avail_in = n;
        ok = deflate(&z, Z_NO_FLUSH) == Z_OK && z.avail_in == 0;
    }
    const int rc = ok ? deflate(&z, piece.last ? Z_FINISH : Z_SYNC_FLUSH) : Z_STREAM_ERROR;
    ok = ok && (piece.last ? rc == Z_STREAM_END : rc == Z_OK);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    piece.out = std::move(out);
    piece.rawBytes = qint64(rowBytes) * piece.rowCount;
    piece.ok = ok;
}
}  // namespace

qint64 ZlibPieces::Size() const {
    qint64 n = 0;
    for (const QByteArray& p : parts)
        n += p.size();
    return n;
}

std::optional<ZlibPieces> DeflateBmp(const QString& path, int level, int threads) {
    BmpRows probe;
    if (!probe.Open(path))
        return std::nullopt;
    ZlibPieces result;
    result.width = probe.Width();
    result.height = probe.Height();
    const qint64 rawBytes = qint64(result.width) * 3 * result.height;

    int count = threads > 0 ? threads : int(std::max(1u, std::thread::hardware_concurrency()));
    count = int(std::clamp<qint64>(rawBytes / kMinPieceBytes, 1, count));
    count = std::min(count, result.height);
    std::vector<Piece> pieces(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        pieces[size_t(i)].firstRow = int(qint64(result.height) * i / count);
        pieces[size_t(i)].rowCount = int(qint64(result.height) * (i + 1) / count) - pieces[size_t(i)].firstRow;
        pieces[size_t(i)].last = i == count - 1;
    }
    std::vector<std::thread> workers;
    for (int i = 1; i < count; ++i)
        workers.emplace_back(DeflatePiece, path, level, std::ref(pieces[size_t(i)]));
    DeflatePiece(path, level, pieces[0]);
    for (std::thread& t : workers)
        t.join();

    // zlib header for a 32K window; the level hint is informative only.
    result.parts.push_back(QByteArray("\x78\x01", 2));
    uLong adler = adler32(0, nullptr, 0);
    for (Piece& p : pieces) {
        if (!p.ok)
            return std::nullopt;
        adler = adler32_combine(adler, p.adler, z_off_t(p.rawBytes));
        result.parts.push_back(std::move(p.out));
    }
    const char trailer[4] = {char(adler >> 24), char(adler >> 16), char(adler >> 8), char(adler)};
    result.parts.push_back(QByteArray(trailer, 4));
    return result;
}

}  // namespace quillon::pdf
