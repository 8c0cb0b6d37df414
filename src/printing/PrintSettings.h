#pragma once
#include "printing/DefaultSheet.h"

namespace quillon {

// Which card side a print job or an export draws.
enum class PrintSide { Front = 1, Back = 2, Both = -1 };

// How the sheet is turned over between printing its front and its back: over its long edge, so
// the back pages are mirrored to meet their fronts, or as they come (no mirroring).
enum class SheetTurn { LongEdge = 0, None = 1 };

// The print settings of one design view: how cards are laid out on a sheet and what is printed.
// Lengths are inches. The defaults are the default sheet.
struct PrintSettings {
    int pages = 1;                         // sheets per side, 1..1000
    int rows = DefaultSheet::kRows;        // 1..20
    int columns = DefaultSheet::kColumns;  // 1..20
    int startRow = 1;                      // first cell of page 1, 1-based
    int startColumn = 1;
    double rowGap = DefaultSheet::kRowGap;
    double columnGap = DefaultSheet::kColumnGap;
    double leftMargin = DefaultSheet::kLeftMargin;
    double topMargin = DefaultSheet::kTopMargin;
    bool cropMarks = false;
    bool cornerMarks = false;
    PrintSide sideToPrint = PrintSide::Front;
    bool backSideInUse = false;  // set when a job starts: the design has a back to print
    SheetTurn turnOver = SheetTurn::LongEdge;
    // The stock of the chosen layout, in inches as the layout gives them: its sheet and the card
    // cell its pre-cut grid repeats. 0 where no layout says: the design's paper and card stand in.
    double sheetWidth = 0;
    double sheetHeight = 0;
    double cellWidth = 0;
    double cellHeight = 0;

    // Pages of the job: two per sheet when both sides of a two-sided design print. Never below 1.
    int PageCount() const;
    // The side whose elements page `page` (1-based) draws, or 0 when every element draws.
    int SideOnPage(int page) const;
    // The sheet that page `page` (1-based) prints on: a sheet has two pages when both sides print.
    int SheetOfPage(int page) const;
    // True for the back pages of a job that prints both sides on a sheet turned over its long edge.
    bool MirrorsPage(int page) const;
};

}  // namespace quillon
