#include <gtest/gtest.h>

#include "printing/SheetImposition.h"
#include "ProbeElement.h"

using namespace quillon;

namespace {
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
        QPointF printerOffset;
        int row, column;
        QPoint expected;
    } cases[] = {
        {"first cell", 0, 0, {}, 1, 1, {75, 50}},
        {"last cell", 0, 0, {}, 5, 2, {425, 850}},
        {"column gap truncates to whole units", 0.125, 0, {}, 1, 2, {75 + 350 + 12, 50}},
        {"row gap", 0, 0.25, {}, 3, 1, {75, 50 + 2 * 225}},
        {"printer offset moves the page origin", 0, 0, {0.25, 0.125}, 1, 1, {50, 38}},
    };
    for (const Case& c : cases) {
        PrintSettings s;
        s.columnGap = c.columnGap;
        s.rowGap = c.rowGap;
        const auto cells = PageCells(s, 1, 350, 200, SheetOffsets(s, c.printerOffset));
        ASSERT_EQ(cells.size(), 10u) << c.name;
        const PageCell& cell = cells[size_t((c.row - 1) * 2 + (c.column - 1))];
        EXPECT_EQ(cell.rect.topLeft(), c.expected) << c.name;
        EXPECT_EQ(cell.rect.size(), QSize(350, 200)) << c.name;
        // The elements of the cell shift by the same amount as the cell itself.
        test::ProbeElement probe(1, {50, 50, 60, 60}, 0);
        EXPECT_EQ(probe.PlacementOrigin(cell.placement) + QPoint(50, 50), c.expected) << c.name;
    }
}

TEST(SheetImposition, StartCellAppliesToTheFirstPageOnly) {
    PrintSettings s;
    s.startRow = 3;
    s.startColumn = 2;
    const QPointF offsets = SheetOffsets(s, {});
    using RC = std::vector<std::pair<int, int>>;
    EXPECT_EQ(RowsAndColumns(PageCells(s, 1, 350, 200, offsets)), (RC{{3, 2}, {4, 1}, {4, 2}, {5, 1}, {5, 2}}));
    EXPECT_EQ(PageCells(s, 2, 350, 200, offsets).size(), 10u);
    s.startRow = 7;  // past the last row: nothing on page 1
    EXPECT_TRUE(PageCells(s, 1, 350, 200, offsets).empty());
}

TEST(SheetImposition, CutMarks) {
    PrintSettings s;
    s.cropMarks = true;
    const auto cells = PageCells(s, 1, 350, 200, SheetOffsets(s, {}));
    using Lines = std::vector<QLine>;
    // Row 1, column 1: ticks across the top edge at both sides and across the left edge at both ends.
    EXPECT_EQ(CutMarks(s, cells[0]), (Lines{{75, 40, 75, 60}, {425, 40, 425, 60}, {65, 50, 85, 50}, {65, 250, 85, 250}}));
    EXPECT_EQ(CutMarks(s, cells[1]), (Lines{{425, 40, 425, 60}, {775, 40, 775, 60}}));  // row 1 only
    EXPECT_TRUE(CutMarks(s, cells[3]).empty());                                       // row 2, column 2

    s.cropMarks = false;
    s.cornerMarks = true;
    EXPECT_EQ(CutMarks(s, cells[3]),
              (Lines{{415, 250, 435, 250}, {425, 240, 425, 260}, {765, 450, 785, 450}, {775, 440, 775, 460}}));

    // A first page that starts below row 1 has no top crop marks.
    s.cropMarks = true;
    s.cornerMarks = false;
    s.startRow = 2;
    s.startColumn = 2;
    for (const PageCell& cell : PageCells(s, 1, 350, 200, SheetOffsets(s, {})))
        for (const QLine& mark : CutMarks(s, cell))
            EXPECT_EQ(mark.dy(), 0) << cell.row << "," << cell.column;
}

TEST(SheetImposition, ATurnedOverSheetMirrorsAcrossItsLongEdge) {
    struct Case {
        const char* name;
        QSizeF paper;
        QPointF origin;
        QRect front, back;
        QLine frontLine, backLine;
    } cases[] = {
        {"tall sheet: left and right swap", {850, 1100}, {}, {30, 50, 350, 200}, {470, 50, 350, 200},
         {30, 40, 30, 60}, {820, 40, 820, 60}},
        {"wide sheet: top and bottom swap", {1100, 850}, {}, {30, 10, 350, 200}, {30, 640, 350, 200},
         {20, 10, 40, 10}, {20, 840, 40, 840}},
        // A printer drawing from its printable area, 25 units in: the mirror line stays the paper's.
        {"origin off the paper's corner", {850, 1100}, {25, 25}, {5, 25, 350, 200}, {445, 25, 350, 200},
         {5, 0, 5, 10}, {795, 0, 795, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetTurnover turnover(c.paper, c.origin);
        EXPECT_EQ(turnover.Map(c.front), c.back);
        EXPECT_EQ(turnover.Map(c.frontLine), c.backLine);
    }
}
