/*
 * Pins the edge-cut polygon generators SawPolygon, SharktoothPolygon, WavePolygon and TornPolygon
 * to exact point lists for a given picture size, cut size and set of cut edges. Each case holds
 * the generated polygon beside the expected one, and ExpectPolygons compares them point by point.
 * The EdgeSet fields are in the order left, top, right, bottom; a selected neighbouring edge moves
 * the start or end of a polygon in by the cut size, away from that corner. Torn outlines are
 * random, so their test checks structure for fixed seeds, and a last test checks that tiny
 * pictures give empty or near-empty polygons.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "effects/CutPolygons.h"

namespace quillon {
namespace {

struct PolygonCase {
    const char* name;
    QPolygon actual;
    QPolygon expected;
};

// Sizes are compared first with ASSERT, so the point loop never indexes past a shorter polygon;
// messages name the case and the differing point.
void ExpectPolygons(const std::vector<PolygonCase>& cases) {
    for (const PolygonCase& c : cases) {
        ASSERT_EQ(c.actual.size(), c.expected.size()) << c.name;
        for (int i = 0; i < c.actual.size(); ++i)
            EXPECT_EQ(c.actual[i], c.expected[i]) << c.name << ", point " << i;
    }
}

// No neighbouring edge selected: the polygon spans the whole edge.
constexpr EdgeSet kNone{};

TEST(SawPolygon, TeethFollowThePitchAndRemainder) {
    // A saw polygon starts and ends on the picture edge and alternates between the cut depth and
    // the edge, giving each tooth one straight side: the left edge of 100 by 100 with size 15 runs
    // from (0, 100) up to (0, 0). With the bottom selected on a 26-high picture of size 6, it
    // starts at y 20 instead.
    ExpectPolygons({
        // h = 7, k = 15, e = 14, r = 2: only the first tooth is one longer.
        {"left, bottom not selected", SawPolygon(CutEdge::Left, 100, 100, 15, kNone),
         QPolygon({{0, 100},
                   {15, 85},
                   {0, 85},
                   {15, 71},
                   {0, 71},
                   {15, 57},
                   {0, 57},
                   {15, 43},
                   {0, 43},
                   {15, 29},
                   {0, 29},
                   {15, 15},
                   {0, 15},
                   {15, 0},
                   {0, 0}})},
        // L = 20, h = 3, k = 7, e = 6, r = 2.
        {"left, bottom selected", SawPolygon(CutEdge::Left, 40, 26, 6, EdgeSet{false, false, false, true}),
         QPolygon({{0, 20}, {6, 13}, {0, 13}, {6, 7}, {0, 7}, {6, 0}, {0, 0}})},
        // h = 5, k = 21, e = 10, r = 7: odd points 1, 3, 5 and 7 carry one more.
        {"top", SawPolygon(CutEdge::Top, 107, 50, 10, kNone),
         QPolygon({{0, 0},   {11, 10}, {11, 0},  {22, 10}, {22, 0},  {33, 10},  {33, 0},
                   {44, 10}, {44, 0},  {54, 10}, {54, 0},  {64, 10}, {64, 0},   {74, 10},
                   {74, 0},  {84, 10}, {84, 0},  {94, 10}, {94, 0},  {107, 10}, {107, 0}})},
        // x0 = 4, L = 26, h = 2, k = 13, e = 4, r = 2.
        {"top after a left cut", SawPolygon(CutEdge::Top, 30, 50, 4, EdgeSet{true, false, false, false}),
         QPolygon({{4, 0},
                   {9, 4},
                   {9, 0},
                   {13, 4},
                   {13, 0},
                   {17, 4},
                   {17, 0},
                   {21, 4},
                   {21, 0},
                   {25, 4},
                   {25, 0},
                   {30, 4},
                   {30, 0}})},
        // y0 = 8, L = 52, h = 4, k = 13, e = 8, r = 4.
        {"right after a top cut", SawPolygon(CutEdge::Right, 50, 60, 8, EdgeSet{false, true, false, false}),
         QPolygon({{50, 8},
                   {42, 17},
                   {50, 17},
                   {42, 26},
                   {50, 26},
                   {42, 34},
                   {50, 34},
                   {42, 42},
                   {50, 42},
                   {42, 50},
                   {50, 50},
                   {42, 60},
                   {50, 60}})},
        // L = 24, h = 3, k = 9, e = 6, r = 0.
        {"bottom before a right cut",
         SawPolygon(CutEdge::Bottom, 30, 20, 6, EdgeSet{false, false, true, false}),
         QPolygon({{24, 20}, {18, 14}, {18, 20}, {12, 14}, {12, 20}, {6, 14}, {6, 20}, {0, 14}, {0, 20}})},
    });
}

// Sharktooth teeth rise and fall diagonally between edge and depth; the left and right cases share
// their y values and mirror x, as 80 - 15 = 65.
TEST(SharktoothPolygon, SymmetricTeethSpreadTheRemainder) {
    ExpectPolygons({
        // k = 9, j = 7, d = 16, r = 4: points 2, 3 and 4 carry one more.
        {"left", SharktoothPolygon(CutEdge::Left, 80, 100, 15, kNone),
         QPolygon({{0, 0}, {15, 0}, {0, 17}, {15, 34}, {0, 51}, {15, 67}, {0, 83}, {15, 100}, {0, 100}})},
        {"right", SharktoothPolygon(CutEdge::Right, 80, 100, 15, kNone),
         QPolygon(
             {{80, 0}, {65, 0}, {80, 17}, {65, 34}, {80, 51}, {65, 67}, {80, 83}, {65, 100}, {80, 100}})},
        // n = 100, k = 15, f = 7, r = 2: point 1 carries one more.
        {"top", SharktoothPolygon(CutEdge::Top, 100, 40, 7, kNone),
         QPolygon({{0, 0},
                   {8, 7},
                   {15, 0},
                   {22, 7},
                   {29, 0},
                   {36, 7},
                   {43, 0},
                   {50, 7},
                   {57, 0},
                   {64, 7},
                   {71, 0},
                   {78, 7},
                   {85, 0},
                   {92, 7},
                   {100, 0}})},
        // x0 = 5, x1 = 45, n = 40, k = 9, f = 5, r = 0.
        {"bottom between left and right cuts",
         SharktoothPolygon(CutEdge::Bottom, 50, 30, 5, EdgeSet{true, false, true, false}),
         QPolygon({{5, 30}, {10, 25}, {15, 30}, {20, 25}, {25, 30}, {30, 25}, {35, 30}, {40, 25}, {45, 30}})},
    });
}

// Each wave point comes from the sine of a whole-degree angle, so exact points fix the rounding;
// the polygon closes on the picture edge at both ends.
TEST(WavePolygon, FollowsTheSineOfWholeDegrees) {
    ExpectPolygons({
        // s = 4: angles 25, 50, 75, 100, 125 degrees.
        {"left", WavePolygon(CutEdge::Left, 30, 10, 4),
         QPolygon({{0, 0}, {5, 0}, {7, 4}, {7, 6}, {7, 8}, {7, 10}, {0, 10}})},
        {"right", WavePolygon(CutEdge::Right, 20, 10, 4),
         QPolygon({{20, 0}, {14, 0}, {12, 4}, {12, 6}, {12, 8}, {12, 10}, {20, 10}})},
        // s = 3: angles 33, 66, 100, ... 333 degrees, the sine going negative.
        {"top", WavePolygon(CutEdge::Top, 21, 40, 3),
         QPolygon({{0, 0},
                   {0, 4},
                   {4, 5},
                   {6, 5},
                   {8, 5},
                   {10, 3},
                   {12, 1},
                   {14, 0},
                   {16, 0},
                   {18, 0},
                   {21, 1},
                   {21, 0}})},
        {"bottom", WavePolygon(CutEdge::Bottom, 21, 30, 3),
         QPolygon({{0, 30},
                   {0, 25},
                   {4, 24},
                   {6, 24},
                   {8, 24},
                   {10, 26},
                   {12, 28},
                   {14, 29},
                   {16, 29},
                   {18, 29},
                   {21, 28},
                   {21, 30}})},
    });
}

TEST(TornPolygon, KeepsEachRandomDepthForHalfTheSize) {
    QRandomGenerator random(3);
    // Here b is half of s: each random depth is held for 5 rows, and on the left edge the polygon
    // has one point per row, h in all.
    const int h = 40, s = 10, b = 5;
    const QPolygon p = TornPolygon(CutEdge::Left, 60, h, s, random);
    ASSERT_EQ(p.size(), h);
    // The first two and the last two points tie the outline to the top and bottom ends of the
    // edge.
    EXPECT_EQ(p[0], QPoint(0, 0));
    EXPECT_EQ(p[1].y(), 0);
    EXPECT_EQ(p[h - 2].y(), h);
    EXPECT_EQ(p[h - 1], QPoint(0, h));
    for (int i = 2; i < h - 2; ++i) {
        // Point 7, for example, lies at y 5 with the depth of point 5; points 2 to 4 take the
        // depth of point 1, since point 0 is the corner.
        const int start = i - i % b;  // the point whose depth this row keeps
        EXPECT_EQ(p[i].y(), start) << i;
        EXPECT_EQ(p[i].x(), start == 0 ? p[1].x() : p[start].x()) << i;
        EXPECT_GE(p[i].x(), 0);
        // Depths lie from 0 up to, but not including, the cut size.
        EXPECT_LT(p[i].x(), s);
    }

    QRandomGenerator other(4);
    // On the bottom edge there is one point per column, 60 for a width of 60, each within s rows
    // above the bottom.
    const QPolygon bottom = TornPolygon(CutEdge::Bottom, 60, h, s, other);
    ASSERT_EQ(bottom.size(), 60);
    EXPECT_EQ(bottom[0], QPoint(0, h));
    EXPECT_EQ(bottom[59], QPoint(60, h));
    for (int i = 1; i < 59; ++i) EXPECT_TRUE(bottom[i].y() > h - s && bottom[i].y() <= h) << i;
}

TEST(CutPolygons, TinyPicturesGiveNoTeethRatherThanFailing) {
    QRandomGenerator random(1);
    // A 3 by 1 picture with size 50 on every edge leaves no room for teeth: saw and sharktooth
    // must return empty polygons, wave and torn at most two points and one point, rather than
    // fail.
    for (CutEdge edge : {CutEdge::Left, CutEdge::Top, CutEdge::Right, CutEdge::Bottom}) {
        const EdgeSet all{true, true, true, true};
        EXPECT_TRUE(SawPolygon(edge, 3, 1, 50, all).isEmpty());
        EXPECT_TRUE(SharktoothPolygon(edge, 3, 1, 50, all).isEmpty());
        EXPECT_LE(WavePolygon(edge, 1, 1, 10).size(), 2);
        EXPECT_LE(TornPolygon(edge, 1, 1, 50, random).size(), 1);
    }
}

}  // namespace
}  // namespace quillon
