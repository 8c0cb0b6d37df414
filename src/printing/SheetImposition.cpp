#include "printing/SheetImposition.h"

#include "document/QuillonDoc.h"

namespace quillon {
namespace {
constexpr int kHalfTick = 10;

void AddHorizontal(std::vector<QLine>& marks, QPoint at) {
    marks.emplace_back(at.x() - kHalfTick, at.y(), at.x() + kHalfTick, at.y());
}
void AddVertical(std::vector<QLine>& marks, QPoint at) {
    marks.emplace_back(at.x(), at.y() - kHalfTick, at.x(), at.y() + kHalfTick);
}
}  // namespace

QPointF SheetOffsets(const PrintSettings& settings, QPointF printerOffset) {
    // The half inch cancels the card's design origin at (50, 50).
    return {settings.leftMargin - printerOffset.x() - 0.5, settings.topMargin - printerOffset.y() - 0.5};
}

QPoint CellOrigin(const Placement& p) {
    // Same single-precision arithmetic as the elements' own placement.
    const int dx = (p.cardWidth + static_cast<int>(100.0f * p.columnGap)) * (p.column - 1) +
                   static_cast<int>(100.0f * p.offsetX);
    const int dy = (p.cardHeight + static_cast<int>(100.0f * p.rowGap)) * (p.row - 1) +
                   static_cast<int>(100.0f * p.offsetY);
    return {dx + CQuillonDoc::kCardOrigin, dy + CQuillonDoc::kCardOrigin};
}

std::vector<PageCell> PageCells(const PrintSettings& s, int page, int cardWidth, int cardHeight, QPointF offsets) {
    std::vector<PageCell> cells;
    const int startRow = page == 1 ? s.startRow : 1;
    const int startColumn = page == 1 ? s.startColumn : 1;
    for (int r = std::max(startRow, 1); r <= s.rows; ++r) {
        for (int c = r == startRow ? std::max(startColumn, 1) : 1; c <= s.columns; ++c) {
            PageCell cell;
            cell.row = r;
            cell.column = c;
            cell.placement = Placement{c,
                                       r,
                                       static_cast<float>(offsets.x()),
                                       static_cast<float>(offsets.y()),
                                       static_cast<float>(s.rowGap),
                                       static_cast<float>(s.columnGap),
                                       cardWidth,
                                       cardHeight};
            cell.rect = QRect(CellOrigin(cell.placement), QSize(cardWidth, cardHeight));
            cells.push_back(cell);
        }
    }
    return cells;
}

SheetTurnover::SheetTurnover(QSizeF paper, QPointF origin)
    : m_leftToRight(paper.height() >= paper.width()),
      m_axis(qRound(m_leftToRight ? paper.width() - 2 * origin.x() : paper.height() - 2 * origin.y())) {}

QRect SheetTurnover::Map(const QRect& r) const {
    // The far edge of the front lands where the near edge of the back begins.
    if (m_leftToRight)
        return {m_axis - r.x() - r.width(), r.y(), r.width(), r.height()};
    return {r.x(), m_axis - r.y() - r.height(), r.width(), r.height()};
}

QLine SheetTurnover::Map(const QLine& l) const {
    if (m_leftToRight)
        return {m_axis - l.x1(), l.y1(), m_axis - l.x2(), l.y2()};
    return {l.x1(), m_axis - l.y1(), l.x2(), m_axis - l.y2()};
}

std::vector<QLine> CutMarks(const PrintSettings& s, const PageCell& cell) {
    std::vector<QLine> marks;
    const int left = cell.rect.x();
    const int top = cell.rect.y();
    const int right = left + cell.rect.width();
    const int bottom = top + cell.rect.height();
    if (s.cornerMarks) {
        for (QPoint corner : {QPoint(left, top), QPoint(right, bottom)}) {
            AddHorizontal(marks, corner);
            AddVertical(marks, corner);
        }
    }
    if (s.cropMarks) {
        if (cell.row == 1) {
            AddVertical(marks, {left, top});
            AddVertical(marks, {right, top});
        }
        if (cell.column == 1) {
            AddHorizontal(marks, {left, top});
            AddHorizontal(marks, {left, bottom});
        }
    }
    return marks;
}

}  // namespace quillon
