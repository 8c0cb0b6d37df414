/*
 * Tests the picture pixel operations on one-row ARGB32 pictures built by Picture and flattened
 * back by Pixels. The operations covered are stepwise logo shrinking, colour keying with its
 * transparency flag, alpha changes that leave fully transparent pixels alone, clearing a mark
 * colour, and pixel copies clipped to both pictures.
 */
#include "elements/PictureOps.h"

#include <gtest/gtest.h>

using namespace quillon;

namespace {

QImage Picture(std::initializer_list<QRgb> pixels) {
    QImage image(int(pixels.size()), 1, QImage::Format_ARGB32);
    int x = 0;
    for (QRgb p : pixels)
        image.setPixel(x++, 0, p);
    return image;
}

std::vector<QRgb> Pixels(const QImage& image) {
    std::vector<QRgb> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.push_back(image.pixel(x, y));
    return out;
}

}  // namespace

// Each step multiplies by 0.8 and truncates until the size is at most 10 under both limits. For
// example, 1000x600 goes to 800x480, 640x384, 512x307, 409x245, 327x196 and finally 261x156.
// 327x196 is still 6 too tall for 190. With limits of 8 the inset is negative, so only 0x0 fits.
TEST(LogoSizeTest, ShrinksByEightTenthsUntilItFits) {
    const struct {
        const char* why;
        int pw, ph, maxW, maxH, w, h;
    } cases[] = {
        {"truncates at every step", 1000, 600, 350, 200, 261, 156},
        {"fits already", 300, 100, 350, 200, 300, 100},
        {"exactly 10 inside", 340, 190, 350, 200, 340, 190},
        {"one unit too tall", 340, 191, 350, 200, 272, 152},
        {"card under the inset ends at nothing", 50, 40, 8, 8, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LogoSize(c.pw, c.ph, c.maxW, c.maxH), QSize(c.w, c.h)) << c.why;
}

TEST(PictureOpsTest, ColourKeyClearsOnlyTheExactKey) {
    // Only the first pixel equals the key exactly. The second differs in one bit of blue and is
    // kept.
    const QImage source = Picture({0xFFFDFEFF, 0xFFFDFEFE, 0xFF102030});
    bool transparent = true;
    // The flag reports whether the result holds any transparent pixel. That is why an already
    // transparent picture with no keyed pixel still sets it.
    const QImage keyed = ApplyColourKey(source, &transparent);
    EXPECT_EQ(Pixels(keyed), (std::vector<QRgb>{0x00FFFFFF, 0xFFFDFEFE, 0xFF102030}));
    EXPECT_TRUE(transparent) << "a keyed pixel is transparent, as it reads back after saving";
    EXPECT_EQ(source.pixel(0, 0), 0xFFFDFEFFu) << "the source is not changed";

    ApplyColourKey(Picture({0xFFFDFEFE, 0xFF102030}), &transparent);
    EXPECT_FALSE(transparent);
    ApplyColourKey(Picture({0x00123456}), &transparent);
    EXPECT_TRUE(transparent);
}

TEST(PictureOpsTest, AlphaOperationsKeepFullyTransparentPixels) {
    QImage picture = Picture({0x00FFFFFF, 0xFF112233, 0x40445566});
    const QImage shared = picture;  // a clone shares the pixels until written
    // Every pixel with non-zero alpha gets alpha 128 (0x80), including the 0x40 one, and RGB is
    // unchanged. The write detaches picture, so shared keeps its opaque pixel.
    ApplyTransparency(picture, 128);
    EXPECT_EQ(Pixels(picture), (std::vector<QRgb>{0x00FFFFFF, 0x80112233, 0x80445566}));
    EXPECT_EQ(shared.pixel(1, 0), 0xFF112233u);
    MakeOpaque(picture);
    EXPECT_EQ(Pixels(picture), (std::vector<QRgb>{0x00FFFFFF, 0xFF112233, 0xFF445566}));
}

TEST(PictureOpsTest, ClearMarkedPixelsOnlyTouchesTheMarkColour) {
    // A pixel matches when its RGB equals the mark, whatever its alpha. A match keeps its RGB and
    // gets alpha 0, while one unit off in green or blue is left alone.
    QImage picture = Picture({0xFF00007B, 0x8000007B, 0xFF00017B, 0xFF00007C});
    ClearMarkedPixels(picture);
    EXPECT_EQ(Pixels(picture), (std::vector<QRgb>{0x0000007B, 0x0000007B, 0xFF00017B, 0xFF00007C}));
}

TEST(PictureOpsTest, CopyPixelsStaysInsideBothPictures) {
    QImage src(4, 3, QImage::Format_ARGB32);
    src.fill(0xFF0000FF);
    QImage dst(3, 4, QImage::Format_ARGB32);
    dst.fill(0x00000000);
    // The copied area is the smallest width and height among the request, source and destination,
    // here 3x3.
    CopyPixels(dst, src, 10, 10);  // asks for more than either holds
    EXPECT_EQ(dst.pixel(2, 2), 0xFF0000FFu);
    EXPECT_EQ(dst.pixel(2, 3), 0x00000000u) << "row 3 is outside the source";
    // A null source leaves the destination unchanged.
    CopyPixels(dst, QImage(), 3, 3);  // nothing to copy
    EXPECT_EQ(dst.pixel(0, 0), 0xFF0000FFu);
}
