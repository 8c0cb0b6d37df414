/*
 * Lays cards out on printed pages and mirrors back pages. PageCells walks a page's grid row by row
 * and returns each card's rectangle in page units. CutMarks turns one such cell into short tick
 * lines outside its card. SheetTurnover then mirrors those rectangles and lines for a sheet turned
 * over, so callers build cells and marks first and map them afterwards. All three work in the same
 * page units and the same origin offset.
 */
#include "printing/SheetImposition.h"

#include <QRect>

#include <algorithm>
#include <cmath>

namespace quillon {
namespace {
// Length of each cut tick in page units, so with the clearance a tick spans 3 to 23 units out from
// the card.
constexpr double kTick = 20;
// Room between a tick and the card, so that a tick's width never reaches the card's edge.
constexpr double kClearance = 3;
}  // namespace

std::vector<PageCell> PageCells(const PrintSettings& s, int page, QSizeF cell, QSizeF card, QPointF origin) {
    std::vector<PageCell> cells;
    const bool firstSheet = s.SheetOfPage(page) == 1;
    // Only the first sheet honours the start cell, clamped up to 1; every later sheet fills from
    // (1, 1).
    const int startRow = firstSheet ? std::max(s.startRow, 1) : 1;
    const int startColumn = firstSheet ? std::max(s.startColumn, 1) : 1;
    const double stepX = cell.width() + 100.0 * s.columnGap;
    const double stepY = cell.height() + 100.0 * s.rowGap;
    for (int r = startRow; r <= s.rows; ++r) {
        // Only the start row begins at the start column; every later row begins at column 1.
        for (int c = r == startRow ? startColumn : 1; c <= s.columns; ++c) {
            // Example: cell width 350, columnGap 0.25, leftMargin 0.5, column 3 and origin x 25
            // give 50 + 375 * 2 - 25 = 775.
            const QPointF corner(100.0 * s.leftMargin + stepX * (c - 1) - origin.x(),
                                 100.0 * s.topMargin + stepY * (r - 1) - origin.y());
            // The rectangle takes the design's card size, not the cell's, placed at the cell's
            // corner.
            cells.push_back(PageCell{r, c, QRectF(corner, card)});
        }
    }
    return cells;
}

std::vector<QLineF> CutMarks(const PrintSettings& s, const PageCell& cell) {
    std::vector<QLineF> marks;
    const QRectF& r = cell.rect;
    const double near = kClearance, far = kClearance + kTick;
    if (s.cornerMarks) {
        marks.emplace_back(r.left() - far, r.top(), r.left() - near, r.top());
        marks.emplace_back(r.left(), r.top() - far, r.left(), r.top() - near);
        marks.emplace_back(r.right() + near, r.bottom(), r.right() + far, r.bottom());
        marks.emplace_back(r.right(), r.bottom() + near, r.right(), r.bottom() + far);
    }
    if (s.cropMarks) {
        if (cell.row == 1) {
            marks.emplace_back(r.left(), r.top() - far, r.left(), r.top() - near);
            marks.emplace_back(r.right(), r.top() - far, r.right(), r.top() - near);
        }
        if (cell.column == 1) {
            marks.emplace_back(r.left() - far, r.top(), r.left() - near, r.top());
            marks.emplace_back(r.left() - far, r.bottom(), r.left() - near, r.bottom());
        }
    }
    return marks;
}

// A sheet at least as tall as wide, square included, mirrors left to right. The axis is twice the
// paper's centre measured from the origin: paper width 850 and origin x 25 give 800.
SheetTurnover::SheetTurnover(QSizeF paper, QPointF origin)
    : m_leftToRight(paper.height() >= paper.width()),
      m_axis(m_leftToRight ? paper.width() - 2 * origin.x() : paper.height() - 2 * origin.y()) {}

// The far edge lands on the near one: axis 800, x 100 and width 200 map to x 500, which in paper
// coordinates is 525..725, the mirror of 125..325 about 425.
QRectF SheetTurnover::Map(const QRectF& r) const {
    if (m_leftToRight)
        return {m_axis - r.x() - r.width(), r.y(), r.width(), r.height()};
    return {r.x(), m_axis - r.y() - r.height(), r.width(), r.height()};
}

QLineF SheetTurnover::Map(const QLineF& l) const {
    if (m_leftToRight)
        return {m_axis - l.x1(), l.y1(), m_axis - l.x2(), l.y2()};
    return {l.x1(), m_axis - l.y1(), l.x2(), m_axis - l.y2()};
}

QRect SheetTurnover::Map(const QRect& r) const {
    // The axis is rounded once, so an axis of 800.4 maps x 100, width 200 to x 500.
    const int axis = static_cast<int>(std::lround(m_axis));
    if (m_leftToRight)
        return {axis - r.x() - r.width(), r.y(), r.width(), r.height()};
    return {r.x(), axis - r.y() - r.height(), r.width(), r.height()};
}

}  // namespace quillon
