#pragma once
#include <QLine>
#include <QRect>

#include <vector>

#include "elements/Element.h"
#include "printing/PrintSettings.h"

namespace quillon {

// One card position of a printed page, in page units (hundredths of an inch from the page origin).
struct PageCell {
    int row = 1;
    int column = 1;
    QRect rect;           // the card's area: left, top, width W, height H
    Placement placement;  // what the card's elements are drawn with
};

// The sheet offsets in inches that put a card's left and top edges at the margins, for a printer
// whose printable area starts `printerOffset` inches from the paper's corner.
QPointF SheetOffsets(const PrintSettings& settings, QPointF printerOffset);

// The top-left corner of a placed card, the same shift the elements apply, plus the card's
// design origin (50, 50).
QPoint CellOrigin(const Placement& placement);

// The cells page `page` (1-based) fills, row by row: page 1 begins at the start cell.
std::vector<PageCell> PageCells(const PrintSettings& settings, int page, int cardWidth, int cardHeight,
                                QPointF offsets);

// The cut guides of one cell: corner crosses on every cell, crop ticks along the sheet's first row
// and first column. Each tick is 20 units long, centred on its corner.
std::vector<QLine> CutMarks(const PrintSettings& settings, const PageCell& cell);

}  // namespace quillon
