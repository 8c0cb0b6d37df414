/*
 * Tests the mapping between logical hundredths of an inch and window pixels for screen, preview
 * and printer. It also covers zoom levels and scroll sizes, the card frame, grid and border at a
 * zoom, the status texts, and CViewCoordinates, which holds the zoom and scroll position. The card
 * is 350 x 200 with its corner at (50, 50), inside a design area that is 50 larger on each side.
 */
#include <gtest/gtest.h>

#include <climits>

#include "view/CardFrame.h"
#include "view/StatusTexts.h"
#include "view/ViewCoordinates.h"
#include "view/ViewMapping.h"
#include "view/ZoomLevels.h"

using namespace quillon;

namespace {
const QSize kCard(350, 200);
}

TEST(ViewMapping, ScreenPreviewAndPrinterConversions) {
    const struct {
        const char* why;
        ViewMapping mapping;
        QPoint logical;
        QPoint window;
    } toWindow[] = {
        {"100 %: one unit per pixel", ViewMapping::ForScreen(kCard, 1.0f), {50, 50}, {50, 50}},
        {"200 % scrolled", ViewMapping::ForScreen(kCard, 2.0f, {30, 40}), {50, 50}, {70, 60}},
        {"25 %: extents truncate to 87 x 50", ViewMapping::ForScreen(kCard, 0.25f), {400, 250}, {99, 63}},
        {"preview at 600 dpi", ViewMapping::ForPreview(kCard, 600, 300), {50, 50}, {300, 150}},
        {"printer", ViewMapping::ForPrinter(kCard), {-5, 410}, {-5, 410}},
    };
    // At 25 % the card's extents truncate to 87 x 50, so x 400 maps to 400 x 87 / 350 = 99.4,
    // giving 99, and y 250 maps to 62.5, rounded to 63. The preview row scales x by 6 and y by 3,
    // and the printer mapping leaves points as they are, even outside the card. The transform must
    // agree with the point mapping after rounding.
    for (const auto& c : toWindow) {
        EXPECT_EQ(c.mapping.LogicalToWindow(c.logical), c.window) << c.why;
        EXPECT_EQ(c.mapping.LogicalToWindowTransform().map(QPointF(c.logical)).toPoint(), c.window) << c.why;
    }

    const ViewMapping scrolled = ViewMapping::ForScreen(kCard, 2.0f, {30, 40});
    EXPECT_EQ(scrolled.WindowToLogical(QPoint(70, 60)), QPoint(50, 50));
    // Window (0, 0) at 200 % with a scroll of (30, 40) is the scroll offset halved. Going back at
    // 25 %, 99 x 350 / 87 = 398.3 gives 398.
    EXPECT_EQ(scrolled.WindowToLogical(QPoint(0, 0)), QPoint(15, 20));
    EXPECT_EQ(ViewMapping::ForScreen(kCard, 0.25f).WindowToLogical(QPoint(99, 62)), QPoint(398, 248));
}

TEST(ViewMapping, RectanglesToWindowAreNormalisedButNotFromWindow) {
    const ViewMapping m = ViewMapping::ForScreen(kCard, 2.0f);
    // Reversed logical corners give a normalised window rectangle: left 50 at 200 % becomes 100,
    // and the width of 100 becomes 200.
    EXPECT_EQ(m.LogicalToWindow(ElementRect{150, 100, 50, 50}), QRect(100, 100, 200, 100));
    // From the window, the two points keep their order, so the first point gives left and top even
    // when it is the larger.
    EXPECT_EQ(m.WindowToLogical(QPoint(300, 200), QPoint(100, 100)), (ElementRect{150, 100, 50, 50}));
}

TEST(ViewMapping, CardAndDesignArea) {
    EXPECT_EQ(CardRect(kCard), (ElementRect{50, 50, 400, 250}));
    EXPECT_EQ(DesignArea(kCard), (ElementRect{0, 0, 450, 300}));
}

