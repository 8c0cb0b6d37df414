#pragma once
#include <QImage>
#include <climits>

// The blur and sharpen convolutions. The picture is changed in place, row by
// row from the top and left to right: a pixel's neighbours above and to the
// left are read after they have been changed. Coordinates outside the
// picture take the nearest edge pixel; alpha is never touched.
namespace quillon {

enum class ConvolutionKernel {
    Blur5,     // 5 x 5, all weights 1, divisor 25
    Sharpen3,  // 3 x 3, centre 15, the others -1, divisor 7
};

// Limits the convolution to a border band: only pixels whose row is < bandY
// or > height - bandY, or whose column is < bandX or > width - bandX, change.
struct BorderBand {
    int bandX = INT_MAX;
    int bandY = INT_MAX;
};

void Convolve(QImage& picture, ConvolutionKernel kernel, BorderBand band = {});

}  // namespace quillon
