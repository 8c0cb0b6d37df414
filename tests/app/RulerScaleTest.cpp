#include "app/RulerScale.h"

#include <gtest/gtest.h>

#include <map>

using namespace quillon;

namespace {

std::map<int, QString> Labels(double zoom, int origin, bool cm) {
    std::map<int, QString> labels;
    for (const RulerTick& t : RulerTicks(zoom, origin, 400, cm))
        if (t.major) labels[t.pixel] = t.label;
    return labels;
}

}  // namespace

TEST(RulerScale, LabelsMeasureFromTheCardEdge) {
    const auto inches = Labels(1.0, 0, false);
    EXPECT_EQ(inches.at(0), "-0.5");
    EXPECT_EQ(inches.at(50), "0.0");
    EXPECT_EQ(inches.at(150), "1.0");
    EXPECT_EQ(Labels(1.0, 0, true).at(150), "2.5");
}

TEST(RulerScale, TicksFollowTheTruncatedPixelGridAndTheScroll) {
    // At 75 % a tenth of an inch is 7 pixels, not 7.5: the fifth tick is at 35.
    const auto ticks = RulerTicks(0.75, 0, 100, false);
    ASSERT_GE(ticks.size(), 6u);
    EXPECT_EQ(ticks[1].pixel, 7);
    EXPECT_FALSE(ticks[1].major);
    EXPECT_EQ(ticks[5].pixel, 35);
    EXPECT_TRUE(ticks[5].major);
    // Scrolled by 100 units at 100 %: the card's 0.5 inch mark sits at the ruler's start.
    EXPECT_EQ(Labels(1.0, 100, false).at(0), "0.5");
}
