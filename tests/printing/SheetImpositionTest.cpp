#include <gtest/gtest.h>

#include "printing/SheetImposition.h"

using namespace quillon;

namespace {
const QSizeF kCard(350, 200);

std::vector<std::pair<int, int>> RowsAndColumns(const std::vector<PageCell>& cells) {
    std::vector<std::pair<int, int>> out;
    for (const PageCell& c : cells)
        out.emplace_back(c.row, c.column);
    return out;
}
}  // namespace

TEST(SheetImposition, CellsLandAtTheMarginsFromThePaperCorner) {
    struct Case {
        const char* name;
        double columnGap, rowGap;
        QSizeF cell, card;
        QPointF origin;
        int row, column;
        QPointF expected;
    } cases[] = {
        {"first cell", 0, 0, kCard, kCard, {}, 1, 1, {75, 50}},
        {"last cell", 0, 0, kCard, kCard, {}, 5, 2, {425, 850}},
        {"a column gap is not cut to whole units", 0.125, 0, kCard, kCard, {}, 1, 2, {75 + 350 + 12.5, 50}},
        {"row gap", 0, 0.25, kCard, kCard, {}, 3, 1, {75, 50 + 2 * 225}},
        {"printer offset moves the page origin", 0, 0, kCard, kCard, {25, 12.5}, 1, 1, {50, 37.5}},
        // An 85 x 54 mm stock: the pitch is the stock's card, in exact units.
        {"metric cell", 0.3937, 0, {334.65, 212.6}, {334.65, 212.6}, {}, 5, 2, {75 + 334.65 + 39.37, 50 + 4 * 212.6}},
        // A design card smaller than the stock's: it starts at its cell, the pitch stays the stock's.
        {"card smaller than the cell", 0, 0, {334.65, 212.6}, kCard, {}, 2, 2, {75 + 334.65, 50 + 212.6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintSettings s;
        s.columnGap = c.columnGap;
        s.rowGap = c.rowGap;
        const auto cells = PageCells(s, 1, c.cell, c.card, c.origin);
        ASSERT_EQ(cells.size(), 10u);
        const PageCell& cell = cells[size_t((c.row - 1) * 2 + (c.column - 1))];
        EXPECT_NEAR(cell.rect.left(), c.expected.x(), 1e-9);
        EXPECT_NEAR(cell.rect.top(), c.expected.y(), 1e-9);
        EXPECT_EQ(cell.rect.size(), c.card);
    }
}

TEST(SheetImposition, TheFirstSheetBeginsAtTheStartCellOnBothItsPages) {
    PrintSettings s;
    s.startRow = 3;
    s.startColumn = 2;
    s.pages = 2;
    using RC = std::vector<std::pair<int, int>>;
    const RC fromStart{{3, 2}, {4, 1}, {4, 2}, {5, 1}, {5, 2}};
    EXPECT_EQ(RowsAndColumns(PageCells(s, 1, kCard, kCard)), fromStart);
    EXPECT_EQ(PageCells(s, 2, kCard, kCard).size(), 10u);  // one side: page 2 is the second sheet
    s.sideToPrint = PrintSide::Both;
    s.backSideInUse = true;
    EXPECT_EQ(RowsAndColumns(PageCells(s, 2, kCard, kCard)), fromStart);  // the back of the first sheet
    EXPECT_EQ(PageCells(s, 3, kCard, kCard).size(), 10u);
    EXPECT_EQ(PageCells(s, 4, kCard, kCard).size(), 10u);
    s.startRow = 7;  // past the last row: nothing on the first sheet
    EXPECT_TRUE(PageCells(s, 1, kCard, kCard).empty());
    EXPECT_TRUE(PageCells(s, 2, kCard, kCard).empty());
}

TEST(SheetImposition, CutMarksStandOutsideTheCards) {
    PrintSettings s;
    s.cropMarks = true;
    const auto cells = PageCells(s, 1, kCard, kCard);
    using Lines = std::vector<QLineF>;
    // Row 1, column 1: ticks above the top edge at both sides and left of the left edge at both ends.
    EXPECT_EQ(CutMarks(s, cells[0]), (Lines{{75, 27, 75, 47}, {425, 27, 425, 47}, {52, 50, 72, 50}, {52, 250, 72, 250}}));
    EXPECT_EQ(CutMarks(s, cells[1]), (Lines{{425, 27, 425, 47}, {775, 27, 775, 47}}));  // row 1 only
    EXPECT_TRUE(CutMarks(s, cells[3]).empty());                                       // row 2, column 2

    s.cropMarks = false;
    s.cornerMarks = true;
    EXPECT_EQ(CutMarks(s, cells[3]),
              (Lines{{402, 250, 422, 250}, {425, 227, 425, 247}, {778, 450, 798, 450}, {775, 453, 775, 473}}));

    // With gaps wider than a tick, no mark of any cell enters any card.
    s.cropMarks = true;
    s.columnGap = 0.3;
    s.rowGap = 0.3;
    const auto spaced = PageCells(s, 1, kCard, kCard);
    for (const PageCell& cell : spaced)
        for (const QLineF& mark : CutMarks(s, cell))
            for (const PageCell& other : spaced)
                EXPECT_FALSE(other.rect.adjusted(-1, -1, 1, 1).intersects(QRectF(mark.p1(), mark.p2()).normalized().adjusted(-0.01, -0.01, 0.01, 0.01)))
                    << cell.row << "," << cell.column << " into " << other.row << "," << other.column;

    // A first page that starts below row 1 has no top crop marks.
    s.cornerMarks = false;
    s.startRow = 2;
    s.startColumn = 2;
    for (const PageCell& cell : PageCells(s, 1, kCard, kCard))
        for (const QLineF& mark : CutMarks(s, cell))
            EXPECT_EQ(mark.dy(), 0) << cell.row << "," << cell.column;
}

TEST(SheetImposition, ATurnedOverSheetMirrorsAcrossItsLongEdge) {
    struct Case {
        const char* name;
        QSizeF paper;
        QPointF origin;
        QRectF front, back;
        QLineF frontLine, backLine;
    } cases[] = {
        {"tall sheet: left and right swap", {850, 1100}, {}, {30, 50, 350, 200}, {470, 50, 350, 200},
         {30, 40, 30, 60}, {820, 40, 820, 60}},
        {"wide sheet: top and bottom swap", {1100, 850}, {}, {30, 10, 350, 200}, {30, 640, 350, 200},
         {20, 10, 40, 10}, {20, 840, 40, 840}},
        // A printer drawing from its printable area, 25 units in: the mirror line stays the paper's.
        {"origin off the paper's corner", {850, 1100}, {25, 25}, {5, 25, 350, 200}, {445, 25, 350, 200},
         {5, 0, 5, 10}, {795, 0, 795, 10}},
        // A4 in exact units: nothing is rounded.
        {"A4", {826.77, 1169.29}, {}, {59.06, 53.15, 334.65, 212.6}, {433.06, 53.15, 334.65, 212.6},
         {59.06, 40, 59.06, 50}, {767.71, 40, 767.71, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetTurnover turnover(c.paper, c.origin);
        const QRectF back = turnover.Map(c.front);
        EXPECT_NEAR(back.left(), c.back.left(), 1e-9);
        EXPECT_NEAR(back.top(), c.back.top(), 1e-9);
        EXPECT_EQ(back.size(), c.back.size());
        const QLineF line = turnover.Map(c.frontLine);
        EXPECT_NEAR(line.x1(), c.backLine.x1(), 1e-9);
        EXPECT_NEAR(line.y2(), c.backLine.y2(), 1e-9);
    }
    // Whole pixels, as the exported sheets map them.
    EXPECT_EQ(SheetTurnover({850, 1100}, {}).Map(QRect(30, 50, 350, 200)), QRect(470, 50, 350, 200));
}
