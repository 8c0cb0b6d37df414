#pragma once
#include <QtGlobal>

#include <span>
#include <vector>

namespace quillon {

// A run of rows deflated together. A band whose rows print the same as an earlier band's
// names that band: it is likely a copy, to be checked and then not deflated again.
struct PlannedBand {
    int firstRow = 0;
    int endRow = 0;
    int copyOf = -1;
};

// Cuts rows into bands of about `bandBytes` where the content says: a band ends after a
// row whose print falls on a boundary value (or at twice the size), so content that
// repeats, as the rows of cards on a sheet do, is cut the same way each time and its
// bands repeat too. Bands follow each other from row 0 to the last row; the last band
// is never a copy, since it alone ends the stream.
std::vector<PlannedBand> PlanBands(std::span<const quint64> rowPrints, qint64 rowBytes, qint64 bandBytes);

}  // namespace quillon
