/*
 * Tests that typed size texts are parsed and checked against the range of their unit, and that
 * ApplyCardSize stretches elements to a new card size.
 */
#include "document/QuillonDoc.h"
#include "elements/BasicShapes.h"
#include "view/CardResize.h"
#include "wizard/StandardCardSizes.h"

#include <gtest/gtest.h>

using namespace quillon;

TEST(CardResize, TypedSizesAreCheckedAgainstTheirUnitsRange) {
    struct Case {
        const char* name;
        const char* width;
        const char* height;
        bool centimetres;
        std::optional<QSize> expected;
    };
    const Case cases[] = {
        {"same size in inches", "3.5", "2", false, QSize(350, 200)},
        {"25 inches is allowed", "25", "2", false, QSize(2500, 200)},
        {"0.04 inch is refused", "0.04", "2", false, std::nullopt},
        {"63.5 cm is allowed", "63.5", "5.08", true, QSize(2500, 200)},
        {"63.6 cm is refused", "63.6", "5.08", true, std::nullopt},
        {"text that is no number reads as 0", "abc", "2", false, std::nullopt},
    };
    // Text that is not a number parses as 0 and is refused, and 63.6 cm is just over 25 inches. An
    // empty request means interchange.
    for (const Case& c : cases)
        EXPECT_EQ(NewCardSize({350, 200}, {false, ParseTypedNumber(c.width), ParseTypedNumber(c.height), c.centimetres}), c.expected) << c.name;
    EXPECT_EQ(NewCardSize({350, 200}, {}), QSize(200, 350));
}

TEST(CardResize, InterchangeStretchesElementsWithoutRotating) {
    CQuillonDoc doc;
    auto* whole = doc.AddElement(std::make_unique<CRectangle>(QPoint(50, 50), QPoint(400, 250)));
    auto* half = doc.AddElement(std::make_unique<CRectangle>(QPoint(50, 50), QPoint(225, 150)));
    // Swapping to 200 x 350 scales x by 200/350 and y by 350/200 about the corner at (50, 50). The
    // half rectangle's right edge at 225 becomes 50 + 175 x 200 / 350 = 150.
    ApplyCardSize(doc, {200, 350});
    EXPECT_EQ(whole->GetRect(), (ElementRect{50, 50, 250, 400}));
    EXPECT_EQ(half->GetRect(), (ElementRect{50, 50, 150, 225}));
    EXPECT_EQ(doc.CardWidth(), 200);
    EXPECT_EQ(doc.ExactCardHeight(), 350000);
}
