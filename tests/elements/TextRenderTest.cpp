// Text elements and the text layout of the drawing surface.
#include "RenderTestSupport.h"
#include "elements/TextElement.h"
#include "elements/graphics/GlyphCache.h"
#include "elements/graphics/TextDrawing.h"
#include <QPainter>
#include <QRawFont>
#include <gtest/gtest.h>

namespace quillon {
namespace {

using test::InkBounds;
using test::Make;
using test::RenderAlone;

// Opaque ARGB values: every text made by Text() is drawn in kRed, and kBlue is the colour the
// shadow test counts.
constexpr QRgb kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

// Builds a text element in a 300 x 100 box at (20, 20) by default, set in Arial at height 12 and
// coloured kRed; tests change single fields on the result before rendering it alone.
std::unique_ptr<CText> Text(const char* text, int x = 20, int y = 20, int w = 300, int h = 100)
{
    auto t = Make<CText>(x, y, w, h);
    t->m_text = text;
    t->m_font.faceName = "Arial";
    t->m_font.height = 12;
    t->m_textColor = kRed;
    return t;
}

TEST(TextRenderTest, ShadowOnlyWhenTheFlagIsExactlyOne)
{
    for (int flag : {0, 1, 2}) {
        auto text = Text("Shadow");
        text->m_shadow = flag;
        // The pixels counted below are those near kBlue, so this shadow colour, whose bytes differ
        // from kBlue's, is expected to come out blue.
        text->m_shadowColor = 0x00FF0000;  // blue
        text->m_shadowAlpha = 255;
        text->m_shadowDx = 4;
        text->m_shadowDy = 4;
        // Counts pixels within 60 of kBlue in a render at 100 DPI; more than 20 only asks that
        // some shadow shows, 0 that none does, for 0 and 2 alike.
        const int blue = test::CountNear(RenderAlone(std::move(text), 100), kBlue, 60);
        if (flag == 1)
            EXPECT_GT(blue, 20) << flag;
        else
            EXPECT_EQ(blue, 0) << flag;
    }
}

TEST(TextRenderTest, EmptyTextDrawsNothingNotEvenItsShadow)
{
    auto text = Text("");
    // Even with the shadow on, the expected ink bounds are an empty rectangle, so not one pixel
    // may be painted.
    text->m_shadow = 1;
    EXPECT_EQ(InkBounds(RenderAlone(std::move(text))), QRect());
}

// 12 points is 16 units: a capital H of a sans face stands about 0.72 em.
TEST(TextRenderTest, EmSizeIsInPointsOfA96DpiSurface)
{
    for (int dpi : {100, 300}) {
        const QRect ink = InkBounds(RenderAlone(Text("H"), dpi));
        // Dividing by dpi / 100 turns pixels back into units: at 300 DPI an H about 35 pixels high
        // gives 11.52, the expected 16 * 0.72, within 1.2.
        const double capHeight = ink.height() / (dpi / 100.0);
        EXPECT_NEAR(capHeight, 16 * 0.72, 1.2) << dpi;
    }
}

TEST(TextRenderTest, OnlyWeight700IsBold)
{
    auto render = [](int weight) {
        auto text = Text("Weight");
        text->m_font.weight = weight;
        return RenderAlone(std::move(text), 100);
    };
    const QImage regular = render(400);
    EXPECT_EQ(render(600), regular);
    EXPECT_EQ(render(800), regular);
    // A bold face paints thicker strokes, so it must leave more pixels near kRed than the regular
    // image.
    EXPECT_GT(test::CountNear(render(700), kRed, 60), test::CountNear(regular, kRed, 60));
}

TEST(TextRenderTest, UnknownFamilyFallsBackToSansSerif)
{
    auto named = Text("Fallback");
    named->m_font.faceName = "No Such Family At All";
    auto generic = Text("Fallback");
    generic->m_font.faceName = "sans-serif";
    // The images must be identical, so a family name that matches nothing is drawn with the face
    // the generic sans-serif name picks.
    EXPECT_EQ(RenderAlone(std::move(named)), RenderAlone(std::move(generic)));
}

TEST(TextRenderTest, AlignmentsPlaceTheInkInTheRectangle)
{
    struct Case {
        int h, v;
        bool right, bottom;  // ink near the far edge
    };
    // The last case gives out-of-range alignments, 7 and -1, and expects them to place the ink
    // like 0, 0 at the top left.
    const Case cases[] = {{0, 0, false, false}, {2, 2, true, true}, {1, 1, false, false}, {7, -1, false, false}};
    for (const Case& c : cases) {
        auto text = Text("Align", 20, 20, 300, 100);
        text->m_hAlign = c.h;
        text->m_vAlign = c.v;
        const QRect ink = InkBounds(RenderAlone(std::move(text)));
        // The box spans x 20 to 320 and y 20 to 120, so ink past 300 or 100 sits against the right
        // or bottom edge.
        EXPECT_EQ(ink.right() > 300, c.right) << c.h << "," << c.v;
        EXPECT_EQ(ink.bottom() > 100, c.bottom) << c.h << "," << c.v;
        if (c.h == 1)
            EXPECT_NEAR(ink.center().x(), 170, 3);
        if (c.h == 0 || c.h == 7)
            EXPECT_LT(ink.left(), 24);
    }
}

TEST(TextRenderTest, LongTextWrapsIsClippedAndTrimmedInTheMiddle)
{
    const QString text = "one two three four five six seven eight nine ten eleven twelve thirteen fourteen";
    const CTextFont font{"Arial", 12, 0};
    const LaidOutText roomy = LayOutText(text, font, {120, 400}, {});
    const LaidOutText tight = LayOutText(text, font, {120, 40}, {});
    EXPECT_FALSE(roomy.overflows);
    EXPECT_GT(roomy.bounds.height(), 60) << "wrapped into several lines";
    EXPECT_LE(roomy.bounds.right(), 120.01);
    EXPECT_TRUE(tight.overflows);
    // The 0.01 slack allows for rounding in the floating bounds; a box too short keeps only lines
    // that end above its bottom.
    EXPECT_LE(tight.bounds.bottom(), 40.01) << "whole lines only";
    EXPECT_LE(tight.bounds.right(), 120.01);

    // Rendering the same text into the same small box must keep every painted pixel inside the box
    // at (20, 20).
    const QRect ink = InkBounds(RenderAlone(Text(text.toLatin1().constData(), 20, 20, 120, 40)));
    EXPECT_TRUE(QRect(20, 20, 120, 40).contains(ink));
}

// A megabyte of text without a space costs what the box can show: the lines past its bottom are
// never laid out, and the last line still ends with the text's end.
TEST(TextRenderTest, AHugeTextCostsWhatTheBoxShows)
{
    // One word of 1048576 letters with no break point, ended by END so the last glyph laid out can
    // be checked.
    QString text = QString(1024 * 1024, QChar('x'));
    text.append(QStringLiteral("END"));
    const CTextFont font{"Arial", 12, 0};
    const LaidOutText laidOut = LayOutText(text, font, {120, 40}, {});
    EXPECT_TRUE(laidOut.overflows);
    EXPECT_LE(laidOut.bounds.bottom(), 40.01);
    // Fewer than 200 glyphs shows layout stopped at the lines the 40-unit box can show.
    EXPECT_LT(laidOut.glyphs.size(), 200u) << "two lines of a small box";
    // The last glyph must be the index the font gives for D, so the final shown line carries the
    // text's end.
    EXPECT_EQ(laidOut.glyphs.back().index, laidOut.glyphs.back().font.glyphIndexesForString("D").value(0));
}

TEST(TextRenderTest, VerticalTextRunsDownTheRectangle)
{
    auto text = Text("Vertical", 20, 20, 60, 160);
    text->m_vertical = 1;
    const QRect ink = InkBounds(RenderAlone(std::move(text)));
    EXPECT_GT(ink.height(), 2 * ink.width());
    // The box spans x 20 to 80, so ink starting past 50 lies in its right half.
    EXPECT_GT(ink.left(), 50) << "the first line runs along the right edge";
}

TEST(TextRenderTest, RotatedTextTurnsCounterClockwise)
{
    // The box spans x 100 to 250, centred at 175; turned 90 degrees with centred alignment, the
    // ink must stand upright around that centre.
    auto text = Text("Turned text", 100, 80, 150, 20);
    text->m_hAlign = 1;
    text->m_vAlign = 1;
    text->m_rotation = 90;
    const QRect ink = InkBounds(RenderAlone(std::move(text)));
    EXPECT_GT(ink.height(), 2 * ink.width());
    EXPECT_NEAR(ink.center().x(), 175, 4);
}

// Upright text comes from cached glyph pictures, turned or very large text from
// outlines: both must put the same ink in the same place.
TEST(TextRenderTest, GlyphPicturesAndOutlinesAgree)
{
    auto render = [](int rotation, int points, int dpi, const char* words = "Agree") {
        auto text = Text(words, 20, 20, 320, 160);
        text->m_rotation = rotation;
        text->m_font.height = points;
        return RenderAlone(std::move(text), dpi);
    };
    for (int points : {9, 40}) {
        // A turn of 360 degrees leaves the text upright yet is expected to take the outline route,
        // so the two renders compare glyph pictures with outlines.
        const QImage upright = render(0, points, 300), turned = render(360, points, 300);
        const QRect a = InkBounds(upright), b = InkBounds(turned);
        // Ink corners may differ by at most 2 pixels of Manhattan distance, and the ink counts by
        // one twentieth, 5 percent.
        EXPECT_LE((a.topLeft() - b.topLeft()).manhattanLength(), 2) << points;
        EXPECT_LE((a.bottomRight() - b.bottomRight()).manhattanLength(), 2) << points;
        const int inkA = test::CountNear(upright, kRed, 100), inkB = test::CountNear(turned, kRed, 100);
        EXPECT_NEAR(inkA, inkB, inkA / 20) << points;
    }
    // 150 points at 600 DPI is past the largest glyph picture.
    EXPECT_GT(InkBounds(render(0, 150, 600, "Ag")).height(), 300);
}

// A glyph is rasterised once and coloured for each colour: every colour must give the
// very pixels filling the outline in that colour gives.
TEST(TextRenderTest, GlyphPicturesInAnyColourMatchAFillInThatColour)
{
    // The assertion stops the test when DejaVu Sans cannot be loaded.
    const QRawFont font = QRawFont::fromFont(QFont("DejaVu Sans", 20));
    ASSERT_TRUE(font.isValid());
    const double scale = 1.7;
    for (const quint32 glyph : font.glyphIndexesForString("Ag&")) {
        for (const QPointF phase : {QPointF(0, 0), QPointF(0.25, 0.75)}) {
            for (const QRgb colour : {0xFFFF0000u, 0x80336699u, 0xC0FF8000u, 0xFF000000u, 0x00FFFFFFu, 0xFFFFFFFFu}) {
                const GlyphImage image = CachedGlyphImage(font, glyph, scale, phase, colour);
                ASSERT_FALSE(image.image.isNull());
                // The reference is the glyph outline scaled by 1.7 and shifted by the same phase,
                // filled with antialiasing into an image of the cached picture's size.
                QPainterPath path = QTransform::fromScale(scale, scale).map(font.pathForGlyph(glyph));
                path.translate(phase);
                QImage filled(image.image.size(), QImage::Format_ARGB32_Premultiplied);
                filled.fill(Qt::transparent);
                QPainter painter(&filled);
                painter.setRenderHint(QPainter::Antialiasing);
                // Moving by minus the cached picture's offset lines the reference up with it, so
                // pixel (0, 0) of both covers the same spot.
                painter.translate(-image.offset);
                painter.fillPath(path, QColor::fromRgba(colour));
                painter.end();
                // The comparison is pixel exact, so any rounding difference in colouring a cached
                // glyph fails.
                EXPECT_EQ(image.image, filled) << glyph << " " << phase.x() << " " << std::hex << colour;
            }
        }
    }
}

}  // namespace
}  // namespace quillon
