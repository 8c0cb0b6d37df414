#include "export/BandPlan.h"

#include <gtest/gtest.h>

using namespace quillon;

namespace {

// Prints of a sheet: a margin of blank rows, then `repeats` copies of a card of
// `cardRows` distinct rows, then the bottom margin.
std::vector<quint64> SheetPrints(int margin, int cardRows, int repeats) {
    std::vector<quint64> prints(size_t(margin), 0);
    for (int r = 0; r < repeats; ++r)
        for (int y = 0; y < cardRows; ++y) prints.push_back(1000 + quint64(y));
    prints.insert(prints.end(), size_t(margin), 0);
    return prints;
}

}  // namespace

TEST(BandPlan, BandsCoverEveryRowInOrderAndKeepNearTheirSize) {
    const std::vector<quint64> prints = SheetPrints(37, 500, 5);
    const auto bands = PlanBands(prints, 100, 100 * 40);
    ASSERT_FALSE(bands.empty());
    int next = 0;
    for (const PlannedBand& band : bands) {
        EXPECT_EQ(band.firstRow, next);
        EXPECT_LE(band.endRow - band.firstRow, 80);
        if (&band != &bands.back()) EXPECT_GE(band.endRow - band.firstRow, 20);
        next = band.endRow;
    }
    EXPECT_EQ(next, int(prints.size()));
    EXPECT_EQ(bands.back().copyOf, -1);
}

// The second and later cards are cut as the first was, so their bands are copies of
// bands with the same prints.
TEST(BandPlan, RepeatedContentMakesCopiesOfEarlierBands) {
    const std::vector<quint64> prints = SheetPrints(37, 500, 5);
    const auto bands = PlanBands(prints, 100, 100 * 40);
    int copies = 0;
    for (const PlannedBand& band : bands) {
        if (band.copyOf < 0) continue;
        ++copies;
        const PlannedBand& original = bands[size_t(band.copyOf)];
        ASSERT_EQ(band.endRow - band.firstRow, original.endRow - original.firstRow);
        EXPECT_EQ(original.copyOf, -1);
        for (int y = 0; y < band.endRow - band.firstRow; ++y)
            EXPECT_EQ(prints[size_t(band.firstRow + y)], prints[size_t(original.firstRow + y)]);
    }
    // Four of the five cards, less the bands where the cut finds its step again.
    EXPECT_GT(copies, int(bands.size()) / 2);
}

TEST(BandPlan, RowsAllTheSameEndInABandOfTheirOwn) {
    const std::vector<quint64> prints(1000, 7);
    const auto bands = PlanBands(prints, 10, 10 * 50);
    ASSERT_GT(bands.size(), 2u);
    EXPECT_EQ(bands.back().copyOf, -1);
    EXPECT_GE(bands[1].copyOf, 0);
}
