/*
 * Tests the table of standard card sizes and the typed-size helpers of the wizard. Each entry
 * holds its width and height as text in its own unit. TypedCardSize turns such texts into inches,
 * IsCardSizeInRange checks them, and StandardSizeIndexFor maps a size in hundredths back to an
 * entry or -1.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "wizard/StandardCardSizes.h"

using namespace quillon;

TEST(StandardCardSizes, VerticalEntriesTurnTheHorizontalOnes) {
    const auto& sizes = StandardCardSizes();
    // The first 13 entries are horizontal, and the next 13 repeat them turned, with width and
    // height swapped and the same unit.
    for (std::size_t i = 0; i < 13; ++i) {
        const StandardCardSize& h = sizes[i];
        const StandardCardSize& v = sizes[i + 13];
        EXPECT_TRUE(QString(h.label).startsWith("Horiz: ")) << i;
        EXPECT_TRUE(QString(v.label).startsWith("Vert:")) << i;
        EXPECT_STREQ(h.width, v.height) << i;
        EXPECT_STREQ(h.height, v.width) << i;
        EXPECT_STREQ(h.unit, v.unit) << i;
    }
}

TEST(StandardCardSizes, EntriesGiveWholeHundredthsAndTheirUnit) {
    const struct {
        std::size_t index;
        int width, height;
        DisplayUnit unit;
    } cases[] = {
        {0, 350, 200, DisplayUnit::Inch},       {1, 343, 200, DisplayUnit::Inch},
        {2, 329, 200, DisplayUnit::Centimetre}, {6, 390, 266, DisplayUnit::Centimetre},
        {8, 354, 204, DisplayUnit::Centimetre}, {16, 177, 347, DisplayUnit::Centimetre},
    };
    // Each listed entry converts to whole hundredths of an inch and lies within the range.
    for (const auto& c : cases) {
        const StandardCardSize& s = StandardCardSizes()[c.index];
        const CardSizeInches inches = TypedCardSize(s.width, s.height, DisplayUnit::Inch);
        EXPECT_EQ(InchesToHundredths(inches.width), c.width) << c.index;
        EXPECT_EQ(InchesToHundredths(inches.height), c.height) << c.index;
        EXPECT_EQ(DisplayUnitOf(s), c.unit) << c.index;
        EXPECT_TRUE(IsCardSizeInRange(inches)) << c.index;
    }
}

TEST(StandardCardSizes, TypedSizesAreLenientAndRangeChecked) {
    const struct {
        const char* width;
        const char* height;
        DisplayUnit unit;
        bool accepted;
    } cases[] = {
        {"5.0", "1", DisplayUnit::Inch, true},        {"5.01", "2", DisplayUnit::Inch, false},
        {"0.99", "2", DisplayUnit::Inch, false},      {"12.7", "2.54", DisplayUnit::Centimetre, true},
        {"12.71", "5", DisplayUnit::Centimetre, false}, {"abc", "2", DisplayUnit::Inch, false},
        {" 3.5in", "+2", DisplayUnit::Inch, true},    {"-3", "2", DisplayUnit::Inch, false},
    };
    // The rows put the range at 1 to 5 inches inclusive, which is 2.54 to 12.7 cm. Leading spaces,
    // a plus sign and trailing letters are accepted. Text that is not a number is refused, and so
    // is a negative width.
    for (const auto& c : cases)
        EXPECT_EQ(IsCardSizeInRange(TypedCardSize(c.width, c.height, c.unit)), c.accepted)
            << c.width << " x " << c.height;

    const CardSizeInches cm = TypedCardSize("8.89", "5.08", DisplayUnit::Centimetre);
    EXPECT_EQ(InchesToHundredths(cm.width), 350);
    EXPECT_EQ(InchesToHundredths(cm.height), 200);
    // "1e999" reads as 1 rather than as an overflowing value, and empty text reads as 0.
    EXPECT_EQ(ParseTypedNumber("1e999"), 1.0);
    EXPECT_EQ(ParseTypedNumber(""), 0.0);
}

TEST(StandardCardSizes, TemplateSizesSelectAnEntryOrOther) {
    EXPECT_EQ(StandardSizeIndexFor(350, 200), 0);
    EXPECT_EQ(StandardSizeIndexFor(200, 350), 13);
    EXPECT_EQ(StandardSizeIndexFor(343, 200), -1);  // entry 1's size, still "Other:"
    // Sizes that match no entry are written as inches with six decimals.
    EXPECT_EQ(FormatOtherSize(343), "3.430000");
    EXPECT_EQ(FormatOtherSize(200), "2.000000");
    EXPECT_EQ(FormatTwoDecimals(InchesToDisplay(3.5, DisplayUnit::Centimetre)), "8.89");
    EXPECT_EQ(FormatTwoDecimals(DisplayToInches(5.08, DisplayUnit::Centimetre)), "2.00");
}
