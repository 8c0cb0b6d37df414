#include <gtest/gtest.h>

#include "app/RulerScale.h"

using namespace quillon;

namespace {
const RulerTick* TickAt(const std::vector<RulerTick>& ticks, int position) {
    for (const RulerTick& t : ticks) {
        if (t.position == position)
            return &t;
    }
    return nullptr;
}
}  // namespace

TEST(RulerScale, LabelsMeasureFromTheCardCorner) {
    const auto ticks = RulerTicks(1.0f, 0, 400, DisplayUnit::Inch);
    ASSERT_EQ(ticks.size(), 41u);
    EXPECT_EQ(ticks[0], (RulerTick{0, true, "-0.5"}));
    EXPECT_EQ(ticks[1], (RulerTick{10, false, {}}));
    EXPECT_EQ(*TickAt(ticks, 50), (RulerTick{50, true, "0.0"}));
    EXPECT_EQ(TickAt(ticks, 150)->label, "1.0");
    EXPECT_EQ(TickAt(RulerTicks(1.0f, 0, 400, DisplayUnit::Centimetre), 150)->label, "2.5");
}

TEST(RulerScale, TicksFollowTheTruncatedPixelGridAndTheScroll) {
    // At 75 % ticks are 7 pixels apart, so the card's corner (tick 5) sits at 35.
    const auto zoomed = RulerTicks(0.75f, 0, 100, DisplayUnit::Inch);
    EXPECT_EQ(zoomed[5].position, 35);
    EXPECT_EQ(zoomed.back().position, 98);

    // Scrolled by 100 logical units at 200 %: everything moves 200 pixels left.
    const auto scrolled = RulerTicks(2.0f, 100, 300, DisplayUnit::Inch);
    EXPECT_EQ(TickAt(scrolled, 0)->label, "0.5");
    EXPECT_EQ(scrolled.front().position, -200);
    EXPECT_LE(scrolled.back().position, 300);
}