TEST(ViewMapping, MulDivRoundsHalvesAwayFromZero) {
    const struct {
        int a, b, c, expected;
    } cases[] = {
        {50, 75, 100, 38}, {-50, 75, 100, -38}, {7, 1, 2, 4},       {5, 1, -2, -3},
        {49, 1, 10, 5},    {44, 1, 10, 4},      {1, 1, 0, -1},      {INT_MAX, 2, 1, -1},
        {INT_MAX, 2, 2, INT_MAX},
    };
    // Halves round away from zero for both signs, so 37.5 gives 38 and -2.5 gives -3. A zero
    // divisor and a quotient past INT_MAX both give -1. INT_MAX x 2 / 2 still comes out exact, so
    // the product does not overflow int.
    for (const auto& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(Zoom, CommandsStepsAndLimits) {
    EXPECT_EQ(ZoomForCommand(231), 1.5f);
    EXPECT_EQ(ZoomForCommand(228), 0.25f);
    EXPECT_FALSE(ZoomForCommand(kZoomInCommand).has_value());

    std::vector<int> up{25};
    for (int i = 0; i < 7; ++i)
        up.push_back(ZoomPercent(ZoomIn(up.back() / 100.0f)));
    // Stepping in walks the seven levels from 25 to 300 and then stays at 300; stepping out
    // mirrors this down to 25.
    EXPECT_EQ(up, (std::vector<int>{25, 50, 75, 100, 150, 200, 300, 300}));
    std::vector<int> down{300};
    for (int i = 0; i < 7; ++i)
        down.push_back(ZoomPercent(ZoomOut(down.back() / 100.0f)));
    EXPECT_EQ(down, (std::vector<int>{300, 200, 150, 100, 75, 50, 25, 25}));

    EXPECT_EQ(ZoomIn(1.2f), 1.5f);  // between levels: the neighbouring level
    EXPECT_EQ(ZoomOut(1.2f), 1.0f);
    EXPECT_FALSE(CanZoomIn(3.0f));
    EXPECT_TRUE(CanZoomIn(2.0f));
    EXPECT_FALSE(CanZoomOut(0.25f));
    EXPECT_TRUE(CanZoomOut(0.5f));
}

TEST(Zoom, ScrollSizesFollowTheCardAspect) {
    const struct {
        const char* why;
        QSize card;
        float zoom;
        ScrollSizes expected;
    } cases[] = {
        {"wide card widens the band", {350, 200}, 1.0f, {{577, 330}, {57, 33}, {5, 3}}},
        {"tall card lengthens it", {200, 350}, 1.0f, {{330, 577}, {33, 57}, {3, 5}}},
        {"square card", {200, 200}, 2.0f, {{660, 660}, {66, 66}, {6, 6}}},
        {"zoom truncates", {350, 200}, 0.75f, {{433, 247}, {43, 24}, {4, 2}}},
    };
    // In these rows the shorter card side gets 330 at 100 % and the longer side 330 times the
    // aspect, 577.5 truncated to 577, both scaled by the zoom. The second and third sizes are a
    // tenth and a hundredth of the total, truncated.
    for (const auto& c : cases)
        EXPECT_EQ(ZoomScrollSizes(c.card, c.zoom), c.expected) << c.why;

    EXPECT_EQ(FirstDisplayScrollSizes(kCard, 1.5f), (ScrollSizes{{525, 300}, {20, 20}, {5, 5}}));
    // The pixel size here is 96/100 of the hundredths, rounded: 577 gives 553.92, so 554.
    EXPECT_EQ(ScreenPixels(QSize(577, 330)), QSize(554, 317));
}

TEST(CardFrame, ShadowKeepsSixPixelsAtEveryZoom) {
    // The offset is six pixels divided by the zoom: 24 at 25 %, 6 at 100 % and 2 at 300 %.
    EXPECT_EQ(CardShadowRect(kCard, 0.25f), (ElementRect{74, 74, 424, 274}));
    EXPECT_EQ(CardShadowRect(kCard, 1.0f), (ElementRect{56, 56, 406, 256}));
    EXPECT_EQ(CardShadowRect(kCard, 3.0f), (ElementRect{52, 52, 402, 252}));
}

TEST(CardFrame, GridStartsOnTheCardEdgesAndStopsBeforeTheOutline) {
    // At 75 % the card edges 50, 400 and 250 give 37.5 rounded to 38, then 300, then 187.5 rounded
    // to 188. A 40-hundredth step is 30 pixels, so lines run from 38 in steps of 30 while they
    // stay below 300 and 188, leaving the outline itself out.
    EXPECT_EQ(CardPixelFrame(kCard, 0.75f), (PixelFrame{38, 38, 300, 188}));
    const GridLines grid = GridLinePositions(kCard, 0.75f, 40);
    EXPECT_EQ(grid.xs, (std::vector<int>{38, 68, 98, 128, 158, 188, 218, 248, 278}));
    EXPECT_EQ(grid.ys, (std::vector<int>{38, 68, 98, 128, 158}));
    EXPECT_EQ(GridLinePositions(kCard, 1.0f, 50).xs.back(), 350);  // not 400, the right edge

    const GridLines none = GridLinePositions(kCard, 0.25f, 3);  // step truncates to 0
    EXPECT_TRUE(none.xs.empty() && none.ys.empty());
    EXPECT_TRUE(GridLinePositions(kCard, 1.0f, -40).xs.empty());
}

TEST(CardFrame, InnerBorderIsFifteenHundredthsInside) {
    // The border lies 15 hundredths inside the pixel frame, scaled and truncated. At 75 % that is
    // 11, so 38 + 11 = 49 and 188 - 11 = 177.
    EXPECT_EQ(InnerBorderLines(kCard, 1.0f), (PixelFrame{65, 65, 385, 235}));
    EXPECT_EQ(InnerBorderLines(kCard, 0.75f), (PixelFrame{49, 49, 289, 177}));
}

TEST(StatusTexts, PanesInInchesAndCentimetres) {
    const auto inch = DisplayUnit::Inch;
    const auto cm = DisplayUnit::Centimetre;
    EXPECT_EQ(ZoomStatusText(1.5f), "Zoom:150%");
    EXPECT_EQ(ZoomStatusText(0.25f), "Zoom:25%");
    EXPECT_EQ(CardSizeStatusText(350000, 200000, inch), "Card Size: 3.500 x 2.000 inch");
    EXPECT_EQ(CardSizeStatusText(350000, 200000, cm), "Card Size: 8.890 x 5.080 cm");
    EXPECT_EQ(CardSizeStatusText(329016, 200000, inch), "Card Size: 3.290 x 2.000 inch");
    EXPECT_EQ(MouseStatusText({50, 50}, inch), "Mouse: 0.00, 0.00 inch");
    // Mouse positions are measured from the card corner, so points left of it or above it come out
    // negative. 127 hundredths is 3.2258 cm, shown as 3.23.
    EXPECT_EQ(MouseStatusText({40, 30}, inch), "Mouse: -0.10, -0.20 inch");
    EXPECT_EQ(MouseStatusText({177, 50}, cm), "Mouse: 3.23, 0.00 cm");
    const ElementRect selected{60, 70, 160, 120};
    EXPECT_EQ(SelectionStatusText(selected, inch), "Selected Object: 1.00 x 0.50 inch");
    EXPECT_EQ(SelectionStatusText(selected, cm), "Selected Object: 2.54 x 1.27 cm");
    EXPECT_EQ(SelectionStatusText(std::nullopt, inch), " ");
}

TEST(ViewCoordinates, ZoomCommandsChangeZoomAndScrollSizes) {
    CViewCoordinates view(kCard);
    EXPECT_EQ(view.Zoom(), 1.0f);
    EXPECT_EQ(view.Scroll(), FirstDisplayScrollSizes(kCard, 1.0f));

    // The first display uses its own scroll sizes, and any zoom command switches to the sizes for
    // the new zoom. A command that is not a zoom command returns false and leaves the zoom alone.
    EXPECT_TRUE(view.HandleZoomCommand(kZoomInCommand));
    EXPECT_EQ(view.Zoom(), 1.5f);
    EXPECT_EQ(view.Scroll(), ZoomScrollSizes(kCard, 1.5f));
    EXPECT_TRUE(view.HandleZoomCommand(232));
    EXPECT_EQ(view.Zoom(), 3.0f);
    EXPECT_FALSE(view.IsZoomCommandEnabled(kZoomInCommand));
    EXPECT_TRUE(view.IsZoomCommandEnabled(kZoomOutCommand));
    EXPECT_FALSE(view.HandleZoomCommand(kGridCommand));
    EXPECT_EQ(view.Zoom(), 3.0f);

    // Printing runs at 100 %, and the screen zoom comes back afterwards.
    view.BeginPrinting();
    EXPECT_EQ(view.Zoom(), 1.0f);
    view.EndPrinting();
    EXPECT_EQ(view.Zoom(), 3.0f);
}

TEST(ViewCoordinates, ScrollingStaysInRangeAndMovesTheVisibleOrigin) {
    CViewCoordinates view(kCard);
    view.SetZoom(1.0f);  // total 577 x 330 hundredths = 554 x 317 pixels
    // At 100 % the content is 554 x 317 pixels, so in a window 300 wide the position is clamped to
    // 554 - 300 = 254, and -5 is clamped to 0.
    view.ScrollTo({1000, -5}, {300, 200});
    EXPECT_EQ(view.ScrollPosition(), QPoint(254, 0));
    EXPECT_EQ(view.VisibleOrigin(), QPoint(254, 0));
    view.ScrollTo({10, 10}, {800, 600});  // window larger than the content
    EXPECT_EQ(view.ScrollPosition(), QPoint(0, 0));

    view.SetZoom(2.0f);
    view.ScrollTo({100, 50}, {300, 200});
    // At 200 % the visible origin in logical units is half the scroll position.
    EXPECT_EQ(view.VisibleOrigin(), QPoint(50, 25));
}
