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

// Which rows are equal, told from what the rows are made of without reading them (it
// may be called from several threads): `print` is equal for equal rows, and rarely for
// others; `same` compares rows [a, a + count) with rows [b, b + count) exactly.
struct RowIdentity {
    std::function<quint64(int row)> print;
    std::function<bool(int a, int b, int count)> same;
};

// A print of a row's bytes for RowIdentity: their CRC-32 and Adler-32.
quint64 RowPrint(const unsigned char* row, size_t size);

struct BandDeflateOptions {
    int level = 6;                  // libdeflate's level: 0 (stored) to 12
    // The level of bands that are mostly zero bytes, as flat colour is after PNG filtering:
    // there a higher level finds the long repeats at little cost, where on a photo it costs
    // twice the time for a few per cent.
    int flatLevel = 7;
    int threads = 0;                // 0: one per core
    qint64 bandBytes = 1 << 21;     // uncompressed bytes per band, at least one row
};

// The rows as one zlib stream, deflated in bands on several threads with libdeflate.
// Every band is compressed on its own; all but the last then have their final block
// turned into an ordinary one and end on a byte boundary, as after a zlib sync flush,
// so the bands follow each other in one stream. Bands are cut where the rows' prints
// say, so that repeated content (the rows of cards on a sheet) makes repeated bands,
// and a band whose rows are the same as an earlier band's uses its deflated bytes
// again. The bands' Adler-32 checks are combined. The parts are the zlib header, the
// bands and the Adler-32 trailer, to be written one after the other. Nothing when a
// reader fails.
std::optional<std::vector<QByteArray>> DeflateRowBands(int rowCount, qsizetype rowBytes,
                                                       const std::function<RowReader()>& makeReader,
                                                       const RowIdentity& identity,
                                                       const BandDeflateOptions& options = {});

}  // namespace quillon
