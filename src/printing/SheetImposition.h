#pragma once
#include <QLineF>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

#include <vector>

#include "printing/PrintSettings.h"

namespace quillon {

// One card position of a printed page, in page units: hundredths of an inch from the page origin,
// exact (rounded only where the device draws).
struct PageCell {
    int row = 1;
    int column = 1;
    QRectF rect;  // the card drawn at the cell: the cell's corner, the design's card size
};

// The cells page `page` (1-based) fills, row by row. The first sheet begins at the start cell, on
// its back page too, so backs print only behind the fronts of that sheet. Cell (r, c) has its
// corner at the margins plus (c - 1) and (r - 1) steps of a card cell and its gap; `cell` is the
// stock's card cell and `card` the design's card (page units), `origin` the page origin's
// distance from the paper's corner (page units).
std::vector<PageCell> PageCells(const PrintSettings& settings, int page, QSizeF cell, QSizeF card,
                                QPointF origin = QPointF());

// The cut guides of one cell, all outside its card: with corner marks, ticks running out from its
// top-left and bottom-right corners; with crop marks, ticks in the margins that continue the
// edges of the sheet's first row and first column. Each tick is 20 units long and stops short of
// the card.
std::vector<QLineF> CutMarks(const PrintSettings& settings, const PageCell& cell);

// The back of a sheet turned over its long edge: where the back's printing must go to meet what
// the front has at a place. A sheet taller than wide is mirrored left to right, a wider one top to
// bottom. `paper` is the sheet and `origin` the drawing origin's distance from the sheet's corner,
// both in the units being mapped.
class SheetTurnover {
public:
    SheetTurnover(QSizeF paper, QPointF origin);
    QRectF Map(const QRectF& front) const;
    QLineF Map(const QLineF& front) const;
    // Whole units (pixels): the far edge of the front lands where the near edge of the back begins.
    QRect Map(const QRect& front) const;

private:
    bool m_leftToRight;
    double m_axis;  // twice the mirror line's position from the origin
};

}  // namespace quillon
