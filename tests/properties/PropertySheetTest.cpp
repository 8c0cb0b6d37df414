/*
 * Checks the modeless property sheet: which pages each element kind gets, how ShowProperties loads
 * the pages and when it shows the window, and how Apply writes page values back through an undo
 * recorder. Each test calls ShowProperties before Apply so that the pages hold the element's
 * values. Apply records its undo step before writing and records none when nothing is selected.
 * Further tests cover text written through both the text and font pages, picture resizing that
 * keeps pixel proportions, the rebuild of picture pixels from the transparency slider, and
 * ShadowToAll.
 */
#include <gtest/gtest.h>

#include "elements/BasicShapes.h"
#include "elements/LineElements.h"
#include "elements/PictureElements.h"
#include "elements/TextElement.h"
#include "properties/ModelessPropSheet.h"
#include "properties/PropertyTestSupport.h"

namespace quillon {
namespace {

using test::AddTo;
using test::FakeUndo;

TEST(PropertySheet, PageSetsFollowTheKind) {
    using P = PropertyPage;
    struct Case {
        int kind;
        std::vector<P> pages;
    } cases[] = {
        {CElement::kOtherKind, {P::Blank}},
        {CLine::kKind, {P::Line}},
        {CText::kKind, {P::Text, P::Font}},
        {CBtImage::kKind, {P::Image, P::Style, P::SizePos}},
        {CRectangle::kKind, {P::Style, P::SizePos}},
        {CFreehandLine::kKind, {P::Style, P::SizePos}},
        {CBkgImage::kKind, {P::Style, P::SizePos}},
    };
    // Unknown kinds get only the blank page and text gets the text and font pages. A picture puts
    // an image page before style and size-position, and the other shapes share style and
    // size-position.
    for (const Case& c : cases)
        EXPECT_EQ(CModelessPropSheet::PagesForKind(c.kind), c.pages) << c.kind;
    EXPECT_STREQ(PropertyPageCaption(P::SizePos), "Size && Pos");
}

TEST(PropertySheet, ShowPropertiesLoadsAndShowsOnlyWhenAsked) {
    CQuillonDoc doc;
    CRectangle* rect = AddTo<CRectangle>(doc, {100, 100, 200, 150});
    rect->m_lineWidth = 4;
    CModelessPropSheet sheet;
    int shown = 0;
    // showWindow is a hook, counted here in place of a real window.
    sheet.showWindow = [&] { ++shown; };
    sheet.ShowProperties(rect);
    EXPECT_EQ(sheet.ActivePage(), PropertyPage::Style);
    EXPECT_EQ(sheet.style.LineWidth(), 4);
    EXPECT_EQ(shown, 0);
    // The second argument asks for the window. Without it the pages load but showWindow is not
    // called.
    sheet.ShowProperties(rect, true);
    EXPECT_EQ(shown, 1);
    sheet.ShowProperties(nullptr);
    // A null element leaves only the blank page.
    EXPECT_EQ(sheet.Pages(), std::vector<PropertyPage>{PropertyPage::Blank});
    EXPECT_EQ(sheet.style.LineWidth(), 4);  // pages keep the last values loaded
}

TEST(PropertySheet, ApplyRecordsTheUndoStepBeforeWriting) {
    CQuillonDoc doc;
    CRectangle* rect = AddTo<CRectangle>(doc, {100, 100, 200, 150});
    rect->m_lineWidth = 2;
    doc.Selection().push_back(rect);
    FakeUndo undo(&doc);
    CModelessPropSheet sheet;
    sheet.ShowProperties(rect);
    sheet.style.OnBorderSpin(true);
    // FakeUndo, given the document, reads the first element's width when the step is recorded.
    // Seeing 2 rather than 3 shows the step came before the write.
    sheet.Apply(doc, undo);
    EXPECT_EQ(undo.savedWidths, std::vector<int>{2});  // the old width went into the history
    EXPECT_EQ(rect->m_lineWidth, 3);
    EXPECT_TRUE(doc.IsModified());

    doc.Selection().clear();
    // With an empty selection, Apply records no second step.
    sheet.Apply(doc, undo);
    EXPECT_EQ(undo.steps.size(), 1u);
}

TEST(PropertySheet, ApplyWritesTextThroughBothPages) {
    test::UnitScope cm(DisplayUnit::Centimetre);
    CQuillonDoc doc;
    CText* text = AddTo<CText>(doc, {150, 100, 250, 150});
    text->m_font.height = 16;
    doc.Selection().push_back(text);
    FakeUndo undo;
    CModelessPropSheet sheet;
    sheet.ShowProperties(text);
    // Left 150 shows as 2.54 cm. Typing 5.08 cm gives 5.08 / 2.54 × 100 + 50 = 250, and the width
    // stays 100.
    EXPECT_EQ(sheet.text.Position().Text(CPositionSizeFields::Left), "2.54");
    sheet.text.OnPositionFocusLost(CPositionSizeFields::Left, "5.08");
    sheet.font.OnFontControlsChanged("Arial", "700", "Italic", false, false);
    sheet.Apply(doc, undo);
    EXPECT_EQ(text->GetRect().left, 250);
    EXPECT_EQ(text->GetRect().width(), 100);
    EXPECT_EQ(text->m_font.height, 667);
    EXPECT_EQ(text->m_font.italic, 1);
}

// Builds a picture of the given pixel size, filled with one opaque colour except for a fully
// transparent pixel at (0, 0), then adds it to the document and selects it.
CBtImage* AddPicture(CQuillonDoc& doc, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32);
    image.fill(0xFF336699);
    image.setPixel(0, 0, 0x00000000);
    auto picture = std::make_unique<CBtImage>(QPoint(50, 50), image, 2000, 2000, false);
    auto* added = static_cast<CBtImage*>(doc.AddElement(std::move(picture)));
    doc.Selection().push_back(added);
    return added;
}

TEST(PropertySheet, PictureKeepsItsPixelProportions) {
    CQuillonDoc doc;
    CBtImage* picture = AddPicture(doc, QSize(300, 100));
    FakeUndo undo;
    CModelessPropSheet sheet;
    sheet.ShowProperties(picture);
    EXPECT_EQ(sheet.sizePos.ActualSizeText(), "Actual Size: 300 x 100 Pixels");
    // For pictures the shadow check box is relabelled and returns no reaction. While it is
    // checked, the height follows the width: 2 inches gives 200 wide, and 200 × 100 / 300 = 66.7
    // truncates to 66.
    EXPECT_EQ(sheet.style.ShadowCheckLabel(), "Based on Width");
    EXPECT_EQ(sheet.style.OnShadowChecked(true), PageReaction::None);
    sheet.sizePos.OnPositionFocusLost(CPositionSizeFields::Width, "2");
    sheet.Apply(doc, undo);
    EXPECT_EQ(picture->GetRect().width(), 200);
    EXPECT_EQ(picture->GetRect().height(), 66);
    EXPECT_EQ(picture->m_shadow, 0);  // the check box is not the picture's shadow

    // With the box cleared, the typed height drives the width instead: 0.5 inch gives 50 high, and
    // 50 × 300 / 100 = 150 wide.
    sheet.style.OnShadowChecked(false);
    sheet.style.OnNoFillChecked(true);
    sheet.sizePos.OnPositionFocusLost(CPositionSizeFields::Height, "0.5");
    sheet.Apply(doc, undo);
    EXPECT_EQ(picture->GetRect().height(), 50);
    EXPECT_EQ(picture->GetRect().width(), 150);
}

TEST(PropertySheet, TransparencySliderRebuildsPicturePixels) {
    CQuillonDoc doc;
    CBtImage* picture = AddPicture(doc, QSize(4, 4));
    FakeUndo undo;
    CModelessPropSheet sheet;
    sheet.ShowProperties(picture);
    // The release returns a reaction rather than writing pixels; 255 − 127 gives transparency 128.
    const PageReaction released = sheet.style.OnTransparencySliderReleased(127);
    sheet.Apply(doc, undo, false);
    EXPECT_EQ(qAlpha(picture->m_picture.pixel(1, 1)), 255);  // a plain apply leaves the pixels
    // React carries out the reaction. It sets the transparency and brings opaque pixels to alpha
    // 128.
    sheet.React(released, &doc, undo);
    EXPECT_EQ(picture->m_transparency, 128);
    EXPECT_EQ(qAlpha(picture->m_picture.pixel(1, 1)), 128);
    EXPECT_EQ(qAlpha(picture->m_picture.pixel(0, 0)), 0);  // transparent areas stay so
}

TEST(PropertySheet, ShadowToAllChangesTheLookNotTheSwitches) {
    CQuillonDoc doc;
    CRectangle* front = AddTo<CRectangle>(doc, {100, 100, 200, 150}, 1);
    CCircle* back = AddTo<CCircle>(doc, {100, 100, 200, 150}, 2);
    front->m_shadow = 1;
    back->m_shadow = 0;
    back->m_shadowExtra = 7;
    // The two elements sit on sides 1 and 2 and both change. Only colour, alpha and depths are
    // copied; the shadow switch and extra stay as each element had them, and the document is not
    // marked modified.
    ShadowToAll(doc, ShadowBlock{1, 0x00808080, 128, 5, 5, 2});
    for (CElement* e : {static_cast<CElement*>(front), static_cast<CElement*>(back)}) {
        EXPECT_EQ(e->m_shadowColor, 0x00808080u);
        EXPECT_EQ(e->m_shadowAlpha, 128);
        EXPECT_EQ(e->m_shadowDx, 5);
        EXPECT_EQ(e->m_shadowDy, 5);
    }
    EXPECT_EQ(front->m_shadow, 1);
    EXPECT_EQ(back->m_shadow, 0);
    EXPECT_EQ(back->m_shadowExtra, 7);
    EXPECT_FALSE(doc.IsModified());
}

}  // namespace
}  // namespace quillon
