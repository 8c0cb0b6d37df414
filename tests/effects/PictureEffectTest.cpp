/*
 * Tests ApplyPictureEffect, which runs the effect named by a code on an EffectTarget, and
 * EffectCodeFromText, which turns a number or name into such a code. The checks cover effects with
 * settings being recomputed from the backup, codes that are no effect, clamping of out-of-range
 * values, turns that swap the pixel size, a target without a picture, and the spellings the
 * catalogue accepts.
 */
#include <gtest/gtest.h>

#include "EffectTestPictures.h"
#include "effects/EffectCatalog.h"
#include "effects/PictureEffect.h"
#include "effects/PixelEffects.h"

namespace quillon {
namespace {

// Selects all four edges so that edge effects cut every side.
EffectParams Value(int v) {
    EffectParams p;
    p.value1 = v;
    p.left = p.top = p.right = p.bottom = 1;
    return p;
}

TEST(ApplyPictureEffect, SettingsEffectsStartFromTheBackup) {
    const QImage original = test::Noise(6, 4);
    // Picture and backup both start as the same noise, with hasBackup set.
    EffectTarget target{original, 6, 4, original, true};
    ApplyPictureEffect(target, kEffectBrightness, Value(100));
    ApplyPictureEffect(target, kEffectBrightness, Value(-50));
    // The result must equal a single -50 pass on the original, so the earlier +100 leaves no trace
    // and the backup stays unchanged.
    QImage expected = original.copy();
    ApplyLookupTable(expected, BrightnessTable(-50));
    EXPECT_EQ(target.picture, expected);
    EXPECT_EQ(target.backup, original);
    EXPECT_TRUE(target.hasBackup);

    // Effects without settings work on the picture as it is.
    ApplyPictureEffect(target, kEffectInvert, {});
    // The expected picture therefore gets the invert on top of the -50 brightness.
    ApplyLookupTable(expected, InvertTable());
    EXPECT_EQ(target.picture, expected);
}

TEST(ApplyPictureEffect, IgnoresCodesThatAreNoEffect) {
    const QImage original = test::Noise(4, 4);
    for (int code : {0, 1999, 2005, 2032, 9000}) {
        EffectTarget target{original, 4, 4};
        EXPECT_EQ(ApplyPictureEffect(target, code, Value(50)), EffectStatus::Ignored) << code;
        EXPECT_EQ(target.picture, original) << code;
    }
}

TEST(ApplyPictureEffect, ClampsValuesToTheSliderRanges) {
    const QImage original = test::Noise(40, 30);
    struct Case {
        int code;
        int outside;
        int limit;
    };
    // An out-of-range value must give the same picture as the nearest limit, e.g. brightness 999
    // acts as 250 and contrast -200 as -115.
    const Case cases[] = {
        {kEffectBrightness, 999, 250},  {kEffectContrast, -200, -115}, {kEffectContrast, 128, 115},
        {kEffectEmboss, 0, 2},          {kEffectSolarize, 300, 128},   {kEffectBlackAndWhite, -5, 0},
        {kEffectFadeEdges, 1000, 50},   {kEffectBevelledEdges, -3, 2}, {kEffectSawEdges, 1, 2},
        {kEffectSharktoothEdges, 0, 2}, {kEffectWaveEdges, 100, 10},
    };
    for (const Case& c : cases) {
        EffectTarget clamped{original, 40, 30};
        EffectTarget atLimit{original, 40, 30};
        ASSERT_EQ(ApplyPictureEffect(clamped, c.code, Value(c.outside)), EffectStatus::Applied) << c.code;
        ApplyPictureEffect(atLimit, c.code, Value(c.limit));
        EXPECT_EQ(clamped.picture, atLimit.picture) << c.code << " " << c.outside;
    }
}

TEST(ApplyPictureEffect, TurnsExchangeThePixelSize) {
    // Turning a 300 by 100 picture right gives 100 by 300 and updates pixelWidth and pixelHeight;
    // turning it left restores the exact noise.
    EffectTarget target{test::Noise(300, 100), 300, 100};
    ASSERT_EQ(ApplyPictureEffect(target, kEffectRotateRight, {}), EffectStatus::Applied);
    EXPECT_EQ(target.picture.size(), QSize(100, 300));
    EXPECT_EQ(target.pixelWidth, 100);
    EXPECT_EQ(target.pixelHeight, 300);
    ApplyPictureEffect(target, kEffectRotateLeft, {});
    EXPECT_EQ(target.picture, test::Noise(300, 100));
    EXPECT_EQ(target.pixelWidth, 300);
}

TEST(ApplyPictureEffect, PictureLessElementIsLeftAlone) {
    // A default target has a null picture; every effect still reports Applied and the picture
    // stays null.
    EffectTarget target;
    for (int code : {kEffectBlur, kEffectRotateRight, kEffectTornEdges, kEffectBevelledEdges})
        EXPECT_EQ(ApplyPictureEffect(target, code, Value(10)), EffectStatus::Applied);
    EXPECT_TRUE(target.picture.isNull());
}

TEST(EffectCatalog, ReadsCodesAndNames) {
    // Names match regardless of case, with a leading space, in hyphen or spaced menu form and in
    // British or American spelling; non-effect numbers, empty text and unknown names give 0.
    const std::pair<const char*, int> cases[] = {
        {"2000", kEffectBrightness},
        {"rotate-right", kEffectRotateRight},
        {"Rotate Right", kEffectRotateRight},
        {" Make Black && White", kEffectBlackAndWhite},
        {"black-and-white", kEffectBlackAndWhite},
        {"gray", kEffectGrey},
        {"Convert To Grey", kEffectGrey},
        {"Invert Colour", kEffectInvert},
        {"color-balance", kEffectColourBalance},
        {"SHARKTOOTH", kEffectSharktoothEdges},
        {"1999", 0},
        {"2005", 0},
        {"", 0},
        {"sparkle", 0},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(EffectCodeFromText(QString::fromLatin1(text)), code) << text;
}

}  // namespace
}  // namespace quillon
