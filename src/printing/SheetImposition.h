#pragma once
#include <QLine>
#include <QPointF>
#include <QRect>
#include <QSizeF>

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

// The back of a sheet turned over its long edge: where the back's printing must go to meet what
// the front has at a place. A sheet taller than wide is mirrored left to right, a wider one top to
// bottom. `paper` is the sheet and `origin` the drawing origin's distance from the sheet's corner,
// both in the units being mapped.
class SheetTurnover {
public:
    SheetTurnover(QSizeF paper, QPointF origin);
    QRect Map(const QRect& front) const;
    QLine Map(const QLine& front) const;

private:
    bool m_leftToRight;
    int m_axis;  // twice the mirror line's position from the origin, rounded
};

}  // namespace quillon
