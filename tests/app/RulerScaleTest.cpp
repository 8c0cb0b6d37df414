#include <QLocale>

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
}

TEST(RulerScale, InchLabelsFollowTheShownLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German));
    const auto ticks = RulerTicks(1.0f, 0, 400, DisplayUnit::Inch);
    QLocale::setDefault(before);
    EXPECT_EQ(ticks[0].label, "-0,5");
    EXPECT_EQ(TickAt(ticks, 150)->label, "1,0");
}

TEST(RulerScale, CentimetresNumberWholeCentimetresWithMillimetreTicks) {
    const auto ticks = RulerTicks(1.0f, 0, 200, DisplayUnit::Centimetre);
    // 0 cm at the card's corner (pixel 50), 1 cm 39.37 pixels further, millimetres between.
    EXPECT_EQ(*TickAt(ticks, 50), (RulerTick{50, true, "0"}));
    EXPECT_EQ(*TickAt(ticks, 89), (RulerTick{89, true, "1"}));
    EXPECT_EQ(*TickAt(ticks, 129), (RulerTick{129, true, "2"}));
    EXPECT_EQ(*TickAt(ticks, 54), (RulerTick{54, false, {}}));
    EXPECT_EQ(*TickAt(ticks, 70), (RulerTick{70, false, {}, true}));
    EXPECT_EQ(*TickAt(ticks, 11), (RulerTick{11, true, "-1"}));
    EXPECT_EQ(ticks.front().position, 3);
    for (const RulerTick& t : ticks)
        EXPECT_TRUE(t.label.isEmpty() || !t.label.contains('.')) << t.label.toStdString();

    // Scrolled and zoomed out: the labels stay whole and the ticks no closer than 3 pixels.
    const auto small = RulerTicks(0.25f, 300, 400, DisplayUnit::Centimetre);
    ASSERT_GE(small.size(), 2u);
    for (std::size_t i = 1; i < small.size(); ++i) EXPECT_GE(small[i].position - small[i - 1].position, 3);
    // 2.5 inches (6.35 cm) from the corner at the ruler's start: 10 cm is 3.65 cm further.
    EXPECT_EQ(*TickAt(small, 36), (RulerTick{36, true, "10"}));
}

TEST(RulerScale, TicksFollowTheZoomAndTheScroll) {
    // At 75 % ticks are 7.5 pixels apart, so the card's corner (tick 5) sits at 37.5, rounded.
    const auto zoomed = RulerTicks(0.75f, 0, 100, DisplayUnit::Inch);
    EXPECT_EQ(zoomed[5].position, 38);
    EXPECT_EQ(zoomed.back().position, 98);

    // A fitted card's zoom: the labels do not drift from the card's own inches.
    const auto fitted = RulerTicks(2.46f, 0, 1000, DisplayUnit::Inch);
    EXPECT_EQ(*TickAt(fitted, 123), (RulerTick{123, true, "0.0"}));
    EXPECT_EQ(*TickAt(fitted, 984), (RulerTick{984, true, "3.5"}));

    // Scrolled by 100 logical units at 200 %: everything moves 200 pixels left.
    const auto scrolled = RulerTicks(2.0f, 100, 300, DisplayUnit::Inch);
    EXPECT_EQ(TickAt(scrolled, 0)->label, "0.5");
    EXPECT_EQ(scrolled.front().position, -200);
    EXPECT_LE(scrolled.back().position, 300);

    // A centred design area 40 pixels from the ruler's start: ticks fill the room before it.
    const auto centred = RulerTicks(1.0f, -40, 100, DisplayUnit::Inch);
    EXPECT_EQ(centred.front(), (RulerTick{0, false, {}}));
    EXPECT_EQ(*TickAt(centred, 40), (RulerTick{40, true, "-0.5"}));
}
