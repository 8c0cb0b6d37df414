/*
 * Cuts a raster's rows into bands and marks each band that repeats an earlier one. A band ends
 * after a row whose mixed print divides evenly by a spacing, but never before half the target row
 * count and always by twice it, so the cuts follow content. Then every band except the last is
 * hashed over its prints and, on an exact match with an earlier original, records that band's
 * index.
 */
#include "export/BandPlan.h"

#include <QHash>

#include <algorithm>

namespace quillon {

namespace {

// Spreads the bits of a print so that its remainder by any number is even.
quint64 Mix(quint64 x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    return x;
}

}  // namespace

std::vector<PlannedBand> PlanBands(std::span<const quint64> rowPrints, qint64 rowBytes, qint64 bandBytes) {
    const int rowCount = int(rowPrints.size());
    // Target rows per band is bandBytes over rowBytes, clamped to at least 1 and at most the row
    // count; a zero rowBytes counts as 1. For example, 65536 over 4096 gives 16 rows: minRows 8,
    // maxRows 32, spacing 8.
    const int target = int(std::clamp<qint64>(bandBytes / std::max<qint64>(rowBytes, 1), 1, std::max(rowCount, 1)));
    const int minRows = std::max(1, target / 2);
    const int maxRows = target * 2;
    const quint64 spacing = quint64(std::max(1, target - minRows));

    std::vector<PlannedBand> bands;
    int first = 0;
    for (int y = 0; y < rowCount; ++y) {
        const int rows = y + 1 - first;
        const bool boundary = rows >= minRows && Mix(rowPrints[size_t(y)]) % spacing == 0;
        // Forcing a cut at maxRows and at the final row makes the bands cover every row with no
        // gap.
        if (boundary || rows >= maxRows || y + 1 == rowCount) {
            bands.push_back(PlannedBand{first, y + 1, -1});
            first = y + 1;
        }
    }

    // Bands with the same prints, first seen wins; the last band stays itself.
    QMultiHash<quint64, int> seen;
    for (size_t i = 0; i + 1 < bands.size(); ++i) {
        const auto prints = rowPrints.subspan(size_t(bands[i].firstRow), size_t(bands[i].endRow - bands[i].firstRow));
        quint64 key = quint64(prints.size());
        for (quint64 p : prints) key = Mix(key ^ p);
        // Different bands can share a key, so each earlier band under that key is checked print by
        // print.
        for (auto it = seen.constFind(key); it != seen.constEnd() && it.key() == key; ++it) {
            const PlannedBand& earlier = bands[size_t(*it)];
            const auto earlierPrints =
                rowPrints.subspan(size_t(earlier.firstRow), size_t(earlier.endRow - earlier.firstRow));
            if (std::ranges::equal(prints, earlierPrints)) {
                bands[i].copyOf = *it;
                break;
            }
        }
        // Only bands that are not copies are entered, so copyOf always names a band that is itself
        // an original.
        if (bands[i].copyOf < 0) seen.insert(key, int(i));
    }
    return bands;
}

}  // namespace quillon
