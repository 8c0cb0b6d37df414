// Element kinds drawn on a rendered card: placement, frame, shadow, fills.
#include "RenderTestSupport.h"
#include "elements/BasicShapes.h"
#include "elements/LineElements.h"
#include "elements/PictureElements.h"
#include "elements/SymbolShapes.h"
#include <QPainter>
#include <gtest/gtest.h>

namespace quillon {
namespace {

using test::Make;
using test::Near;
using test::RenderAlone;

constexpr QRgb kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kGreen = 0xFF00FF00;

// Make adds kCorner (50) to each coordinate, and the probes below find the shape at x, y without
// it. So the card's top-left corner corresponds to kCorner.
template <class Kind>
std::unique_ptr<Kind> Filled(int x, int y, int w, int h, int pattern, QRgb fill = kRed, QRgb colour = kBlue)
{
    auto shape = Make<Kind>(x, y, w, h);
    shape->m_fillPattern = pattern;
    shape->m_fillColor = fill;
    shape->m_patternColor = colour;
    shape->m_lineWidth = 0;
    return shape;
}

TEST(ShapeRenderTest, RectangleEdgesLandOnTheirPixelsAtEveryResolution)
{
    for (int dpi : {100, 300}) {
        // f is pixels per unit. The rectangle covers units 10 to 110 by 20 to 70. Each pair of
        // probes reads the last pixel inside an edge and the first outside it, for example pixels
        // 30 and 329 across at 300 dpi.
        const QImage card = RenderAlone(Filled<CRectangle>(10, 20, 100, 50, 1), dpi);
        const int f = dpi / 100;
        EXPECT_TRUE(Near(card.pixel(10 * f, 20 * f), kRed)) << dpi;
        EXPECT_TRUE(Near(card.pixel(110 * f - 1, 70 * f - 1), kRed)) << dpi;
        EXPECT_TRUE(Near(card.pixel(10 * f - 1, 40 * f), kWhite)) << dpi;
        EXPECT_TRUE(Near(card.pixel(110 * f, 40 * f), kWhite)) << dpi;
        EXPECT_TRUE(Near(card.pixel(50 * f, 20 * f - 1), kWhite)) << dpi;
        EXPECT_TRUE(Near(card.pixel(50 * f, 70 * f), kWhite)) << dpi;
    }
}

TEST(ShapeRenderTest, BorderIsCentredOnTheOutline)
{
    auto shape = Make<CRectangle>(20, 20, 100, 50);
    shape->m_noFill = 1;
    shape->m_lineWidth = 4;
    shape->m_lineColor = kBlue;
    const QImage card = RenderAlone(std::move(shape), 100);
    // The 4-wide border is centred on x = 20, covering 18 to 22, so pixels 18 to 21 are blue and
    // 17 and 22 are white.
    EXPECT_TRUE(Near(card.pixel(18, 40), kBlue));
    EXPECT_TRUE(Near(card.pixel(21, 40), kBlue));
    EXPECT_TRUE(Near(card.pixel(17, 40), kWhite));
    EXPECT_TRUE(Near(card.pixel(22, 40), kWhite));
}

TEST(ShapeRenderTest, StarPointsUpAndCastsItsShadowToTheRight)
{
    auto star = Filled<CShapeStar>(100, 50, 100, 100, 1);
    star->m_shadow = 1;
    star->m_shadowDx = 10;
    star->m_shadowDy = 0;
    star->m_shadowColor = 0x00FF0000;  // blue in COLORREF form
    star->m_shadowAlpha = 255;
    const QImage card = RenderAlone(std::move(star), 100);
    // Centre (150, 100), outer radius 50: the top point and the tip at -18 degrees.
    EXPECT_TRUE(Near(card.pixel(150, 53), kRed));
    // With the star pointing up, (150, 148) lies in the notch between the two lower points.
    EXPECT_TRUE(Near(card.pixel(150, 148), kWhite));
    // 50 cos 18 is about 47.6 and 50 sin 18 is about 15.5, which puts the tip near (197, 85). The
    // shadow is moved 10 right, so at x = 203 only the shadow's tip is drawn.
    const int tipX = 150 + 47, tipY = 100 - 15;
    EXPECT_TRUE(Near(card.pixel(tipX - 3, tipY), kRed));
    EXPECT_TRUE(Near(card.pixel(tipX + 6, tipY), kBlue));
    EXPECT_TRUE(Near(card.pixel(150, 45), kWhite));  // no shadow above
}

TEST(ShapeRenderTest, StarSizeComesFromTheWidthOnly)
{
    const QRect wide = test::InkBounds(RenderAlone(Filled<CShapeStar>(100, 50, 100, 100, 1)));
    const QRect flat = test::InkBounds(RenderAlone(Filled<CShapeStar>(100, 80, 100, 40, 1)));
    // The frames are both 100 wide but 100 and 40 tall. Equal ink bounds show that the height
    // plays no part.
    EXPECT_EQ(wide.size(), flat.size());
}

TEST(ShapeRenderTest, IdenticalPatternsAndOutOfRangePatterns)
{
    auto render = [](int pattern) { return RenderAlone(Filled<CRhombus>(20, 20, 200, 120, pattern), 100); };
    // Patterns 28 and 30 render identically. Out-of-range values fall back to a solid fill, and
    // pattern 0 matches a card holding only a zero-size rectangle.
    EXPECT_EQ(render(28), render(30));
    const QImage solid = render(1);
    for (int pattern : {43, 99, -1})
        EXPECT_EQ(render(pattern), solid) << pattern;
    EXPECT_EQ(render(0), RenderAlone(Make<CRectangle>(0, 0, 0, 0), 100)) << "pattern 0 fills nothing";
}

TEST(ShapeRenderTest, GradientTurnsWithARotatedDiamond)
{
    // Pattern 25: P at the left edge, F at the right edge of the frame.
    auto upright = Filled<CRhombus>(100, 20, 160, 160, 25, kRed, kBlue);
    const QImage a = RenderAlone(std::move(upright), 100);
    // The frame spans x 100 to 260, and both probes sit 4 pixels in from an edge on the middle
    // row.
    EXPECT_TRUE(Near(a.pixel(104, 100), kBlue, 24));
    EXPECT_TRUE(Near(a.pixel(256, 100), kRed, 24));
    auto turned = Filled<CRhombus>(100, 20, 160, 160, 25, kRed, kBlue);
    turned->m_rotation = 90;  // counter-clockwise: the frame's left edge goes to the bottom
    const QImage b = RenderAlone(std::move(turned), 100);
    EXPECT_TRUE(Near(b.pixel(180, 176), kBlue, 24));
    EXPECT_TRUE(Near(b.pixel(180, 24), kRed, 24));
}

TEST(ShapeRenderTest, PathGradientCentreAtTheNamedCornerOfARotatedFrame)
{
    auto shape = Filled<CRectangle>(100, 50, 100, 100, 38, kRed, kBlue);  // P at the frame's top-left
    shape->m_rotation = 180;
    const QImage card = RenderAlone(std::move(shape), 100);
    // Turning 180 degrees about the centre moves the frame's top-left corner to the bottom-right,
    // so P appears near (198, 148).
    EXPECT_TRUE(Near(card.pixel(198, 148), kBlue, 16));
    EXPECT_TRUE(Near(card.pixel(101, 51), kRed, 16));
}

TEST(ShapeRenderTest, ShadowLiesUnderTheFillAndNeedsAFillOrABorder)
{
    auto shape = Filled<CRectangle>(20, 20, 60, 40, 1);
    shape->m_shadow = 1;
    shape->m_shadowDx = 10;
    shape->m_shadowDy = 10;
    shape->m_shadowColor = 0x0000FF00;
    shape->m_shadowAlpha = 255;
    shape->m_transparency = 128;  // the shadow keeps its own alpha
    const QImage card = RenderAlone(std::move(shape), 100);
    // The shadow covers units 30 to 90 by 30 to 70, so (85, 65) is shadow alone. Half-transparent
    // red gives (255, 127, 127) over white and (127, 127, 0) over the green shadow.
    EXPECT_TRUE(Near(card.pixel(85, 65), kGreen));
    EXPECT_TRUE(Near(card.pixel(25, 25), qRgb(255, 127, 127), 3));
    EXPECT_TRUE(Near(card.pixel(75, 55), qRgb(127, 127, 0), 3)) << "half-transparent red over the shadow";

    auto hollow = Make<CRectangle>(20, 20, 60, 40);
    hollow->m_noFill = 1;
    hollow->m_lineWidth = 0;
    hollow->m_shadow = 1;
    EXPECT_EQ(test::InkBounds(RenderAlone(std::move(hollow))), QRect()) << "no fill, no border: no shadow";
}

TEST(ShapeRenderTest, LinesIgnoreRotationAndFollowTheirType)
{
    auto line = Make<CLine>(20, 20, 100, 60);
    line->m_lineType = CLine::kDiagonalUp;
    line->m_lineWidth = 3;
    line->m_lineColor = kBlue;
    line->m_rotation = 45;
    const QImage card = RenderAlone(std::move(line), 100);
    // The frame spans 20 to 120 by 20 to 80, and the upward diagonal runs from (20, 80) to (120,
    // 20), passing (70, 50). A tolerance of 60 covers antialiased pixels at the edge of the 3-wide
    // line.
    EXPECT_TRUE(Near(card.pixel(22, 79), kBlue, 60));
    EXPECT_TRUE(Near(card.pixel(70, 50), kBlue, 60));
    EXPECT_TRUE(Near(card.pixel(22, 21), kWhite));
}

TEST(ShapeRenderTest, SunRaysShowAtWidthZero)
{
    auto sun = Filled<CShapeSun>(100, 50, 100, 100, 0);
    sun->m_noFill = 1;
    sun->m_lineColor = kBlue;
    const QImage card = RenderAlone(std::move(sun), 100);
    // Ray 0 runs from 60 to 80 units right of the centre (150, 100).
    EXPECT_LT(qRed(card.pixel(220, 100)), 200);
    EXPECT_TRUE(Near(card.pixel(240, 100), kWhite));
}

// Four distinct coloured quadrants show where each part of the picture lands, revealing any flip,
// turn or offset.
QImage Quadrants()
{
    QImage picture(20, 20, QImage::Format_ARGB32);
    QPainter p(&picture);
    p.fillRect(0, 0, 10, 10, QColor(kRed));
    p.fillRect(10, 0, 10, 10, QColor(kGreen));
    p.fillRect(0, 10, 10, 10, QColor(kBlue));
    p.fillRect(10, 10, 10, 10, QColor(Qt::black));
    return picture;
}

TEST(ShapeRenderTest, BackgroundSitsAtTheCardCornerUnturned)
{
    auto background = std::make_unique<CBkgImage>(Quadrants(), 350, 200, 1);
    background->SetRect(130, 80, 480, 280);  // its own corner does not matter
    background->m_rotation = 45;
    background->m_transparency = 10;
    const QImage card = RenderAlone(std::move(background), 100);
    // Despite its own rectangle and its 45-degree rotation, the background fills the whole 350 by
    // 200 card unturned.
    EXPECT_TRUE(Near(card.pixel(2, 2), kRed));
    EXPECT_TRUE(Near(card.pixel(347, 2), kGreen));
    EXPECT_TRUE(Near(card.pixel(2, 197), kBlue));
    EXPECT_TRUE(Near(card.pixel(347, 197), qRgb(0, 0, 0)));
}

TEST(ShapeRenderTest, PictureStretchesIntoItsRectangleAndClonesShareIntactPixels)
{
    auto logo = std::make_unique<CBtImage>(QPoint(60, 60), Quadrants(), 350, 200, false);
    logo->SetRect(60, 60, 160, 160);
    const QImage before = logo->m_picture;
    auto clone = logo->Clone();
    const QImage card = RenderAlone(std::move(logo), 100);
    // The rectangle 60 to 160 lands on pixels 10 to 110, so each 10-pixel quadrant stretches to 50
    // pixels. That gives red at (12, 12), green at (105, 15) and black at (105, 105).
    EXPECT_TRUE(Near(card.pixel(12, 12), kRed));
    EXPECT_TRUE(Near(card.pixel(105, 105), qRgb(0, 0, 0)));
    EXPECT_TRUE(Near(card.pixel(105, 15), kGreen));
    // Rendering the original leaves the clone's picture equal to the copy taken before, and the
    // clone keeps ARGB32.
    EXPECT_EQ(static_cast<CBtImage&>(*clone).m_picture, before);
    EXPECT_EQ(static_cast<CBtImage&>(*clone).m_picture.format(), QImage::Format_ARGB32);
}

TEST(ShapeRenderTest, PlacementShiftsTheDrawing)
{
    auto shape = Filled<CRectangle>(10, 10, 20, 20, 1);
    // The card renderer's offsets of half an inch plus a second column of a 100-unit card.
    QImage image(300, 100, QImage::Format_RGB32);
    image.fill(kWhite);
    {
        QPainter painter(&image);
        shape->DrawPlacedOnDC(painter, Placement{2, 1, -0.5f, -0.5f, 0, 0.25f, 100, 100}, 1.0);
    }
    EXPECT_TRUE(Near(image.pixel(125 + 15, 20), kRed));
    EXPECT_TRUE(Near(image.pixel(20, 20), kWhite));
}

}  // namespace
}  // namespace quillon
