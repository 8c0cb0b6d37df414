/*
 * Checks the per-pixel picture effects against fixed numbers: the brightness, contrast, invert and
 * solarize lookup tables, grey and black-and-white conversion by luminance, emboss against a
 * reference written here, flips and quarter turns, and, through ApplyPictureEffect, that no effect
 * code changes alpha. Table and pixel cases are rows walked by one loop, and each failure is
 * labelled with its row's name.
 */
#include <gtest/gtest.h>

#include "EffectTestPictures.h"
#include "effects/EffectParams.h"
#include "effects/FlipsAndTurns.h"
#include "effects/PictureEffect.h"
#include "effects/PixelEffects.h"

namespace quillon {
namespace {

struct TableCase {
    const char* name;
    LookupTable table;
    int input;
    int expected;
};

TEST(LookupTables, MapChannelValuesByTheirFormulas) {
    // These rows fit a brightness factor of 255 / (255 - a) above zero and (255 + a) / 255 below,
    // truncated. A setting of 250 gives 51, so 4 maps to 204 and 5 saturates at 255, while -100
    // maps 100 to 60.8, kept as 60. Contrast -115 squeezes 0..255 into 115..140 around a fixed
    // 128. Solarize inverts only values above its threshold, so 129 becomes 126.
    const TableCase cases[] = {
        {"brightness 250 has factor 51", BrightnessTable(250), 1, 51},
        {"brightness 250 saturates from 5", BrightnessTable(250), 5, 255},
        {"brightness 250 below saturation", BrightnessTable(250), 4, 204},
        {"brightness -250 keeps 5/255", BrightnessTable(-250), 255, 5},
        {"brightness -100 truncates", BrightnessTable(-100), 100, 60},
        {"contrast -115 lifts 0", ContrastTable(-115), 0, 115},
        {"contrast -115 keeps the midpoint", ContrastTable(-115), 128, 128},
        {"contrast -115 lowers 255", ContrastTable(-115), 255, 140},
        {"contrast 115 clamps below", ContrastTable(115), 10, 0},
        {"contrast 115 clamps above", ContrastTable(115), 200, 255},
        {"contrast 64 doubles around the midpoint", ContrastTable(64), 100, 136},
        {"invert", InvertTable(), 200, 55},
        {"solarize 128 keeps 128", SolarizeTable(128), 128, 128},
        {"solarize 128 inverts 129", SolarizeTable(128), 129, 126},
        {"solarize 0 inverts 1", SolarizeTable(0), 1, 254},
        {"solarize 0 keeps 0", SolarizeTable(0), 0, 0},
    };
    for (const TableCase& c : cases) EXPECT_EQ(c.table[c.input], c.expected) << c.name;
}

TEST(LookupTables, NeutralSettingsAndNegativeContrastMidpoint) {
    const LookupTable brightness = BrightnessTable(0);
    const LookupTable contrast = ContrastTable(0);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(brightness[i], i);
        EXPECT_EQ(contrast[i], i);
    }
    // Every negative contrast from -115 to 0 must keep the midpoint 128.
    for (int a = -115; a <= 0; ++a) EXPECT_EQ(ContrastTable(a)[128], 128) << a;
    const LookupTable solarize = SolarizeTable(128);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(solarize[i], i > 128 ? 255 - i : i) << i;
}

TEST(LookupTables, ColourBalanceUsesOneTablePerChannel) {
    EffectTarget target{test::Filled(2, 2, 0xFF646464u)};  // red, green and blue 100
    EffectParams p;
    p.value1 = 100;   // red:   f = 255 / 155 -> 164
    p.value2 = -100;  // green: f = 155 / 255 -> 60
    // value3 is left at its default; blue is expected to stay 100 and alpha 255.
    ASSERT_EQ(ApplyPictureEffect(target, kEffectColourBalance, p), EffectStatus::Applied);
    EXPECT_EQ(target.picture.pixel(1, 1), qRgba(164, 60, 100, 255));
}

// The capture-free lambdas in the rows convert to this plain function pointer.
struct PixelCase {
    const char* name;
    void (*effect)(QImage&);
    QRgb input;
    QRgb expected;
};

TEST(GreyAndBlackAndWhite, UseTheLuminanceInDoublePrecision) {
    // Luminance is 0.3 red + 0.59 green + 0.11 blue, truncated: (10, 20, 30) gives 18.1, so 18,
    // and (255, 255, 254) gives about 254.9, so 254. Black and white gives black when luminance is
    // at most the threshold and white above it, and it keeps alpha.
    const PixelCase cases[] = {
        {"grey truncates 18.1", [](QImage& p) { ConvertToGrey(p); }, qRgba(10, 20, 30, 200),
         qRgba(18, 18, 18, 200)},
        {"grey keeps grey pixels", [](QImage& p) { ConvertToGrey(p); }, qRgb(1, 1, 1), qRgb(1, 1, 1)},
        {"grey of white stays 255", [](QImage& p) { ConvertToGrey(p); }, qRgb(255, 255, 254),
         qRgb(254, 254, 254)},
        {"threshold 255 makes white black", [](QImage& p) { MakeBlackAndWhite(p, 255); },
         qRgba(255, 255, 255, 9), qRgba(0, 0, 0, 9)},
        {"luminance equal to the threshold is black", [](QImage& p) { MakeBlackAndWhite(p, 18); },
         qRgb(10, 20, 30), qRgb(0, 0, 0)},
        {"luminance above the threshold is white", [](QImage& p) { MakeBlackAndWhite(p, 17); },
         qRgb(10, 20, 30), qRgb(255, 255, 255)},
        // 0.3 + 0.59 + 0.11 sums to just below 1 in double precision.
        {"grey 1 has luminance 0", [](QImage& p) { MakeBlackAndWhite(p, 0); }, qRgb(1, 1, 1), qRgb(0, 0, 0)},
        {"grey 3 has luminance 3", [](QImage& p) { MakeBlackAndWhite(p, 2); }, qRgb(3, 3, 3),
         qRgb(255, 255, 255)},
    };
    for (const PixelCase& c : cases) {
        QImage picture = test::Filled(3, 2, c.input);
        c.effect(picture);
        // (2, 1) is the last pixel, so the effect must reach the far corner.
        EXPECT_EQ(picture.pixel(2, 1), c.expected) << c.name;
    }
}

// Emboss as written: on a copy, column by column, each pixel compared with the
// pixel depth steps right and down.
QImage ReferenceEmboss(const QImage& source, int a) {
    // Reading only from source means pixels already embossed never feed into later ones.
    QImage out = source.copy();
    for (int x = 0; x < source.width(); ++x) {
        for (int y = 0; y < source.height(); ++y) {
            const QRgb p = source.pixel(x, y);
            // The neighbour is clamped to the last column and row, so near those edges, or for a
            // depth past the size, it is an edge pixel or the pixel itself.
            const QRgb n =
                source.pixel(std::min(x + a, source.width() - 1), std::min(y + a, source.height() - 1));
            // Summed differences lie in -765..765; adding 384 and dividing by 3 puts equal pixels
            // at 128, and the clamp keeps the rest in 0..255.
            const int v = std::clamp(
                (qRed(p) - qRed(n) + qGreen(p) - qGreen(n) + qBlue(p) - qBlue(n) + 384) / 3, 0, 255);
            out.setPixel(x, y, qRgba(v, v, v, qAlpha(p)));
        }
    }
    return out;
}

TEST(Emboss, MatchesTheCopyBasedDefinition) {
    for (QSize size : {QSize(1, 1), QSize(3, 2), QSize(7, 11), QSize(16, 5)}) {
        for (int depth : {2, 3, 10}) {
            const QImage source = test::Noise(size.width(), size.height(), depth);
            QImage picture = source.copy();
            Emboss(picture, depth);
            EXPECT_EQ(picture, ReferenceEmboss(source, depth))
                << size.width() << "x" << size.height() << " " << depth;
        }
    }
}

TEST(Emboss, OneColourGivesMidGrey) {
    QImage picture = test::Filled(9, 6, qRgba(200, 30, 90, 77));
    // All differences are 0, so each pixel becomes 384 / 3 = 128 with alpha 77 kept.
    Emboss(picture, 3);
    EXPECT_EQ(picture, test::Filled(9, 6, qRgba(128, 128, 128, 77)));
}

TEST(FlipsAndTurns, MovePixelsAndRestoreBitForBit) {
    const QImage source = test::Noise(5, 3);
    QImage picture = source.copy();
    // On a 5 x 3 picture a horizontal flip sends column x to 4 - x, and a vertical flip sends row
    // y to 2 - y.
    FlipHorizontal(picture);
    EXPECT_EQ(picture.pixel(0, 1), source.pixel(4, 1));
    FlipHorizontal(picture);
    EXPECT_EQ(picture, source);

    FlipVertical(picture);
    EXPECT_EQ(picture.pixel(3, 0), source.pixel(3, 2));
    FlipVertical(picture);
    EXPECT_EQ(picture, source);

    const QImage right = TurnRight(source);
    ASSERT_EQ(right.size(), QSize(3, 5));
    EXPECT_EQ(right.pixel(2, 0), source.pixel(0, 0));  // top-left goes to top-right
    EXPECT_EQ(right.pixel(0, 4), source.pixel(4, 2));  // bottom-right goes to bottom-left
    // Three right turns equal one left turn, and four restore the source.
    EXPECT_EQ(TurnLeft(right), source);
    EXPECT_EQ(TurnRight(TurnRight(right)), TurnLeft(source));
    EXPECT_EQ(TurnRight(TurnRight(TurnRight(right))), source);
}

TEST(PixelEffects, NeverTouchAlpha) {
    const QImage source = test::Noise(13, 9);
    const int codes[] = {kEffectBrightness, kEffectContrast,      kEffectColourBalance, kEffectInvert,
                         kEffectGrey,       kEffectBlackAndWhite, kEffectBlur,          kEffectEmboss,
                         kEffectSharpen,    kEffectSolarize,      kEffectFadeEdges,     kEffectBevelledEdges};
    for (int code : codes) {
        EffectTarget target{source};
        EffectParams p;
        p.value1 = p.value2 = 120;
        p.value3 = -80;
        p.left = p.top = p.right = p.bottom = 1;
        ASSERT_EQ(ApplyPictureEffect(target, code, p), EffectStatus::Applied) << code;
        // The picture must change, so an effect that did nothing cannot pass the alpha check.
        EXPECT_NE(target.picture, source) << code;
        EXPECT_EQ(test::Alphas(target.picture), test::Alphas(source)) << code;
    }
}

}  // namespace
}  // namespace quillon
