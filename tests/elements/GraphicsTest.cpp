// The drawing surface: transforms, pens, hatches, gradients and paths.
#include "RenderTestSupport.h"
#include "elements/FillShape.h"
#include "elements/graphics/Graphics.h"
#include "elements/graphics/HatchPatterns.h"
#include <QPainter>
#include <gtest/gtest.h>
#include <set>

namespace quillon {
namespace {

using test::Near;

// These are QRgb values with full alpha. Near compares only the red, green and blue channels, so
// alpha in an expected colour never affects a probe.
constexpr QRgb kWhite = 0xFFFFFFFF, kBlack = 0xFF000000, kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

// Draws on a white image of the given pixel size at `scale` pixels per unit.
template <class Draw>
QImage Paint(int width, int height, double scale, Draw draw)
{
    // RGB32 keeps no alpha, so translucent paint is blended onto the white fill. The probes then
    // read the blended colour, which the translucent path-gradient cases depend on.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    CGraphics g(painter, scale);
    draw(g);
    return image;
}

// Interpolates each channel linearly and rounds to nearest, and the result is always opaque. For
// example, Mix(kRed, kBlue, 0.5) gives red 255 - 127.5 + 0.5 = 128 and blue 127.5 + 0.5 = 128,
// which is qRgb(128, 0, 128).
QRgb Mix(QRgb a, QRgb b, double t)
{
    auto m = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return qRgb(m(qRed(a), qRed(b)), m(qGreen(a), qGreen(b)), m(qBlue(a), qBlue(b)));
}

// After translating to (50, 50) and turning 90 degrees, the segment along +x ends at (50, 90), so
// (50, 80) lies on it. An unturned line would instead pass through (80, 50).
TEST(GraphicsTest, PositiveRotationTurnsClockwiseOnTheSurface)
{
    const QImage image = Paint(100, 100, 1, [](CGraphics& g) {
        g.TranslateTransform(50, 50);
        g.RotateTransform(90);
        g.DrawLine(CPen{kBlack, 4, 0}, {0, 0}, {40, 0});  // along +x, turned to point down
    });
    EXPECT_TRUE(Near(image.pixel(50, 80), kBlack));
    EXPECT_TRUE(Near(image.pixel(80, 50), kWhite));
}

// At scale 3 the 5-unit square from 10 to 15 covers device pixels 30 to 44, so 31 and 44 are red
// and 46 is white. If the 30-degree turn survived the reset, the square would be moved off these
// probes.
TEST(GraphicsTest, ResetTransformReturnsToTheScaledLogicalFrame)
{
    const QImage image = Paint(60, 60, 3, [](CGraphics& g) {
        g.RotateTransform(30);
        g.ResetTransform();
        g.FillRectangle(CBrush::Solid(kRed), QRectF(10, 10, 5, 5));
    });
    EXPECT_TRUE(Near(image.pixel(31, 31), kRed));
    EXPECT_TRUE(Near(image.pixel(44, 44), kRed));
    EXPECT_TRUE(Near(image.pixel(46, 46), kWhite));
}

// A round join of the 10-wide pen would stop 5 pixels above the tip at y = 30, leaving y = 15
// white. Only a miter reaches y = 15, while y = 2 lies beyond the miter's reach.
TEST(GraphicsTest, ThickBordersKeepSharpTips)
{
    // A tip of about 23 degrees: its miter reaches about 25 pixels beyond the corner.
    const QImage image = Paint(200, 160, 1, [](CGraphics& g) {
        const QPointF triangle[] = {{100, 30}, {120, 130}, {80, 130}};
        g.DrawPolygon(CPen{kBlack, 10, 0}, triangle);
    });
    EXPECT_TRUE(Near(image.pixel(100, 15), kBlack));
    EXPECT_TRUE(Near(image.pixel(100, 2), kWhite));
}

// Runs of ink along a horizontal line drawn from x = 0.
std::vector<int> Runs(const QImage& image, int y)
{
    std::vector<int> runs;
    bool ink = false;
    int length = 0;
    for (int x = 0; x < image.width(); ++x) {
        const bool here = qRed(image.pixel(x, y)) < 128;
        if (here != ink && length > 0) {
            runs.push_back(length);
            length = 0;
        }
        ink = here;
        ++length;
    }
    return runs;
}

// Dash lengths in the cases are whole multiples of the pen width. For example, dash style 1 at
// width 2 gives 6 on and 2 off, and at width 4 gives 12 and 4. Only the prefix is compared,
// because the pattern keeps repeating and the last run is dropped.
TEST(GraphicsTest, DashLengthsAreMultiplesOfTheWidth)
{
    struct Case {
        const char* name;
        int dash;
        double width;
        std::vector<int> runs;  // ink, gap, ink, ... from the start
    };
    const Case cases[] = {
        {"dash", 1, 2, {6, 2, 6, 2}},
        {"dash at double width", 1, 4, {12, 4, 12, 4}},
        {"dot", 2, 2, {2, 2, 2, 2}},
        {"dash dot", 3, 2, {6, 2, 2, 2, 6}},
        {"dash dot dot", 4, 2, {6, 2, 2, 2, 2, 2, 6}},
    };
    for (const Case& c : cases) {
        const QImage image = Paint(80, 20, 1, [&](CGraphics& g) {
            // With smoothing off, edges fall on whole pixels, so the runs have exact lengths and
            // no grey pixels straddle the threshold.
            g.SetSmoothing(false);
            g.DrawLine(CPen{kBlack, c.width, c.dash}, {0, 10}, {80, 10});
        });
        const std::vector<int> runs = Runs(image, 10);
        // This is fatal rather than an expectation: slicing begin() + c.runs.size() past the end
        // of a shorter vector would be undefined.
        ASSERT_GE(runs.size(), c.runs.size()) << c.name;
        EXPECT_EQ(std::vector<int>(runs.begin(), runs.begin() + c.runs.size()), c.runs) << c.name;
    }
}

TEST(GraphicsTest, WidthZeroDrawsTheThinnestLine)
{
    // At scale 6, a pen of width 6 would cover 36 rows around y = 30. Width 0 must instead ink
    // only one or two rows in column 60 (antialiasing may split one device pixel over two rows),
    // counted with a lenient red threshold of 200.
    const QImage image = Paint(120, 60, 6, [](CGraphics& g) { g.DrawLine(CPen{kBlack, 0, 0}, {2, 5}, {18, 5}); });
    int inked = 0;
    for (int y = 20; y < 40; ++y)
        inked += qRed(image.pixel(60, y)) < 200;
    EXPECT_GE(inked, 1);
    EXPECT_LE(inked, 2);
}

TEST(GraphicsTest, HatchStylesAreDistinctPatterns)
{
    const HatchStyle styles[] = {
        HatchStyle::Horizontal, HatchStyle::Vertical, HatchStyle::ForwardDiagonal, HatchStyle::BackwardDiagonal,
        HatchStyle::Cross, HatchStyle::DiagonalCross, HatchStyle::Percent05, HatchStyle::Percent20,
        HatchStyle::Percent30, HatchStyle::DashedHorizontal, HatchStyle::DashedVertical, HatchStyle::SmallConfetti,
        HatchStyle::ZigZag, HatchStyle::DiagonalBrick, HatchStyle::HorizontalBrick, HatchStyle::Weave,
        HatchStyle::Plaid, HatchStyle::DottedGrid, HatchStyle::DottedDiamond, HatchStyle::Shingle,
        HatchStyle::Sphere, HatchStyle::SmallCheckerBoard, HatchStyle::SolidDiamond};
    // Inserting each style's 8-byte array into a set fails on a duplicate, so every style must
    // differ from all earlier ones. None may be the all-zero array.
    std::set<std::array<uint8_t, 8>> seen;
    for (HatchStyle style : styles) {
        const auto rows = HatchRows(style);
        EXPECT_TRUE(seen.insert(rows).second) << static_cast<int>(style);
        EXPECT_NE(rows, (std::array<uint8_t, 8>{})) << static_cast<int>(style);
    }
}

// One pattern pixel per logical unit at any scale, tiled from the hatch origin
// and not turned by the world transform, so neighbouring shapes' patterns meet.
TEST(GraphicsTest, HatchTilesAtDeviceResolutionFromTheOrigin)
{
    const CBrush hatch = CBrush::Hatch(HatchStyle::Horizontal, kBlack, kWhite);
    const QImage image = Paint(96, 96, 3, [&](CGraphics& g) {
        g.SetSmoothing(false);
        // At scale 3 each pattern row is three device pixels tall. With the origin at (2, 2), the
        // horizontal lines sit on unit rows 2, 10, 18 and so on.
        g.SetHatchOrigin({2, 2});
        g.FillRectangle(hatch, QRectF(0, 0, 16, 32));
        // The rectangle turns 33 degrees about (24, 16), which is device column 72, the column
        // probed below. Its rows must still match the left shape's rows at the same heights.
        g.TranslateTransform(24, 16);
        g.RotateTransform(33);  // a turned neighbour keeps the same rows
        g.TranslateTransform(-24, -16);
        g.FillRectangle(hatch, QRectF(18, 6, 12, 20));
    });
    for (int y = 6; y < 90; ++y) {
        // Worked example: y = 30 gives unit 10 and (10 - 2) % 8 == 0, a line row, while y = 33
        // gives unit 11, not a line row. The loop starts at 6, so the left operand is never
        // negative.
        const bool line = ((y / 3) - 2) % 8 == 0;  // rows 2, 10, 18 ... in units
        EXPECT_EQ(qRed(image.pixel(10, y)) < 128, line) << "left shape, y " << y;
        if (y >= 24 && y < 72)  // inside the turned shape along this column
            EXPECT_EQ(qRed(image.pixel(72, y)) < 128, line) << "turned shape, y " << y;
    }
}

// Start and end are one pixel inside the rectangle 10..90 by 10..50, and middle is a point on the
// half-way colour line. For the diagonal modes that is the corner away from both ends, so the
// half-way line joins the other two corners.
TEST(GraphicsTest, LinearGradientModesAndTiling)
{
    const QRectF rect(10, 10, 80, 40);
    struct Case {
        LinearGradientMode mode;
        QPoint start, end, middle;  // pixels expected at the start, end and half-way colour
    };
    const Case cases[] = {
        {LinearGradientMode::Horizontal, {11, 30}, {89, 30}, {50, 12}},
        {LinearGradientMode::Vertical, {50, 11}, {50, 49}, {12, 30}},
        {LinearGradientMode::ForwardDiagonal, {11, 11}, {89, 49}, {89, 11}},
        {LinearGradientMode::BackwardDiagonal, {89, 11}, {11, 49}, {11, 11}},
    };
    for (const Case& c : cases) {
        const QImage image = Paint(100, 60, 1, [&](CGraphics& g) {
            g.FillRectangle(CBrush::Linear(rect, kRed, kBlue, c.mode), rect);
        });
        const int mode = static_cast<int>(c.mode);
        EXPECT_TRUE(Near(image.pixel(c.start), kRed, 16)) << mode << " " << test::Hex(image.pixel(c.start));
        EXPECT_TRUE(Near(image.pixel(c.end), kBlue, 16)) << mode << " " << test::Hex(image.pixel(c.end));
        EXPECT_TRUE(Near(image.pixel(c.middle), Mix(kRed, kBlue, 0.5), 16)) << mode;
    }
    // Beyond its rectangle the gradient starts over.
    const QImage tiled = Paint(200, 60, 1, [&](CGraphics& g) {
        g.FillRectangle(CBrush::Linear(rect, kRed, kBlue, LinearGradientMode::Horizontal), QRectF(10, 10, 180, 40));
    });
    // The brush spans x 10 to 90 and repeats rather than reflects. So x = 91 restarts at red, and
    // x = 130 is (130 - 90) / 80 = 0.5 of the way through the next period.
    EXPECT_TRUE(Near(tiled.pixel(91, 30), kRed, 16));
    EXPECT_TRUE(Near(tiled.pixel(130, 30), Mix(kRed, kBlue, 0.5), 16));
}

// The trailing true gives a bell blend: red at both ends and blue at x = 50. x = 25 is half way
// from red to blue, which allows a wider tolerance of 24.
TEST(GraphicsTest, BellBlendHasTheEndColourInTheMiddle)
{
    const QRectF rect(0, 0, 100, 10);
    const QImage image = Paint(100, 10, 1, [&](CGraphics& g) {
        g.FillRectangle(CBrush::Linear(rect, kRed, kBlue, LinearGradientMode::Horizontal, true), rect);
    });
    EXPECT_TRUE(Near(image.pixel(0, 5), kRed, 12));
    EXPECT_TRUE(Near(image.pixel(50, 5), kBlue, 12));
    EXPECT_TRUE(Near(image.pixel(99, 5), kRed, 12));
    EXPECT_TRUE(Near(image.pixel(25, 5), Mix(kRed, kBlue, 0.5), 24));
}

// Pattern index -> the corner that holds the pattern colour P; F surrounds.
TEST(GraphicsTest, RectanglePathGradientsCentreOnTheirNamedPoint)
{
    const QRectF rect(0, 0, 200, 100);
    struct Case {
        int pattern;
        QPoint centre, farCorner;
    };
    const Case cases[] = {
        {38, {1, 1}, {198, 98}}, {39, {198, 1}, {1, 98}}, {40, {198, 98}, {1, 1}},
        {41, {1, 98}, {198, 1}}, {42, {100, 50}, {1, 1}},
    };
    // The translucent colours have alpha 0x80, about one half. Over the white RGB32 image they
    // read as roughly Mix(kWhite, colour, 0.5), within the tolerance of 16.
    for (const bool translucent : {false, true}) {
        const QRgb p = translucent ? 0x800000FF : kBlue, f = translucent ? 0x80FF0000 : kRed;
        for (const Case& c : cases) {
            const QImage image = Paint(200, 100, 1, [&](CGraphics& g) {
                // PatternBrush takes the surrounding colour F before the pattern colour P.
                g.FillRectangle(PatternBrush(c.pattern, f, p, rect), rect);
            });
            const QRgb seenP = translucent ? Mix(kWhite, kBlue, 0.5) : kBlue;
            const QRgb seenF = translucent ? Mix(kWhite, kRed, 0.5) : kRed;
            EXPECT_TRUE(Near(image.pixel(c.centre), seenP, 16)) << c.pattern << " " << translucent;
            EXPECT_TRUE(Near(image.pixel(c.farCorner), seenF, 16)) << c.pattern << " " << translucent;
        }
    }
    // Exact, not radial: the colour is constant along lines parallel to each edge.
    const QImage centred = Paint(200, 100, 1, [&](CGraphics& g) {
        g.FillRectangle(PatternBrush(42, kRed, kBlue, rect), rect);
    });
    // The centre is (100, 50) and the half-extents are 100 by 50. (150, 50) is 0.5 across and 0
    // down, while (150, 70) is 0.5 across and 0.4 down. A rectangular blend uses the larger of the
    // two, so both read the same. A radial blend would make (150, 70) redder.
    EXPECT_TRUE(Near(centred.pixel(150, 50), centred.pixel(150, 70), 6));
    EXPECT_TRUE(Near(centred.pixel(150, 50), Mix(kBlue, kRed, 0.5), 10));
    EXPECT_TRUE(Near(centred.pixel(100, 25), Mix(kBlue, kRed, 0.5), 10));
}

TEST(GraphicsTest, EllipsePathGradientPaintsNothingOutsideItsEllipse)
{
    const QRectF rect(0, 0, 100, 100);
    const QImage image = Paint(100, 100, 1, [&](CGraphics& g) {
        g.FillRectangle(PatternBrush(37, kRed, kBlue, rect), rect);
    });
    // Pattern 37 blends over the circle inscribed in the 100 by 100 square. (50, 25) lies half a
    // radius from the centre, giving the half-way colour. (50, 2) sits at the rim, where a looser
    // tolerance applies. The corner (3, 3) lies outside the circle and stays white.
    EXPECT_TRUE(Near(image.pixel(50, 50), kBlue, 12));
    EXPECT_TRUE(Near(image.pixel(50, 25), Mix(kBlue, kRed, 0.5), 12));
    EXPECT_TRUE(Near(image.pixel(50, 2), kRed, 24));
    EXPECT_TRUE(Near(image.pixel(3, 3), kWhite, 2));
}

TEST(GraphicsTest, PolygonsFillWithTheAlternateRule)
{
    // The vertices are listed in star order, so the edges cross. Under the alternate rule the
    // central pentagon at (50, 55) is crossed twice and stays white, while a winding rule would
    // fill it. (50, 20) lies in the top point.
    const QPointF pentagram[] = {{50, 5}, {79, 95}, {2, 39}, {98, 39}, {21, 95}};
    const QImage image = Paint(100, 100, 1, [&](CGraphics& g) { g.FillPolygon(CBrush::Solid(kBlack), pentagram); });
    EXPECT_TRUE(Near(image.pixel(50, 55), kWhite));
    EXPECT_TRUE(Near(image.pixel(50, 20), kBlack));
}

TEST(GraphicsTest, ArcAnglesRunClockwiseFromTheXAxis)
{
    CPath path;
    // The arc starts at angle 0 and sweeps 90 degrees. It begins at the right middle (200, 50) and
    // ends at the bottom middle (100, 100), so on this y-down surface positive angles turn
    // clockwise.
    path.AddArc(QRectF(0, 0, 200, 100), 0, 90);
    const QPainterPath& p = path.Path();
    EXPECT_NEAR(p.pointAtPercent(0).x(), 200, 1e-6);
    EXPECT_NEAR(p.pointAtPercent(0).y(), 50, 1e-6);
    EXPECT_NEAR(p.pointAtPercent(1).x(), 100, 1e-6);
    EXPECT_NEAR(p.pointAtPercent(1).y(), 100, 1e-6);
    // A true angle of 45 degrees lies on the diagonal of a circle's box but not an ellipse's parameter.
    CPath slanted;
    slanted.AddArc(QRectF(-100, -50, 200, 100), 45, 10);
    const QPointF start = slanted.Path().pointAtPercent(0);
    // The ellipse is centred on the origin. A true 45-degree angle puts the start on y = x, so the
    // ratio is 1. Had 45 been the parametric angle, the start would be (100 cos 45, 50 sin 45),
    // giving a ratio of 0.5.
    EXPECT_NEAR(start.y() / start.x(), 1.0, 1e-6);
}

}  // namespace
}  // namespace quillon
