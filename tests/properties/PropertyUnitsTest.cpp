/*
 * Checks the conversions between logical coordinates and the numbers shown in property fields, the
 * cleaning and range rules for typed position, length and rotation text, and the mapping between
 * stored transparency and slider positions. Each conversion takes a factor c, which is 1.0 for
 * inches and 2.54 for centimetres.
 */
#include <gtest/gtest.h>

#include "properties/PropertyUnits.h"
#include "properties/TransparencySlider.h"

namespace quillon {
namespace {

TEST(PropertyUnits, ShowsLogicalValuesRoundedInEitherUnit) {
    // The expected values fit (p − 50) / 100 × c for positions, so 150 at 2.54 is 2.54 and 49 at
    // 1.0 is −0.01. They fit l / 100 × c for lengths, so 33 at 2.54 is 0.8382, shown as 0.84.
    EXPECT_EQ(FormatShown(ShownPosition(150, 2.54)), "2.54");
    EXPECT_EQ(FormatShown(ShownPosition(175, 1.0)), "1.25");
    EXPECT_EQ(FormatShown(ShownPosition(49, 1.0)), "-0.01");
    EXPECT_EQ(FormatShown(ShownLength(15, 1.0)), "0.15");
    EXPECT_EQ(FormatShown(ShownLength(100, 2.54)), "2.54");
    EXPECT_EQ(FormatShown(ShownLength(33, 2.54)), "0.84");  // 0.8382
    EXPECT_DOUBLE_EQ(Round2(1.005), 1.0);                    // 100.49999... stays below the half
}

TEST(PropertyUnits, TypedValuesTruncateToLogicalUnits) {
    struct Case {
        const char* name;
        double shown;
        double c;
        int position;
        int length;
    } cases[] = {
        {"5.08 cm is two inches", 5.08, 2.54, 250, 200},
        {"0.25 cm truncates", 0.25, 2.54, 59, 9},
        {"0.29 inch reaches 29 despite binary form", 0.29, 1.0, 79, 29},
        {"negative truncates toward zero", -0.255, 1.0, 25, -25},
        {"63.5 cm", 63.5, 2.54, 2550, 2500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Typed values reverse this and truncate. For example, 0.25 cm is 0.25 / 2.54 × 100 = 9.8,
        // which gives length 9 and position 59.
        EXPECT_EQ(PositionFromShown(c.shown, c.c), c.position);
        EXPECT_EQ(LengthFromShown(c.shown, c.c), c.length);
    }
}

TEST(PropertyUnits, PositionTextIsCleanedAndHeldInRange) {
    struct Case {
        const char* typed;
        const char* text;
        double value;
    } cases[] = {
        {"-3.5x", "0", 0},  // cleaned to -3.5, below -1
        {"1.5", "1.5", 1.5},
        {" 2a.5", "2.5", 2.5},
        {"", "0", 0},
        {"-", "0", 0},
        {"-1", "-1", -1},
        {"20", "20", 20},
        {"20.01", "0", 0},
        {"1-2", "1-2", 1},  // the leading number counts
        {"abc", "0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A position outside −1 to 20, or text with no number, becomes "0". Stray characters are
        // dropped from the text, and "1-2" keeps its text while only the leading 1 counts.
        const CheckedField checked = CheckPositionText(QString::fromLatin1(c.typed));
        EXPECT_EQ(checked.text, c.text);
        EXPECT_DOUBLE_EQ(checked.value, c.value);
    }
}

TEST(PropertyUnits, LengthTextOutOfRangeTakesTheFallback) {
    struct Case {
        const char* typed;
        const char* text;
        double value;
    } cases[] = {{"25", ".15", 0.15}, {"0", ".15", 0.15}, {"0.01", ".15", 0.15}, {"0.02", "0.02", 0.02},
                 {"20", "20", 20},    {"abc", ".15", 0.15}, {"nan", ".15", 0.15}, {"-2", ".15", 0.15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A length below 0.02 or above 20, a negative value or text that is not a number takes the
        // given fallback text and value.
        const CheckedField checked = CheckLengthText(QString::fromLatin1(c.typed), ".15", 0.15);
        EXPECT_EQ(checked.text, c.text);
        EXPECT_DOUBLE_EQ(checked.value, c.value);
    }
}

TEST(PropertyUnits, RotationTextShowsRemainderButKeepsTypedValue) {
    struct Case {
        const char* typed;
        const char* text;
        int rotation;
    } cases[] = {
        {"400", "40", 400}, {"-45", "-45", -45}, {"0", "0", 0},          {"", "0", 0},
        {"-720", "0", -720}, {"12.7", "127", 127}, {"360", "360", 360}, {"99999999999", "127", 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The text shows the remainder by 360 only when the value goes past ±360, while the
        // rotation keeps the typed value. A dot is dropped, so "12.7" gives 127. An overflowing
        // value saturates to 2147483647, whose remainder by 360 is 127.
        const CheckedRotation checked = CheckRotationText(QString::fromLatin1(c.typed));
        EXPECT_EQ(checked.text, c.text);
        EXPECT_EQ(checked.rotation, c.rotation);
    }
}

TEST(TransparencySlider, LoadsAndAppliesAcrossTheRange) {
    struct Case {
        int transparency, position, appliedBack;
    } cases[] = {{255, 0, 255}, {254, 1, 254}, {128, 127, 128}, {6, 249, 6}, {5, 250, 5}, {3, 250, 5}, {0, 250, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transparency);
        // The style slider is 255 − transparency, capped at 250. So transparency 3 loads at 250
        // and applies back as 5.
        EXPECT_EQ(StyleSliderPosition(c.transparency), c.position);
        EXPECT_EQ(TransparencyFromSlider(c.position), c.appliedBack);
    }
    // The text slider has no cap: 255 − 0 = 255 and 255 − 200 = 55.
    EXPECT_EQ(TextSliderPosition(0), 255);
    EXPECT_EQ(TextSliderPosition(200), 55);
    EXPECT_EQ(SliderLabel(55), "(55)");
}

}  // namespace
}  // namespace quillon
