/*
 * Maps a job's page numbers onto sheets and sides: with a back in use and both sides printing, odd
 * pages are fronts, even pages are backs, and pages 3 and 4 both fall on sheet (3 + 1) / 2 = 2.
 */
#include "printing/PrintSettings.h"

#include <algorithm>

namespace quillon {

int PrintSettings::PageCount() const {
    // Example: 3 pages with both sides of a two-sided design give 6.
    const int n = backSideInUse && sideToPrint == PrintSide::Both ? pages * 2 : pages;
    return std::max(n, 1);
}

int PrintSettings::SideOnPage(int page) const {
    if (!backSideInUse)
        return 0;
    if (sideToPrint == PrintSide::Both)
        return page % 2 == 1 ? 1 : 2;
    return static_cast<int>(sideToPrint);
}

int PrintSettings::SheetOfPage(int page) const {
    return backSideInUse && sideToPrint == PrintSide::Both ? (page + 1) / 2 : page;
}

bool PrintSettings::MirrorsPage(int page) const {
    return turnOver == SheetTurn::LongEdge && backSideInUse && sideToPrint == PrintSide::Both && page % 2 == 0;
}

}  // namespace quillon
