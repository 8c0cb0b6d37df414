/*
 * Checks Convolve against ReferenceConvolve, a plain per-pixel version, for the 5 by 5 blur and
 * the 3 by 3 sharpen over many picture sizes and border bands. Kernel holds the reference form of
 * each kernel, which the first test pairs with the matching ConvolutionKernel value. The second
 * test checks that a band changes only the pixels outside the inner rectangle it leaves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EffectTestPictures.h"
#include "effects/Convolution.h"

namespace quillon {
namespace {

struct Kernel {
    int n;
    std::vector<int> weights;  // row by row
    int divisor;
};

// Twenty-five weights of 1 over 25: each result is the truncated mean of the 5 by 5 neighbourhood.
Kernel BlurKernel() { return {5, std::vector<int>(25, 1), 25}; }
// The centre 15 and eight neighbours of -1 sum to 7, the divisor, so a flat area stays as it is:
// (15 * 100 - 8 * 100) / 7 = 100.
Kernel SharpenKernel() {
    std::vector<int> w(9, -1);
    w[4] = 15;
    return {3, w, 7};
}

// The convolution as written: every pixel in turn, reading its clamped
// neighbours from the picture as it is being changed.
void ReferenceConvolve(QImage& p, const Kernel& k, int bx, int by) {
    const int w = p.width(), h = p.height(), r = k.n / 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Only pixels in the border band are changed: with h = 12 and by = 3, rows 0 to 2 and
            // 10 to 11; with bx = by = 0 no pixel is selected at all.
            if (!(y < by || y > h - by || x < bx || x > w - bx)) continue;
            int sum[3] = {0, 0, 0};
            for (int j = 0; j < k.n; ++j) {
                for (int i = 0; i < k.n; ++i) {
                    const QRgb c = p.pixel(std::clamp(x + i - r, 0, w - 1), std::clamp(y + j - r, 0, h - 1));
                    const int weight = k.weights[j * k.n + i];
                    sum[0] += weight * qRed(c);
                    sum[1] += weight * qGreen(c);
                    sum[2] += weight * qBlue(c);
                }
            }
            // Integer division truncates toward zero before clamping, so a negative sharpen sum
            // becomes 0 and an overshoot becomes 255.
            auto v = [&](int s) { return std::clamp(s / k.divisor, 0, 255); };
            // Only red, green and blue are convolved; each pixel keeps its own alpha.
            p.setPixel(x, y, qRgba(v(sum[0]), v(sum[1]), v(sum[2]), qAlpha(p.pixel(x, y))));
        }
    }
}

TEST(Convolution, MatchesTheSequentialDefinitionOnWholePicturesAndBands) {
    struct Case {
        ConvolutionKernel kernel;
        Kernel reference;
    };
    const Case kernels[] = {{ConvolutionKernel::Blur5, BlurKernel()},
                            {ConvolutionKernel::Sharpen3, SharpenKernel()}};
    // The 1 by 1 and one-pixel-thin sizes make most neighbour reads clamp to the picture edge.
    const QSize sizes[] = {{1, 1}, {2, 3}, {4, 1}, {6, 5}, {23, 17}, {40, 31}};
    const BorderBand bands[] = {{}, {3, 2}, {7, 6}, {0, 4}, {1, 1}, {0, 0}};
    for (const Case& c : kernels) {
        for (QSize size : sizes) {
            for (BorderBand band : bands) {
                // The seed varies with the width and the band so that the cases use different
                // noise.
                const QImage source = test::Noise(size.width(), size.height(),
                                                  quint32(size.width() * 31) + quint32(band.bandX));
                QImage expected = source.copy();
                ReferenceConvolve(expected, c.reference, band.bandX, band.bandY);
                QImage picture = source.copy();
                Convolve(picture, c.kernel, band);
                EXPECT_EQ(picture, expected) << c.reference.n << " on " << size.width() << "x"
                                             << size.height() << " band " << band.bandX << "," << band.bandY;
            }
        }
    }
}

TEST(Convolution, BandLeavesTheInsideUnchanged) {
    const QImage source = test::Noise(20, 12);
    QImage picture = source.copy();
    Convolve(picture, ConvolutionKernel::Blur5, BorderBand{4, 3});
    // Changed: rows < 3 or > 9, columns < 4 or > 16.
    EXPECT_NE(picture.pixel(3, 5), source.pixel(3, 5));
    EXPECT_NE(picture.pixel(17, 5), source.pixel(17, 5));
    EXPECT_NE(picture.pixel(10, 10), source.pixel(10, 10));
    // Columns 4 to 16 and rows 3 to 9 form the inside, which must come out identical to the
    // source.
    EXPECT_EQ(picture.copy(4, 3, 13, 7), source.copy(4, 3, 13, 7));
}

}  // namespace
}  // namespace quillon
