/*
 * Checks the geometry and life cycle of design elements: building each kind from its class name
 * through the registry, the defaults each two-point constructor applies, rectangle normalisation,
 * hit testing on rotated bounds, placement origins, cloning, picture sizing and colour keying, and
 * the point lists of freehand and closed curves. Elements are built directly or through
 * CreateElement and are checked through their public fields and GetRect.
 */
#include <gtest/gtest.h>

#include "elements/BasicShapes.h"
#include "elements/ElementRegistry.h"
#include "elements/LineElements.h"
#include "elements/PictureElements.h"
#include "elements/SymbolShapes.h"
#include "elements/TextElement.h"

using namespace quillon;

namespace {

// Each of the 20 kinds must be created from its class name, report that name, map back to its
// code, and find the same table entry by code, compared by address.
TEST(ElementRegistry, EveryKindIsCreatedFromItsClassName) {
    ASSERT_EQ(ElementKinds().size(), 20u);
    for (const ElementKindInfo& info : ElementKinds()) {
        std::unique_ptr<CElement> element = CreateElement(info.className);
        ASSERT_TRUE(element) << info.className;
        EXPECT_STREQ(element->ClassName(), info.className);
        EXPECT_EQ(KindFromClassName(info.className), info.kind);
        EXPECT_EQ(FindKindByCode(info.kind), &info);
        EXPECT_EQ(element->m_lineWidth, 0) << "the no-argument constructor keeps the base defaults";
    }
    // Unknown names give 99, matching is case-sensitive, and CGroup is not creatable.
    EXPECT_EQ(KindFromClassName("CElement"), 99);
    EXPECT_EQ(KindFromClassName("crectangle"), 99);
    EXPECT_FALSE(CreateElement("CGroup"));
}

TEST(ElementConstruction, TwoPointsAreNormalisedAndTheKindDefaultsApplied) {
    struct Case {
        std::unique_ptr<CElement> element;
        int16_t kind;
        int fillPattern;
        QRgb lineColor, patternColor;
        int noFill, shadow;
    };
    // The points come bottom-right first, so every rectangle must be normalised to 100, 50, 200,
    // 150.
    const QPoint a(200, 150), b(100, 50);
    Case cases[] = {
        {std::make_unique<CRectangle>(a, b), 102, 1, 0xFF000000, 0xFF0000FF, 0, 0},
        {std::make_unique<CFreehandLine>(a, b), 114, 1, 0xFF000000, 0xFFFF0000, 1, 0},
        {std::make_unique<CClosedCurve>(a, b), 120, 32, 0xFF7F7F7F, 0xFF7F7F7F, 0, 1},
        {std::make_unique<CCalloutBR>(a, b), 202, 32, 0xFF7F7F7F, 0xFF7F7F7F, 0, 1},
        {std::make_unique<CShapeArrowL>(a, b), 206, 37, 0xFF7F7F7F, 0xFFFFFF00, 0, 0},
        {std::make_unique<CShapeStar>(a, b), 207, 35, 0xFFC0C0C0, 0xFF0000FF, 0, 0},
        {std::make_unique<CShapeExplosion>(a, b), 208, 32, 0xFF7F7F7F, 0xFF7F7F7F, 0, 1},
        {std::make_unique<CShapeMoon>(a, b), 209, 36, 0xFF7F7F7F, 0xFF8080FF, 0, 0},
        {std::make_unique<CShapeSun>(a, b), 211, 33, 0xFFFF7F00, 0xFFFFFF00, 0, 0},
    };
    for (const Case& c : cases) {
        const CElement& e = *c.element;
        SCOPED_TRACE(e.ClassName());
        EXPECT_EQ(e.m_kind, c.kind);
        EXPECT_EQ(e.GetRect(), (ElementRect{100, 50, 200, 150}));
        // Two-point constructors set line width 1, where the no-argument constructor leaves 0.
        EXPECT_EQ(e.m_lineWidth, 1);
        EXPECT_EQ(e.m_fillPattern, c.fillPattern);
        EXPECT_EQ(e.m_lineColor, c.lineColor);
        EXPECT_EQ(e.m_patternColor, c.patternColor);
        EXPECT_EQ(e.m_noFill, c.noFill);
        EXPECT_EQ(e.m_shadow, c.shadow);
    }
    EXPECT_EQ(CShapeSun(a, b).m_fillColor, 0xFFFF7F00u);
    EXPECT_EQ(CLine(a, b).m_lineType, CLine::kDiagonalDown);

    const CText text(a, b);
    EXPECT_EQ(text.m_font.faceName, "Arial Narrow");
    EXPECT_EQ(text.m_font.height, 12);
    EXPECT_EQ(text.m_font.weight, 400);
    EXPECT_EQ(text.m_font.pitchAndFamily, 0x20);
    EXPECT_EQ(text.m_hAlign, 0);
    EXPECT_EQ(text.m_vAlign, 0);
    EXPECT_EQ(text.m_shadowDx, 2);
    EXPECT_EQ(text.m_shadowDy, 2);
}

TEST(ElementGeometry, SetRectKeepsValuesUnnormalised) {
    CRectangle r;
    // Unlike the two-point constructors, SetRect and ResizeRect don't reorder the values.
    r.SetRect(300, 200, 100, 50);
    EXPECT_EQ(r.GetRect(), (ElementRect{300, 200, 100, 50}));
    r.ResizeRect(1, 2, 3, 4);
    EXPECT_EQ(r.GetRect(), (ElementRect{1, 2, 3, 4}));
}

TEST(ElementGeometry, HitTestUsesTheRotatedBoundsGrownByThree) {
    struct Case {
        const char* name;
        int rotation;
        QPoint point;
        bool hit;
    };
    // Grown by 3, the box spans 97..203 by 97..123, with left and top inclusive and right and
    // bottom exclusive, so 203 and 123 miss but 202 and 122 hit. Turned 45 degrees about (150,
    // 110), its bounds reach about 0.71 * (50 + 10) = 42 above the centre, which takes in y 80.
    const Case cases[] = {
        {"left edge of the grown box", 0, {97, 100}, true},
        {"top edge of the grown box", 0, {150, 97}, true},
        {"right edge is outside", 0, {203, 120}, false},
        {"bottom edge is outside", 0, {150, 123}, false},
        {"just inside the right edge", 0, {202, 122}, true},
        {"360 is no rotation", 360, {203, 120}, false},
        {"-360 is no rotation", -360, {97, 97}, true},
        {"above the plain box", 0, {150, 80}, false},
        {"above the plain box, inside the box turned 45 degrees", 45, {150, 80}, true},
    };
    CRectangle r(QPoint(100, 100), QPoint(200, 120));
    for (const Case& c : cases) {
        r.m_rotation = c.rotation;
        EXPECT_EQ(r.HitTest(c.point), c.hit) << c.name;
    }
}

TEST(ElementGeometry, RotatedBoundsTurnsAboutTheIntegerCentre) {
    const ElementRect r{0, 0, 101, 51};
    EXPECT_EQ(CElement::RotatedBounds(r, 720), r);
    // Centre (50, 25): a quarter turn swaps the extents about it; the angle constant is
    // a hair above pi/2, which the truncation shows.
    EXPECT_EQ(CElement::RotatedBounds(r, 90), (ElementRect{24, -25, 76, 76}));
    // Turned 45 degrees, the half-extent is 50 * 1.414 = 70.7 about centre 50, so -20.7 and 120.7
    // truncate toward zero to -20 and 120.
    const ElementRect diamond = CElement::RotatedBounds({0, 0, 100, 100}, 45);
    EXPECT_EQ(diamond, (ElementRect{-20, -20, 120, 120}));
    EXPECT_EQ(CElement::RotatedBounds({0, 0, 100, 100}, -45), diamond);
}

TEST(ElementGeometry, PlacementOriginShiftsByCellAndOffsets) {
    const CRectangle r;
    struct Case {
        Placement p;
        QPoint origin;
    };
    // Second row: 3 and 2 give 2 steps across and 1 down. A step across is width 350 plus 0.1 as
    // 10 hundredths, a step down is height 200 plus 0.125 as 12, and 0.25 and 0.5 add 25 and 50.
    // Third row: 0.015 gives a gap of 1 and -0.019 an offset of -1, so (100 + 1) - 1 = 100.
    const Case cases[] = {
        {{}, {0, 0}},
        {{3, 2, 0.25f, 0.5f, 0.125f, 0.1f, 350, 200}, {(350 + 10) * 2 + 25, (200 + 12) * 1 + 50}},
        // Gaps and offsets are truncated to whole hundredths toward zero.
        {{2, 1, -0.019f, 0.0f, 0.0f, 0.015f, 100, 100}, {101 - 1, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(r.PlacementOrigin(c.p), c.origin);
}

TEST(ElementClone, CopiesPropertiesButNotTheLock) {
    CText text(QPoint(10, 10), QPoint(50, 20));
    text.m_text = "Name";
    text.m_font.faceName = "Serif";
    text.m_locked = 1;
    text.m_rotation = 30;
    text.m_reserved = 9;
    text.m_side = 2;
    text.m_shadowExtra = 7;
    auto clone = text.Clone();
    // The lock is cleared, while every other field set above must carry over.
    EXPECT_EQ(clone->m_locked, 0);
    EXPECT_STREQ(clone->ClassName(), "CText");
    EXPECT_EQ(clone->m_text, "Name");
    EXPECT_EQ(clone->m_font.faceName, "Serif");
    EXPECT_EQ(clone->m_rotation, 30);
    EXPECT_EQ(clone->m_reserved, 9);
    EXPECT_EQ(clone->m_side, 2);
    EXPECT_EQ(clone->m_shadowExtra, 7);

    CLine line(QPoint(0, 0), QPoint(5, 5));
    line.m_lineType = CLine::kVertical;
    EXPECT_EQ(static_cast<CLine&>(*line.Clone()).m_lineType, CLine::kVertical);
}

TEST(ElementClone, PicturesShareThePixelsUntilWritten) {
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(0xFF112233);
    CBtImage image(QPoint(60, 60), picture, 350, 200, false);
    image.m_backup = picture;
    image.m_hasBackup = 1;
    auto clone = std::unique_ptr<CBtImage>(static_cast<CBtImage*>(image.Clone().release()));
    // Equal constBits means the clone shares the image data; the backup and its flag are dropped.
    EXPECT_EQ(clone->m_picture.constBits(), image.m_picture.constBits());
    EXPECT_EQ(clone->m_pixelWidth, 4);
    EXPECT_EQ(clone->m_hasBackup, 0);
    EXPECT_TRUE(clone->m_backup.isNull());

    auto copy = image.CloneWithPictureCopy();
    EXPECT_NE(copy->m_picture.constBits(), image.m_picture.constBits());
    copy->m_picture.setPixel(0, 0, 0);
    EXPECT_EQ(image.m_picture.pixel(0, 0), 0xFF112233u);
}

TEST(PictureElement, ShrinksByFifthsUntilItFitsTheCard) {
    const CBtImage image(QPoint(60, 60), QImage(1000, 600, QImage::Format_ARGB32), 350, 200, true);
    // 261 x 156 matches six truncated steps of four fifths: 1000, 800, 640, 512, 409, 327, 261 and
    // 600, 480, 384, 307, 245, 196, 156. The stored pixel size stays 1000 x 600.
    EXPECT_EQ(image.GetRect(), (ElementRect{60, 60, 60 + 261, 60 + 156}));
    EXPECT_EQ(image.m_pixelWidth, 1000);
    EXPECT_EQ(image.m_pixelHeight, 600);
    EXPECT_EQ(image.m_kind, 116);
    EXPECT_EQ(image.m_lineWidth, 0);

    // A card no larger than the margin shrinks the picture to nothing and stops.
    const CBtImage tiny(QPoint(0, 0), QImage(40, 40, QImage::Format_ARGB32), 5, 5, true);
    EXPECT_EQ(tiny.GetRect(), (ElementRect{0, 0, 0, 0}));
}

TEST(PictureElement, ColourKeyPixelsBecomeTransparent) {
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgb(253, 254, 255));
    picture.setPixel(1, 0, qRgb(253, 254, 254));
    const CBtImage image(QPoint(60, 60), picture, 350, 200, true);
    // The exact colour (253, 254, 255) became transparent white, while the pixel one off in blue
    // stays opaque and unchanged.
    EXPECT_EQ(image.m_picture.pixel(0, 0), 0x00FFFFFFu);
    EXPECT_EQ(image.m_picture.pixel(1, 0), qRgb(253, 254, 254));
    EXPECT_EQ(image.m_hasTransparency, 1) << "a keyed pixel makes the logo transparent";
}

TEST(Curves, AddPointDropsConsecutiveRepeatsOnly) {
    CFreehandLine line(QPoint(0, 0), QPoint(0, 0));
    for (QPointF p : {QPointF(5, 5), QPointF(5, 5), QPointF(6, 5), QPointF(5, 5)}) line.AddPoint(p);
    // The second (5, 5) repeats its predecessor and is dropped; the last one follows (6, 5) and
    // stays.
    EXPECT_EQ(line.m_points.size(), 3u);
}

TEST(Curves, BoundsReachEveryPointAndTruncate) {
    CClosedCurve curve;
    curve.SetRect(1, 2, 3, 4);
    curve.RecomputeBounds();
    EXPECT_EQ(curve.GetRect(), (ElementRect{1, 2, 3, 4})) << "no points: unchanged";
    // Each coordinate truncates, so (90.9, 10.5) gives a zero-size box at (90, 10).
    curve.AddPoint(QPointF(90.9, 10.5));
    curve.RecomputeBounds();
    EXPECT_EQ(curve.GetRect(), (ElementRect{90, 10, 90, 10}));
    curve.AddPoint(QPointF(20.2, 30.7));
    curve.RecomputeBounds();
    EXPECT_EQ(curve.GetRect(), (ElementRect{20, 10, 90, 30})) << "the first point is the rightmost";
}

TEST(Curves, SetRectMovesAndResizeRectScalesThePoints) {
    CFreehandLine line(QPoint(10, 10), QPoint(30, 20));
    line.AddPoint(QPointF(10, 10));
    line.AddPoint(QPointF(20, 15));
    line.AddPoint(QPointF(30, 20));
    // SetRect shifts every point by the corner's move of (100, 50), so (20, 15) lands on (120,
    // 65).
    line.SetRect(110, 60, 130, 70);
    EXPECT_EQ(line.m_points[1], QPointF(120, 65));

    line.ResizeRect(110, 60, 150, 70);  // twice as wide
    EXPECT_EQ(line.m_points[0], QPointF(110, 60));
    // x scales from the left edge: (120 - 110) * 2 + 110 = 130, while y keeps its value.
    EXPECT_EQ(line.m_points[1], QPointF(130, 65));
    EXPECT_EQ(line.m_points[2], QPointF(150, 70));

    CFreehandLine flat(QPoint(10, 10), QPoint(10, 30));
    flat.AddPoint(QPointF(10, 20));
    flat.ResizeRect(50, 10, 80, 70);  // old width 0: offset from the left kept
    // y still scales, from height 20 to 60: (20 - 10) * 3 + 10 = 40, and x is 50 + 0.
    EXPECT_EQ(flat.m_points[0], QPointF(50, 40));
}

}  // namespace
