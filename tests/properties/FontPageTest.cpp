/*
 * Checks that CFontPage turns a text element's font into shown size and style text, and turns the
 * font controls back into a font. Load reads a CText; OnFontControlsChanged takes face, typed
 * size, style and two flags and rebuilds Font().
 */
#include <gtest/gtest.h>

#include "elements/TextElement.h"
#include "properties/FontPage.h"

namespace quillon {
namespace {

TEST(FontPage, LoadsSizeAndStyleFromTheFont) {
    struct Case {
        int height, weight, italic;
        const char* size;
        const char* style;
    } cases[] = {{16, 400, 0, "12", "Regular"}, {16, 700, 1, "12", "Bold Italic"}, {13, 800, 0, "10", "Bold"},
                 {-16, 400, 1, "-12", "Italic"}};
    for (const Case& c : cases) {
        CText text;
        text.m_font.height = c.height;
        text.m_font.weight = c.weight;
        text.m_font.italic = static_cast<uint8_t>(c.italic);
        CFontPage page;
        page.Load(text);
        EXPECT_EQ(page.SizeText(), c.size);
        EXPECT_EQ(page.StyleText(), c.style);
    }
}

TEST(FontPage, TypedSizeIsHeldWithinBounds) {
    struct Case {
        const char* typed;
        const char* shown;
        int height;
    } cases[] = {{"700", "500", 667}, {"1", "5", 7}, {"2", "2", 3}, {"12", "12", 16}, {"abc", "5", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CFontPage page;
        page.Load(CText());
        page.OnFontControlsChanged("Arial", c.typed, "Regular", false, false);
        EXPECT_EQ(page.SizeText(), c.shown);
        EXPECT_EQ(page.Font().height, c.height);
    }
}

TEST(FontPage, StyleSetsAndClearsWeightAndItalic) {
    CText text;
    text.m_font.width = 7;
    CFontPage page;
    page.Load(text);
    // The long face name is cut to kMaxFaceName characters, and the fourth argument sets
    // strikeOut.
    page.OnFontControlsChanged("A face name well beyond thirty-one characters", "10", "Bold Italic", true, false);
    EXPECT_EQ(page.Font().weight, 700);
    EXPECT_EQ(page.Font().italic, 1);
    EXPECT_EQ(page.Font().strikeOut, 1);
    EXPECT_EQ(page.Font().width, 7);  // the rest of the description is kept
    EXPECT_EQ(page.Font().faceName.size(), LogFont::kMaxFaceName);
    page.OnFontControlsChanged("Arial", "10", "Regular", false, false);
    EXPECT_EQ(page.Font().weight, 400);
    EXPECT_EQ(page.Font().italic, 0);
    // Choosing no colour sets the default text colour.
    page.OnColorChosen(std::nullopt);
    EXPECT_EQ(page.TextColor(), CFontPage::kDefaultTextColor);
}

}  // namespace
}  // namespace quillon
