/*
 * Checks the text page together with the font page. The tests cover loading position, transparency
 * and rotation in a display unit, the fallback for a bad height, writing every field on Write,
 * swapping alignment labels for vertical text, and when slider moves take effect. MakeText gives
 * each test the same 100 by 50 text element at 150, 100.
 */
#include <gtest/gtest.h>

#include "elements/TextElement.h"
#include "properties/FontPage.h"
#include "properties/PropText.h"

namespace quillon {
namespace {

CText MakeText() {
    CText text(QPoint(150, 100), QPoint(250, 150));
    text.m_text = "Hello";
    text.m_font.height = 16;
    text.m_font.weight = 400;
    text.m_font.faceName = "Arial";
    text.m_transparency = 200;
    text.m_rotation = 30;
    return text;
}

TEST(TextPage, LoadsPositionInTheDisplayUnit) {
    const CText text = MakeText();
    CPropText page;
    page.Load(text, DisplayUnit::Centimetre);
    // Left 150 shows as (150 − 50) / 100 × 2.54 = 2.54 and top 100 as 1.27; the 100 width also
    // shows as 2.54.
    EXPECT_EQ(page.Position().Text(CPositionSizeFields::Left), "2.54");
    EXPECT_EQ(page.Position().Text(CPositionSizeFields::Top), "1.27");
    EXPECT_EQ(page.Position().Text(CPositionSizeFields::Width), "2.54");
    EXPECT_EQ(page.PositionGroupTitle(), "Pos. && Size (cm)");
    // Transparency 200 loads at slider position 255 − 200 = 55.
    EXPECT_EQ(page.TransparencySliderPosition(), 55);
    EXPECT_EQ(page.RotationText(), "30");
}

TEST(TextPage, OutOfRangeHeightBecomesAQuarterInch) {
    struct Case {
        DisplayUnit unit;
        int height;
    } cases[] = {{DisplayUnit::Inch, 25}, {DisplayUnit::Centimetre, 9}};
    for (const Case& c : cases) {
        CText text = MakeText();
        CPropText page;
        CFontPage font;
        page.Load(text, c.unit);
        font.Load(text);
        // Height 0 is out of range, so the field takes ".25". That is 25 in inches and 0.25 / 2.54
        // × 100 = 9.8, truncated to 9, in centimetres, and the top stays where it was.
        EXPECT_EQ(page.OnPositionFocusLost(CPositionSizeFields::Height, "0"), PageReaction::Apply);
        EXPECT_EQ(page.Position().Text(CPositionSizeFields::Height), ".25");
        page.Write(text, font);
        EXPECT_EQ(text.GetRect().height(), c.height);
        EXPECT_EQ(text.GetRect().top, 100);
    }
}

TEST(TextPage, WriteCarriesEveryFieldAndTheKeptRotationWins) {
    CText text = MakeText();
    CPropText page;
    CFontPage font;
    page.Load(text, DisplayUnit::Inch);
    font.Load(text);
    page.OnTextChanged("Bye");
    page.OnHorizontalAlign(2);
    page.OnVerticalAlign(0);
    page.OnShadowChecked(true);
    page.OnLock(true);
    // Slider 100 stores transparency 255 − 100 = 155.
    page.OnTransparencySliderReleased(100);
    // The text shows 400 mod 360 = 40, while the written rotation stays 400.
    page.OnRotationFocusLost("400");
    EXPECT_EQ(page.RotationText(), "40");
    EXPECT_FALSE(page.PositionEditsEnabled());
    // Size "24" is written as height 32, "Bold" as weight 700, and the last flag as underline.
    font.OnFontControlsChanged("Times", "24", "Bold", false, true);
    font.OnColorChosen(0x00112233);
    page.Write(text, font);

    EXPECT_EQ(text.m_text, "Bye");
    EXPECT_EQ(text.m_hAlign, 2);
    EXPECT_EQ(text.m_vAlign, 0);
    EXPECT_EQ(text.m_shadow, 1);
    EXPECT_EQ(text.m_locked, 1);
    EXPECT_EQ(text.m_transparency, 155);
    EXPECT_EQ(text.m_rotation, 400);
    EXPECT_EQ(text.m_font.faceName, "Times");
    EXPECT_EQ(text.m_font.height, 32);
    EXPECT_EQ(text.m_font.weight, 700);
    EXPECT_EQ(text.m_font.underline, 1);
    EXPECT_EQ(text.m_textColor, 0xFF112233u);
    // No position was typed, so the rectangle is written back as it was loaded.
    EXPECT_EQ(text.GetRect(), (ElementRect{150, 100, 250, 150}));
}

TEST(TextPage, PlaceVerticallySwapsLabelsButNotFields) {
    CText text = MakeText();
    CPropText page;
    page.Load(text, DisplayUnit::Inch);
    EXPECT_STREQ(page.Labels().firstGroup, "Vertical Align");
    // Only the group labels swap; the alignment handlers keep their meaning.
    page.OnPlaceVertically(true);
    EXPECT_STREQ(page.Labels().firstGroup, "Horizontal Align");
    EXPECT_STREQ(page.Labels().firstButtons[2], "Right");
    page.OnVerticalAlign(2);  // "Right" of the first group is still button 1017
    EXPECT_EQ(page.VerticalAlign(), 2);

    text.m_vertical = 1;
    // Reloading a text stored as vertical gives the swapped labels without a call to
    // OnPlaceVertically.
    page.Load(text, DisplayUnit::Inch);
    EXPECT_STREQ(page.Labels().firstGroup, "Horizontal Align");
}

TEST(TextPage, SlidersKeepTheirValuesUntilReleaseOrApply) {
    CText text = MakeText();
    CPropText page;
    page.Load(text, DisplayUnit::Inch);
    // A slider move changes only the shown text; Rotation() changes on release.
    page.OnRotationSliderMoved(90);
    EXPECT_EQ(page.RotationText(), "90");
    EXPECT_EQ(page.Rotation(), 30);
    page.OnRotationSliderReleased(90);
    EXPECT_EQ(page.Rotation(), 90);

    // The label follows the move, and OnApply commits it: slider 255 becomes transparency 0.
    page.OnTransparencySliderMoved(255);
    EXPECT_EQ(page.TransparencyLabel(), "(255)");
    page.OnApply();
    CFontPage font;
    font.Load(text);
    page.Write(text, font);
    EXPECT_EQ(text.m_transparency, 0);
    EXPECT_EQ(text.m_rotation, 90);
}

}  // namespace
}  // namespace quillon
