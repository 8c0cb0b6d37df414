#include <gtest/gtest.h>

#include <QPainter>
#include <QRandomGenerator>
#include <vector>

#include "EffectTestPictures.h"
#include "effects/Convolution.h"
#include "effects/CutEdges.h"
#include "effects/CutPolygons.h"
#include "effects/EdgeEffects.h"
#include "effects/PictureAlpha.h"
#include "effects/PictureEffect.h"

namespace quillon {
namespace {

constexpr QRgb kGrey = 0xFF808080u;
constexpr QRgb kBack = 0xFF2040E0u;  // red 32, green 64, blue 224

TEST(FadeEdges, LeftBandBlendsTowardsTheBackColour) {
    QImage picture = test::Filled(50, 10, kGrey);
    FadeEdges(picture, 20, kBack, EdgeSet{true, false, false, false});  // nx = 10
    EXPECT_EQ(picture.pixel(0, 4), kBack);
    // Column 9 moves 1/10 of the way: 128 + trunc((32 - 128) / 10) = 119, ...
    EXPECT_EQ(picture.pixel(9, 4), qRgb(119, 122, 137));
    EXPECT_EQ(picture.copy(10, 0, 40, 10), test::Filled(40, 10, kGrey));
}

TEST(FadeEdges, RightBandStartsUnchangedAndCornersBlendTwice) {
    QImage picture = test::Filled(10, 10, qRgb(0, 0, 0));
    FadeEdges(picture, 50, qRgb(200, 200, 200), EdgeSet{false, true, true, false});  // n = 5
    EXPECT_EQ(picture.pixel(5, 7), qRgb(0, 0, 0));                                   // weight 0
    EXPECT_EQ(picture.pixel(9, 7), qRgb(160, 160, 160));                             // weight 4 of 5
    // (9, 0): right band gives 160, then the top band (weight 5) gives 200.
    EXPECT_EQ(picture.pixel(9, 0), qRgb(200, 200, 200));
    // (9, 4): 160, then the top band with weight 1: 160 + trunc(40 / 5) = 168.
    EXPECT_EQ(picture.pixel(9, 4), qRgb(168, 168, 168));
}

// Bands of no pixels (a 1 x 1 picture) leave the picture as it is; the sanitizer build checks
// that no blend divides by the empty band.
TEST(FadeEdges, ATinyPictureHasEmptyBands) {
    for (int percent : {0, 1, 99}) {
        QImage picture = test::Filled(1, 1, kGrey);
        FadeEdges(picture, percent, kBack, EdgeSet{true, true, true, true});
        EXPECT_EQ(picture.pixel(0, 0), kGrey) << percent;
    }
}

TEST(BevelEdges, LightensTopLeftAndDarkensBottomRight) {
    QImage picture = test::Filled(200, 100, kGrey);
    BevelEdges(picture, 12);                               // a = 12, q = 128 / 12
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 255, 255));   // top band: gains 128
    EXPECT_EQ(picture.pixel(199, 50), qRgb(11, 11, 11));   // loses trunc(128 / 12 * 11) = 117
    EXPECT_EQ(picture.pixel(0, 50), qRgb(255, 255, 255));  // left band: gains 128
    EXPECT_EQ(picture.pixel(100, 99), qRgb(11, 11, 11));   // bottom band: loses 117
    EXPECT_EQ(picture.pixel(100, 50), kGrey);
    // Mitred corner: at (198, 1) the top band (gains 117) ends before the right band starts.
    EXPECT_EQ(picture.pixel(198, 1), qRgb(245, 245, 245));
    EXPECT_EQ(picture.pixel(199, 1), qRgb(128 - 117, 128 - 117, 128 - 117));
}

// A picture with a transparent square and a half-transparent pixel.
QImage PictureWithHoles(int w, int h) {
    QImage picture = test::Filled(w, h, kGrey);
    for (int y = 20; y < 30; ++y)
        for (int x = 30; x < 40; ++x) picture.setPixel(x, y, 0x00FFFFFFu);
    picture.setPixel(45, 25, qRgba(255, 255, 255, 128));
    return picture;
}

TEST(CutEdges, PictureTooNarrowForTheSizeIsOnlyFlattened) {
    const QImage source = PictureWithHoles(60, 50);
    QRandomGenerator random(7);
    for (CutStyle style : {CutStyle::Torn, CutStyle::Saw, CutStyle::Sharktooth, CutStyle::Wave}) {
        QImage out = source;
        CutEdges(out, CutSettings{style, 55, kBack, EdgeSet{true, true, true, true}, true}, random);
        ASSERT_EQ(out.size(), source.size());
        EXPECT_EQ(out.pixel(0, 0), kGrey);
        EXPECT_EQ(out.pixel(35, 25), kMarkerColour);
        EXPECT_EQ(out.pixel(45, 25), qRgb(128, 128, 189));  // half white over the marker colour
    }
}

