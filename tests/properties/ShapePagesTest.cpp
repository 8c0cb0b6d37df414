/*
 * Checks the size-and-position, style and line pages against real shapes. Each page loads from an
 * element in a display unit, takes typed or chosen values through its On handlers, and Write puts
 * them back into the element. The size-position Write also takes the style page, so one call
 * carries both pages. Cases cover both units, fallback values, freeform curves, extreme stored
 * values and lines whose two ends meet.
 */
#include <gtest/gtest.h>

#include <climits>

#include "elements/BasicShapes.h"
#include "elements/LineElements.h"
#include "properties/PropLine.h"
#include "properties/PropShape.h"
#include "properties/PropShapeGeneral.h"

namespace quillon {
namespace {

TEST(SizePosPage, TypedPositionsAndSizesInBothUnits) {
    struct Case {
        const char* name;
        DisplayUnit unit;
        CPositionSizeFields::Field field;
        const char* typed;
        const char* shown;
        ElementRect rect;
    } cases[] = {
        {"cm left 5.08", DisplayUnit::Centimetre, CPositionSizeFields::Left, "5.08", "5.08", {250, 100, 350, 200}},
        {"inch width 25 falls back", DisplayUnit::Inch, CPositionSizeFields::Width, "25", ".15", {150, 100, 165, 200}},
        {"cm width 25 falls back", DisplayUnit::Centimetre, CPositionSizeFields::Width, "25", ".15", {150, 100, 155, 200}},
        {"dirty left out of range", DisplayUnit::Inch, CPositionSizeFields::Left, "-3.5x", "0", {50, 100, 150, 200}},
        {"inch top 1.25", DisplayUnit::Inch, CPositionSizeFields::Top, "1.25", "1.25", {150, 175, 250, 275}},
    };
    // Each case starts from a fresh rectangle at 150, 100, 250, 200. A typed left keeps the width,
    // and a fallback width of .15 gives 15 in inches and 0.15 / 2.54 × 100 = 5.9, truncated to 5,
    // in centimetres.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRectangle rect(QPoint(150, 100), QPoint(250, 200));
        CPropShape style;
        CPropShapeGeneral page;
        style.Load(rect);
        page.Load(rect, c.unit);
        EXPECT_EQ(page.OnPositionFocusLost(c.field, c.typed), PageReaction::Apply);
        EXPECT_EQ(page.Position().Text(c.field), c.shown);
        page.Write(rect, style);
        EXPECT_EQ(rect.GetRect(), c.rect);
    }
}

TEST(SizePosPage, ShowsCmLeftAndUnitTitles) {
    CRectangle rect(QPoint(150, 100), QPoint(250, 200));
    CPropShapeGeneral page;
    page.Load(rect, DisplayUnit::Centimetre);
    EXPECT_EQ(page.Position().Text(CPositionSizeFields::Left), "2.54");
    EXPECT_EQ(page.GroupTitle(), "Position && Size (cm)");
    EXPECT_EQ(page.UnitHint(), "Go to Tools ->Options menu to view in US Unit (inch)");
    // ActualSizeText is empty for a shape that is not a picture, and locking turns the edits off.
    EXPECT_TRUE(page.ActualSizeText().isEmpty());
    page.OnLock(true);
    EXPECT_FALSE(page.EditsEnabled());
}

TEST(SizePosPage, FreeformLinesResizeTheirPoints) {
    CFreehandLine curve;
    curve.AddPoint(QPointF(100, 100));
    curve.AddPoint(QPointF(200, 200));
    curve.RecomputeBounds();
    CPropShape style;
    CPropShapeGeneral page;
    style.Load(curve);
    page.Load(curve, DisplayUnit::Inch);
    // Width 2 inches doubles the 100-wide curve to 200, and the points scale with it: the last x
    // goes from 200 to 100 + 100 × 2 = 300.
    page.OnPositionFocusLost(CPositionSizeFields::Width, "2");
    page.Write(curve, style);
    EXPECT_EQ(curve.GetRect().width(), 200);
    EXPECT_DOUBLE_EQ(curve.m_points.back().x(), 300);  // scaled, not only moved
}

TEST(StylePage, WritesBorderFillAndShadow) {
    CCircle shape(QPoint(100, 100), QPoint(200, 200));
    CPropShape page;
    page.Load(shape);
    for (int i = 0; i < 25; ++i)
        page.OnBorderSpin(true);
    EXPECT_EQ(page.LineWidth(), 20);
    // Choosing no fill colour writes 0xFFFFFFFF. Chosen colours get 0xFF in the top byte, so
    // 0x00123456 is written as 0xFF123456.
    page.OnColorChosen(CPropShape::Fill, std::nullopt);
    page.OnColorChosen(CPropShape::Pattern, 0x00123456);
    page.OnDashStyleChosen(3);
    page.OnFillPatternChosen(7);
    EXPECT_EQ(page.OnNoFillChecked(true), PageReaction::Apply);
    EXPECT_FALSE(page.FillControlsEnabled());
    ShadowBlock block{1, 0x00FF0000, 90, -4, 6, 9};
    // The dialog's block is written unchanged, as the comparison through ShadowBlock::From shows.
    page.OnShadowDialogOk(block);
    // The release asks for the slider's own apply step; 255 − 100 gives the stored 155.
    EXPECT_EQ(page.OnTransparencySliderReleased(100), PageReaction::ApplyFromTransparencySlider);
    page.Write(shape);
    EXPECT_EQ(shape.m_lineWidth, 20);
    EXPECT_EQ(shape.m_fillColor, 0xFFFFFFFFu);
    EXPECT_EQ(shape.m_patternColor, 0xFF123456u);
    EXPECT_EQ(shape.m_dashStyle, 3);
    EXPECT_EQ(shape.m_fillPattern, 7);
    EXPECT_EQ(shape.m_noFill, 1);
    EXPECT_EQ(ShadowBlock::From(shape), block);
    EXPECT_EQ(shape.m_transparency, 155);
    for (int i = 0; i < 25; ++i)
        page.OnBorderSpin(false);
    EXPECT_EQ(page.LineWidth(), 0);
}

TEST(StylePage, UnlistedFillPatternStaysUntilOneIsPicked) {
    for (const int stored : {-5, 43, 1000}) {
        SCOPED_TRACE(stored);
        CRectangle shape(QPoint(100, 100), QPoint(200, 200));
        shape.m_fillPattern = stored;
        CPropShape page;
        page.Load(shape);
        // The stored pattern survives a later colour change and Write, and is replaced only once a
        // listed pattern is picked.
        page.OnFillPatternChosen(-1);  // the pattern list shows no entry for it
        page.OnColorChosen(CPropShape::Fill, 0x00123456);
        page.Write(shape);
        EXPECT_EQ(shape.m_fillPattern, stored);
        page.OnFillPatternChosen(5);
        page.Write(shape);
        EXPECT_EQ(shape.m_fillPattern, 5);
    }
}

TEST(SizePosPage, ExtremeStoredValuesStayWithinRange) {
    CRectangle rect;
    // Left INT_MIN and right INT_MAX span more than an int can hold.
    rect.SetRect(INT_MIN, 0, INT_MAX, 10);
    rect.m_lineWidth = INT_MAX;
    CPropShape style;
    CPropShapeGeneral page;
    style.Load(rect);
    page.Load(rect, DisplayUnit::Centimetre);
    // A stored width above the range comes back to 20 on the first spin.
    style.OnBorderSpin(true);
    EXPECT_EQ(style.LineWidth(), 20);
    // 1 cm is 1 / 2.54 × 100 = 39.4, truncated to 39; adding 50 gives top 89.
    page.OnPositionFocusLost(CPositionSizeFields::Top, "1");
    page.Write(rect, style);
    EXPECT_EQ(rect.GetRect().left, INT_MIN);
    EXPECT_LE(rect.GetRect().left, rect.GetRect().right);  // the width saturates, never wraps
    EXPECT_EQ(rect.GetRect().top, 89);
}

TEST(StylePage, AdaptsToKind) {
    CFreehandLine curve;
    CPropShape page;
    page.Load(curve);
    EXPECT_FALSE(page.FillControlsEnabled());
    EXPECT_FALSE(page.NoFillEnabled());
    EXPECT_EQ(page.ShadowCheckLabel(), "Show Shadow");
}

TEST(LinePage, WritesAndNormalisesTheRectangle) {
    CLine line(QPoint(100, 100), QPoint(300, 200));
    CPropLine page;
    page.Load(line, DisplayUnit::Inch);
    // Right 300 shows as (300 − 50) / 100 = 2.5 inches.
    EXPECT_EQ(page.EdgeText(CPropLine::Right), "2.5");
    EXPECT_EQ(page.GroupTitle(), "Position (inch)");
    // Left 3 inches is 350, past the right edge at 300; Write puts the two edges in order as 300
    // to 350.
    page.OnEdgeFocusLost(CPropLine::Left, "3");  // left beyond right
    page.OnLineType(CLine::kDiagonalUp);
    for (int i = 0; i < 40; ++i)
        page.OnWidthSpin(true);
    EXPECT_EQ(page.LineWidth(), 30);
    page.Write(line);
    EXPECT_EQ(line.GetRect(), (ElementRect{300, 100, 350, 200}));
    EXPECT_EQ(line.m_lineType, CLine::kDiagonalUp);
    EXPECT_EQ(line.m_lineWidth, 30);
    EXPECT_EQ(page.EdgeText(CPropLine::Left), "2.5");  // reloaded after the write
    for (int i = 0; i < 40; ++i)
        page.OnWidthSpin(false);
    EXPECT_EQ(page.LineWidth(), 1);
}

TEST(LinePage, APointLineIsRefusedAndNudged) {
    struct Case {
        DisplayUnit unit;
        int right;
    } cases[] = {{DisplayUnit::Inch, 150}, {DisplayUnit::Centimetre, 119}};
    for (const Case& c : cases) {
        CLine line(QPoint(100, 100), QPoint(200, 100));
        CPropLine page;
        page.Load(line, c.unit);
        const QString typed = page.EdgeText(CPropLine::Left);
        QString message;
        // Typing the right edge equal to the left makes a zero-length line. The page reports the
        // message and moves the right edge on by half a display unit: 50 in inches, and 0.5 / 2.54
        // × 100 = 19.7, truncated to 19, in centimetres.
        page.OnEdgeFocusLost(CPropLine::Right, typed, &message);
        EXPECT_EQ(message, "Invalid dimension for line. Please correct it.");
        EXPECT_EQ(page.EdgeValue(CPropLine::Right), c.right);
        page.Write(line);
        EXPECT_EQ(line.GetRect(), (ElementRect{100, 100, c.right, 100}));
    }
}

}  // namespace
}  // namespace quillon
