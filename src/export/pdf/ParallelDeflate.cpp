/*
 * Opens a BMP with BmpRows and has DeflateRowBands compress its pixels in bands into one zlib
 * stream, returned as pieces with the image size. The band compressor is given a reader factory
 * and a pair of row checks: one prints a single file row, the other tests whether two runs of rows
 * hold equal bytes. Size gives the stream's total length for its caller.
 */
#include "export/pdf/ParallelDeflate.h"

#include <cstring>

#include "export/BandDeflate.h"
#include "export/pdf/BmpRows.h"

namespace quillon::pdf {

qint64 ZlibPieces::Size() const {
    qint64 n = 0;
    for (const QByteArray& p : parts)
        n += p.size();
    return n;
}

std::optional<ZlibPieces> DeflateBmp(const QString& path, int level, int threads) {
    BmpRows rows;
    if (!rows.Open(path))
        return std::nullopt;
    // Both the readers and the row checks capture the local `rows` by reference, so none of them
    // may outlive this call.
    const auto makeReader = [&rows]() -> RowReader {
        return [&rows](int first, int count, unsigned char* out) { return rows.ReadRows(first, count, out); };
    };
    // Rows are compared on the file's own bytes (3 or 4 per pixel, blue first) rather than on
    // converted RGB, since equal file rows always give equal RGB rows.
    const size_t fileRowBytes = size_t(rows.FileRowBytes());
    const RowIdentity identity{
        [&rows, fileRowBytes](int y) { return RowPrint(rows.FileRow(y), fileRowBytes); },
        [&rows, fileRowBytes](int a, int b, int count) {
            for (int i = 0; i < count; ++i)
                if (std::memcmp(rows.FileRow(a + i), rows.FileRow(b + i), fileRowBytes) != 0) return false;
            return true;
        }};
    // Each row handed on is width x 3 bytes, because ReadRows always writes packed RGB whatever
    // the file's pixel size.
    auto parts = DeflateRowBands(rows.Height(), qsizetype(rows.Width()) * 3, makeReader, identity,
                                 {level, level, threads});
    if (!parts)
        return std::nullopt;
    return ZlibPieces{rows.Width(), rows.Height(), std::move(*parts)};
}

}  // namespace quillon::pdf