TEST(CutEdges, CutAreasTakeTheBackColourAndHolesStayTransparent) {
    for (bool shadow : {false, true}) {
        EffectTarget target{PictureWithHoles(100, 60), 100, 60};
        target.hasTransparency = true;
        EffectParams p;
        p.value1 = 10;
        p.backColour = 0x00E04020;  // kBack as 0x00BBGGRR
        p.left = p.top = p.right = p.bottom = 1;
        p.shadow = shadow;
        ASSERT_EQ(ApplyPictureEffect(target, kEffectSawEdges, p), EffectStatus::Applied);
        const QImage& out = target.picture;
        ASSERT_EQ(out.size(), QSize(100, 60));
        EXPECT_EQ(out.pixel(50, 30), kGrey) << shadow;
        EXPECT_EQ(qAlpha(out.pixel(35, 25)), 0) << shadow;
        EXPECT_EQ(out.pixel(0, 30), kBack) << shadow;  // outside the shadow, cut away
        EXPECT_EQ(out.pixel(55, 0), kBack) << shadow;
        // Cut away on the right and at the bottom, where the shadow (the
        // picture's grey mask 5 pixels right and down) shows when asked for.
        for (QPoint cut : {QPoint(99, 35), QPoint(52, 59)}) {
            const QRgb v = out.pixel(cut);
            if (shadow) {
                EXPECT_GT(qRed(v), qRed(kBack)) << cut.x() << "," << cut.y();
                EXPECT_LT(qBlue(v), qBlue(kBack)) << cut.x() << "," << cut.y();
            } else {
                EXPECT_EQ(v, kBack) << cut.x() << "," << cut.y();
            }
        }
    }
}

// The shadow composition as written, with whole rasters: P the flattened
// picture, M the grey mask, T the stencil, S the blurred shadow, R the result.
QImage ReferenceShadowCut(const QImage& flat, const std::vector<QPolygon>& polygons, int size, QRgb back) {
    const int w = flat.width(), h = flat.height();
    auto fill = [](QImage& raster, const std::vector<QPolygon>& polys, QRgb colour) {
        QPainter painter(&raster);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(colour));
        for (const QPolygon& p : polys) painter.drawPolygon(p, Qt::OddEvenFill);
    };
    QImage p = flat.copy(), m = test::Filled(w, h, 0xFF6F6F6Fu), t = test::Filled(w, h, 0xFFFFFFFFu);
    fill(p, polygons, 0xFFFFFFFFu);
    fill(m, polygons, back);
    fill(t, polygons, 0xFF000000u);
    QImage s = test::Filled(w + 6, h + 6, back);
    QPainter(&s).drawImage(3, 3, m);
    Convolve(s, ConvolutionKernel::Blur5, BorderBand{size + 20, size + 20});
    QImage r = test::Filled(w + 11, h + 11, back);
    QPainter(&r).drawImage(2, 2, s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) r.setPixel(x, y, (r.pixel(x, y) | t.pixel(x, y)) & p.pixel(x, y));
    return r.copy(0, 0, w, h);
}

TEST(CutEdges, ShadowMatchesTheWholeRasterComposition) {
    const QImage source = test::Noise(90, 70, 5);
    QImage flat = source;
    CutEdges(flat, CutSettings{CutStyle::Saw, 90, kBack, {}, false},
             *QRandomGenerator::global());  // only flattens
    const EdgeSet all{true, true, true, true};
    struct Case {
        CutStyle style;
        int size;
        std::vector<QPolygon> polygons;
    };
    QRandomGenerator polygonRandom(11);
    std::vector<QPolygon> torn;
    for (CutEdge edge : {CutEdge::Left, CutEdge::Top, CutEdge::Right, CutEdge::Bottom})
        torn.push_back(TornPolygon(edge, 90, 70, 12, polygonRandom));
    const Case cases[] = {
        {CutStyle::Saw,
         10,
         {SawPolygon(CutEdge::Left, 90, 70, 10, all), SawPolygon(CutEdge::Top, 90, 70, 10, all),
          SawPolygon(CutEdge::Right, 90, 70, 10, all), SawPolygon(CutEdge::Bottom, 90, 70, 10, all)}},
        {CutStyle::Wave,
         6,
         {WavePolygon(CutEdge::Right, 90, 70, 6), WavePolygon(CutEdge::Bottom, 90, 70, 6)}},
        {CutStyle::Torn, 12, torn},
    };
    for (const Case& c : cases) {
        const EdgeSet edges = c.style == CutStyle::Wave ? EdgeSet{false, false, true, true} : all;
        QImage picture = source;
        QRandomGenerator cutRandom(11);
        CutEdges(picture, CutSettings{c.style, c.size, kBack, edges, true}, cutRandom);
        EXPECT_EQ(picture, ReferenceShadowCut(flat, c.polygons, c.size, kBack)) << int(c.style);
    }
}

TEST(CutEdges, TransparencyIsAppliedAgainAfterTheCut) {
    EffectTarget target{PictureWithHoles(100, 60), 100, 60};
    target.hasTransparency = true;
    target.transparency = 90;
    ApplyTransparency(target.picture, 90);
    EffectParams p;
    p.value1 = 6;
    p.left = 1;
    ASSERT_EQ(ApplyPictureEffect(target, kEffectWaveEdges, p), EffectStatus::Applied);
    EXPECT_EQ(target.picture.pixel(50, 30), (kGrey & 0x00FFFFFFu) | (90u << 24));
    EXPECT_EQ(qAlpha(target.picture.pixel(35, 25)), 0);
    EXPECT_EQ(target.picture.pixel(0, 10), 90u << 24);  // cut away into the back colour, black
}

TEST(CutEdges, TornOutlinesDifferFromRunToRun) {
    const QImage source = test::Filled(120, 80, kGrey);
    EffectParams p;
    p.value1 = 20;
    p.left = p.bottom = 1;
    EffectTarget first{source, 120, 80};
    EffectTarget second{source, 120, 80};
    ApplyPictureEffect(first, kEffectTornEdges, p);
    ApplyPictureEffect(second, kEffectTornEdges, p);
    EXPECT_NE(first.picture, second.picture);
    EXPECT_EQ(first.picture.pixel(60, 40), kGrey);
    int cut = 0;  // the depth is random from 0: most rows of column 0 are cut
    for (int y = 0; y < 80; ++y) cut += first.picture.pixel(0, y) == 0xFF000000u;
    EXPECT_GT(cut, 0);
}

}  // namespace
}  // namespace quillon
