#pragma once
#include <QByteArray>

#include <functional>
#include <optional>
#include <vector>

namespace quillon {

// Writes `count` rows starting at row `first` into `out`, one row after the other.
// Every thread of a compression gets a reader of its own, so a reader may keep state
// such as an open file.
using RowReader = std::function<bool(int first, int count, unsigned char* out)>;

struct BandDeflateOptions {
    int level = -1;                 // zlib's level; -1 is its default
    int threads = 0;                // 0: one per core
    qint64 bandBytes = 1 << 21;     // uncompressed bytes per band, at least one row
};

// The rows as one zlib stream, deflated in bands on several threads. Every band is
// raw deflate ending on a byte boundary (sync flush), primed with the rows before it
// as dictionary so the compression matches a single pass closely; the bands'
// Adler-32 checks are combined. The parts are the zlib header, the bands and the
// Adler-32 trailer, to be written one after the other. Nothing when a reader fails.
std::optional<std::vector<QByteArray>> DeflateRowBands(int rowCount, qsizetype rowBytes,
                                                       const std::function<RowReader()>& makeReader,
                                                       const BandDeflateOptions& options = {});

}  // namespace quillon
