/*
 * Tests card resizing and property editing. NewCardSize turns a request (interchange flag, width,
 * height, centimetre flag) into a new size in hundredths of an inch for the 350 x 200 card, or
 * nothing when it is out of range. The editor's ChangeCardSize applies that size to the document,
 * every element and the view coordinates. Other tests check property pages, shadows spread to all
 * elements and picture effects against the undo history and the modified mark.
 */
#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "elements/LineElements.h"
#include "elements/PictureElements.h"
#include "elements/TextElement.h"
#include "view/CardResize.h"
#include "view/CommandIds.h"
#include "view/PropertyPageSet.h"

namespace quillon::test {
namespace {

// The rows put the accepted range at 0.05 to 25 inches inclusive on either side. 63.5 cm is
// exactly 25 inches and gives 2500, while 0.12 cm is about 0.047 inch and is refused. Interchange
// ignores the numbers and swaps 350 x 200 to 200 x 350.
TEST(CardResizeTest, NewSizeFromTheDialog) {
    struct Case {
        const char* name;
        CardResizeRequest request;
        std::optional<QSize> expected;
    };
    const Case cases[] = {
        {"Interchange", {true, 0, 0, false}, QSize(200, 350)},
        {"SameSizeInInches", {false, 3.5, 2, false}, QSize(350, 200)},
        {"LargestInches", {false, 25, 0.05, false}, QSize(2500, 5)},
        {"TooSmallInches", {false, 0.04, 2, false}, std::nullopt},
        {"TooLargeInches", {false, 3, 25.01, false}, std::nullopt},
        {"LargestCentimetres", {false, 63.5, 5.08, true}, QSize(2500, 200)},
        {"TooSmallCentimetres", {false, 0.12, 5, true}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NewCardSize(QSize(350, 200), c.request), c.expected);
    }
    EXPECT_EQ(CardResizeFieldText(350), "3.50");
}

// An empty request means interchange. Rectangles scale about the card corner at (50, 50): the back
// element's top lies 30 below it, and 30 x 350 / 200 = 52.5 truncates to 52, giving 102.
TEST_F(EditorTest, ChangingTheCardSizeStretchesEveryElementWithoutRotating) {
    doc.SetSideCount(2);
    CElement* cover = design.AddShape({50, 50, 400, 250});
    CElement* back = design.AddShape({120, 80, 190, 130}, true, 2);
    EXPECT_TRUE(editor.ChangeCardSize({}));
    EXPECT_EQ(cover->GetRect(), (ElementRect{50, 50, 250, 400}));
    EXPECT_EQ(back->GetRect(), (ElementRect{90, 102, 130, 190}));
    EXPECT_EQ(doc.CardWidth(), 200);
    // The exact height is the height times 1000, so 350 is held as 350000.
    EXPECT_EQ(doc.ExactCardHeight(), 350000);
    EXPECT_EQ(editor.Coordinates().CardSize(), QSize(200, 350));
    EXPECT_TRUE(host.messages.empty());

    // A refused size posts the range message once and leaves the card as it was.
    EXPECT_FALSE(editor.ChangeCardSize({false, 0.04, 2, false}));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kCardResizeRangeMessage);
    EXPECT_EQ(doc.CardWidth(), 200);
}

TEST_F(EditorTest, CurvesStretchWithTheCard) {
    auto curve = std::make_unique<CClosedCurve>(QPoint(60, 60), QPoint(160, 100));
    curve->m_points = {{60, 60}, {160, 100}};
    auto* c = static_cast<CClosedCurve*>(design.Add(std::move(curve)));
    // A 7 x 2 inch card doubles the width, so x = 160, which is 110 right of the corner, goes to
    // 50 + 220 = 270. The closed curve's points are scaled along with its bounds.
    editor.ChangeCardSize({false, 7, 2, false});
    EXPECT_EQ(c->GetRect(), (ElementRect{70, 60, 270, 100}));
    EXPECT_EQ(c->m_points.back(), QPointF(270, 100));
}

TEST_F(EditorTest, ApplyingPageValuesIsOneUndoStepOnTheFirstSelectedElement) {
    CElement* e = design.AddShape({100, 100, 150, 150});
    // With nothing selected the setter is never called, so the width stays 1.
    editor.ApplyProperties([](CElement& target) { target.m_lineWidth = 9; });
    EXPECT_EQ(e->m_lineWidth, 1) << "nothing selected";
    design.Click({120, 120});
    editor.ApplyProperties([](CElement& target) { target.m_lineWidth = 5; });
    EXPECT_EQ(e->m_lineWidth, 5);
    EXPECT_TRUE(doc.IsModified());
    editor.Execute(cmd::kUndo);
    // Undo brings back a copy, so the element is read again rather than through e.
    EXPECT_EQ(design.At(0)->m_lineWidth, 1);
}

TEST_F(EditorTest, ShadowToAllReachesBothSidesAndNewElements) {
    CElement* front = design.AddShape({100, 100, 150, 150});
    front->m_shadow = 0;
    CElement* back = design.AddShape({100, 100, 150, 150}, true, 2);
    back->m_shadow = 1;
    // Colour, alpha and offsets reach the elements on both sides, while each element's own shadow
    // flag stays as it was. The change is neither marked as modified nor recorded for undo.
    editor.ShadowToAll({0x00808080, 128, 5, 5});
    for (CElement* e : {front, back}) {
        EXPECT_EQ(e->m_shadowColor, 0x00808080u);
        EXPECT_EQ(e->m_shadowAlpha, 128);
        EXPECT_EQ(e->m_shadowDx, 5);
        EXPECT_EQ(e->m_shadowDy, 5);
    }
    EXPECT_EQ(front->m_shadow, 0);
    EXPECT_EQ(back->m_shadow, 1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(editor.History().CanUndo());

    // With tool 102 current the click adds a third element, which picks up the offsets set for
    // all.
    doc.SetCurrentTool(102);
    design.Click({200, 60});
    EXPECT_EQ(design.At(2)->m_shadowDx, 5);
    EXPECT_EQ(design.At(2)->m_shadowDy, 5);
}

TEST_F(EditorTest, BackedUpPictureEffectsCanBeUndone) {
    QImage pixels(4, 4, QImage::Format_ARGB32);
    pixels.fill(0xFF102030);
    auto* photo = static_cast<CBtImage*>(
        design.Add(std::make_unique<CBtImage>(QPoint(60, 60), pixels, 350, 200, false)));
    design.Click({61, 61});
    ASSERT_EQ(design.Selection(), std::vector<CElement*>{photo});

    // Effect 1500 changes the pixels without a snapshot, while 2001 takes one first. Undo
    // therefore returns to the black fill left by 1500, not to the first colour.
    editor.ApplyPictureEffect(1500, [](CBtImage& p) { p.m_picture.fill(0xFF000000); });
    EXPECT_FALSE(editor.History().CanUndo()) << "effects below 2000 take no snapshot";
    editor.ApplyPictureEffect(2001, [](CBtImage& p) { p.m_picture.fill(0xFFFFFFFF); });
    EXPECT_TRUE(doc.IsModified());
    editor.Execute(cmd::kUndo);
    EXPECT_EQ(static_cast<CBtImage*>(design.At(0))->m_picture.pixel(0, 0), 0xFF000000u);
}

TEST(PropertyPageSetTest, PagesFollowTheElementKind) {
    const CRectangle rect(QPoint(0, 0), QPoint(10, 10));
    const CText text(QPoint(0, 0), QPoint(10, 10));
    const CLine line(QPoint(0, 0), QPoint(10, 10));
    const CBtImage picture;
    using P = PropertyPage;
    EXPECT_EQ(PropertyPagesFor(nullptr), std::vector<P>{P::Blank});
    EXPECT_EQ(PropertyPagesFor(&rect), (std::vector<P>{P::Style, P::SizeAndPos}));
    EXPECT_EQ(PropertyPagesFor(&text), (std::vector<P>{P::Text, P::Font}));
    EXPECT_EQ(PropertyPagesFor(&line), std::vector<P>{P::Line});
    EXPECT_EQ(PropertyPagesFor(&picture), (std::vector<P>{P::Image, P::Style, P::SizeAndPos}));
    // A doubled ampersand shows as one in a Qt label, because a single one marks a shortcut key.
    EXPECT_STREQ(PropertyPageTab(P::SizeAndPos), "Size && Pos");
}

}  // namespace
}  // namespace quillon::test
