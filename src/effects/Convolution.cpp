#include "effects/Convolution.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "elements/PixelRows.h"

namespace quillon {
namespace {

// Both kernels weigh every cell of the n x n window alike except the centre:
// value = (CentreWeight * centre + BoxWeight * sum of the window) / Divisor.
// That lets the window sum come from running column sums instead of n * n reads.
template <int Radius, int CentreWeight, int BoxWeight, int Divisor>
struct BoxKernel {
    static constexpr int kRadius = Radius;
    static int Value(int centre, int windowSum) {
        return pixels::Clamp255((CentreWeight * centre + BoxWeight * windowSum) / Divisor);
    }
};
using Blur = BoxKernel<2, 0, 1, 25>;
using Sharpen = BoxKernel<1, 16, -1, 7>;  // 15 * centre - 8 neighbours

int ClampIndex(int v, int size) { return v < 0 ? 0 : (v >= size ? size - 1 : v); }

// Column sums hold, per column and channel (blue, green, red, alpha as in the
// pixel bytes), the sum over the window rows of the current row with the
// values the picture holds right now; changing a pixel updates its column.
template <typename Kernel>
class BandConvolver {
public:
    BandConvolver(QImage& picture, BorderBand band)
        : m_picture(picture),
          m_width(picture.width()),
          m_height(picture.height()),
          m_band{std::clamp(band.bandX, 0, m_width), std::clamp(band.bandY, 0, m_height)},
          m_sums(static_cast<size_t>(m_width) * 4, 0) {
        // Rows inside the band change only near the left and right borders:
        // their column sums are kept for those columns alone, so the inside
        // of the picture is never read.
        const int bx = m_band.bandX;
        m_leftNeeded = std::min(m_width, bx + Kernel::kRadius);
        m_rightNeeded = std::clamp(m_width - bx + 1 - Kernel::kRadius, m_leftNeeded, m_width);
    }

    void Run() {
        bool allValid = false;    // the sums of every column belong to the previous row
        bool edgesValid = false;  // only those of the columns near the borders do
        for (int y = 0; y < m_height; ++y) {
            if (IsWholeRow(y) || m_rightNeeded == m_leftNeeded) {
                UpdateSums(y, 0, m_width, allValid);
                allValid = true;
            } else {
                UpdateSums(y, 0, m_leftNeeded, allValid || edgesValid);
                UpdateSums(y, m_rightNeeded, m_width, allValid || edgesValid);
                allValid = false;
                edgesValid = true;
            }
            ConvolveRow(y);
        }
    }

private:
    bool IsWholeRow(int y) const {
        return y < m_band.bandY || y > m_height - m_band.bandY || m_band.bandX >= m_width;
    }

    // Moves the sums of columns [begin, end) from row y - 1 to row y, or
    // computes them afresh.
    void UpdateSums(int y, int begin, int end, bool fromPreviousRow) {
        constexpr int r = Kernel::kRadius;
        if (fromPreviousRow) {
            AddRow(ClampIndex(y - 1 - r, m_height), -1, begin, end);
            AddRow(ClampIndex(y + r, m_height), +1, begin, end);
            return;
        }
        std::fill(m_sums.begin() + 4 * begin, m_sums.begin() + 4 * end, 0);
        for (int j = -r; j <= r; ++j) AddRow(ClampIndex(y + j, m_height), +1, begin, end);
    }

    void AddRow(int y, int sign, int begin, int end) {
        const uint8_t* bytes = m_picture.constScanLine(y) + 4 * begin;
        int32_t* sums = m_sums.data() + 4 * begin;
        const int n = (end - begin) * 4;
        if (sign > 0) {
            for (int i = 0; i < n; ++i) sums[i] += bytes[i];
        } else {
            for (int i = 0; i < n; ++i) sums[i] -= bytes[i];
        }
    }

    // How many rows of the window are row y itself (more than one at the clamped edges).
    int RowMultiplicity(int y) const {
        int count = 0;
        for (int j = -Kernel::kRadius; j <= Kernel::kRadius; ++j) count += ClampIndex(y + j, m_height) == y;
        return count;
    }

    void ConvolveRow(int y) {
        if (IsWholeRow(y)) {
            ConvolveSpan(y, 0, m_width);
            return;
        }
        // Columns < bandX and > width - bandX.
        const int leftEnd = std::max(m_band.bandX, 0);
        const int rightStart = std::max(m_width - m_band.bandX + 1, leftEnd);
        ConvolveSpan(y, 0, leftEnd);
        ConvolveSpan(y, rightStart, m_width);
    }

    void ConvolveSpan(int y, int begin, int end) {
        constexpr int r = Kernel::kRadius;
        const int multiplicity = RowMultiplicity(y);
        uint8_t* row = m_picture.scanLine(y);
        int32_t* sums = m_sums.data();
        // Columns whose window needs no clamping are done without index checks.
        const int innerBegin = std::clamp(r, begin, end);
        const int innerEnd = std::clamp(m_width - r, innerBegin, end);
        auto apply = [&](int x, int b, int g, int rd) {
            uint8_t* px = row + 4 * x;
            const int nb = Kernel::Value(px[0], b);
            const int ng = Kernel::Value(px[1], g);
            const int nr = Kernel::Value(px[2], rd);
            int32_t* s = sums + 4 * x;
            s[0] += (nb - px[0]) * multiplicity;
            s[1] += (ng - px[1]) * multiplicity;
            s[2] += (nr - px[2]) * multiplicity;
            px[0] = static_cast<uint8_t>(nb);
            px[1] = static_cast<uint8_t>(ng);
            px[2] = static_cast<uint8_t>(nr);
        };
        auto edgeColumn = [&](int x) {
            int b = 0, g = 0, rd = 0;
            for (int i = -r; i <= r; ++i) {
                const int32_t* s = sums + 4 * ClampIndex(x + i, m_width);
                b += s[0];
                g += s[1];
                rd += s[2];
            }
            apply(x, b, g, rd);
        };
        for (int x = begin; x < innerBegin; ++x) edgeColumn(x);
        for (int x = innerBegin; x < innerEnd; ++x) {
            const int32_t* s = sums + 4 * (x - r);
            int b = 0, g = 0, rd = 0;
            for (int i = 0; i <= 2 * r; ++i) {
                b += s[4 * i];
                g += s[4 * i + 1];
                rd += s[4 * i + 2];
            }
            apply(x, b, g, rd);
        }
        for (int x = innerEnd; x < end; ++x) edgeColumn(x);
    }

    QImage& m_picture;
    const int m_width;
    const int m_height;
    const BorderBand m_band;
    std::vector<int32_t> m_sums;
    int m_leftNeeded = 0;   // sums kept in band rows: columns [0, m_leftNeeded)
    int m_rightNeeded = 0;  // and [m_rightNeeded, width)
};

template <typename Kernel>
void Run(QImage& picture, BorderBand band) {
    BandConvolver<Kernel>(picture, band).Run();
}

}  // namespace

void Convolve(QImage& picture, ConvolutionKernel kernel, BorderBand band) {
    pixels::MakeArgb32(picture);
    if (picture.isNull()) return;
    picture.detach();
    if (kernel == ConvolutionKernel::Blur5)
        Run<Blur>(picture, band);
    else
        Run<Sharpen>(picture, band);
}

}  // namespace quillon
