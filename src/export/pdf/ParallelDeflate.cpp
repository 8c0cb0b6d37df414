#include "export/pdf/ParallelDeflate.h"

#include <memory>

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
    BmpRows probe;
    if (!probe.Open(path))
        return std::nullopt;
    // Each thread reads its rows through a file handle of its own.
    const auto makeReader = [&path]() -> RowReader {
        auto rows = std::make_shared<BmpRows>();
        const bool open = rows->Open(path);
        return [rows, open](int first, int count, unsigned char* out) {
            return open && rows->ReadRows(first, count, out);
        };
    };
    auto parts = DeflateRowBands(probe.Height(), qsizetype(probe.Width()) * 3, makeReader, {level, level, threads});
    if (!parts)
        return std::nullopt;
    return ZlibPieces{probe.Width(), probe.Height(), std::move(*parts)};
}

}  // namespace quillon::pdf
