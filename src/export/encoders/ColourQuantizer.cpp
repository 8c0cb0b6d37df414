/*
 * Turns an RGB888 image into a palette of at most 256 colours plus one index byte per pixel.
 * QuantizeColours first tries ExactPalette. If the image has no more than 256 distinct colours,
 * that palette is sorted and each pixel's index is found by binary search. Otherwise MedianCut
 * builds a 5-bit histogram, splits boxes of colour space, and uses each box's mean as a palette
 * entry. Dither then maps the pixels to that palette with error diffusion, using NearestColour's
 * cache to look up the closest entry.
 */
#include "export/encoders/ColourQuantizer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace quillon {

namespace {

constexpr int kMaxColours = 256;

// qRgb sets alpha to 255, so a packed pixel is never 0. That keeps the hash keys distinct from
// empty slots.
inline QRgb PixelAt(const uchar* p) { return qRgb(p[0], p[1], p[2]); }

// Collects the image's colours; gives up (returns false) past 256.
bool ExactPalette(const QImage& rgb, std::vector<QRgb>& palette) {
    // At most 256 keys ever go in, because the 257th new colour returns before insertion. The
    // probe loop therefore always finds a free slot.
    constexpr uint32_t kSlots = 1024;  // open addressing, a power of two
    std::array<uint32_t, kSlots> keys;
    keys.fill(0);  // stored as colour | 0xFF000000 so 0 means empty
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* p = rgb.constScanLine(y);
        // No real key is 0, so the first pixel of each row is always looked up. After that, runs
        // of one colour skip the hash.
        uint32_t last = 0;
        for (int x = 0; x < rgb.width(); ++x, p += 3) {
            const uint32_t key = PixelAt(p);
            if (key == last)
                continue;
            last = key;
            // Multiplicative hash: the top 10 bits of the 32-bit product give a slot from 0 to
            // 1023.
            uint32_t slot = (key * 2654435761u) >> 22;
            while (keys[slot] != 0 && keys[slot] != key)
                slot = (slot + 1) & (kSlots - 1);
            if (keys[slot] == 0) {
                if (palette.size() == kMaxColours)
                    return false;
                keys[slot] = key;
                palette.push_back(key);
            }
        }
    }
    return true;
}

// Median cut over a 5-bit-per-channel histogram.
class MedianCut {
public:
    // m_count holds pixels per bin, and m_sum holds that bin's red, green and blue totals, so box
    // means use the true pixel values.
    explicit MedianCut(const QImage& rgb) : m_count(kBins, 0), m_sum(kBins * 3, 0) {
        for (int y = 0; y < rgb.height(); ++y) {
            const uchar* p = rgb.constScanLine(y);
            for (int x = 0; x < rgb.width(); ++x, p += 3) {
                // Red goes in bits 10 to 14, green in 5 to 9 and blue in 0 to 4. For example,
                // (200,100,50) becomes (25,12,6), which is bin 25990.
                const int bin = (p[0] >> 3) << 10 | (p[1] >> 3) << 5 | p[2] >> 3;
                ++m_count[bin];
                m_sum[bin * 3] += p[0];
                m_sum[bin * 3 + 1] += p[1];
                m_sum[bin * 3 + 2] += p[2];
            }
        }
    }

    std::vector<QRgb> Palette() {
        // Starts from the whole cube, tightened to the bins that hold pixels.
        std::vector<Box> boxes{Shrunk({{0, 0, 0}, {31, 31, 31}})};
        while (int(boxes.size()) < kMaxColours) {
            auto best = boxes.end();
            quint64 bestScore = 0;
            for (auto it = boxes.begin(); it != boxes.end(); ++it) {
                const int axis = LongestAxis(*it);
                // Score is pixel count times extent on the longest axis. A box with lo equal to hi
                // on every axis scores 0 and is never split. When every box scores 0 the loop
                // stops, so the palette can have fewer than 256 colours.
                const quint64 score = it->count * quint64(it->hi[axis] - it->lo[axis]);
                if (score > bestScore) {
                    bestScore = score;
                    best = it;
                }
            }
            if (best == boxes.end())
                break;
            // Split shrinks *best in place to its lower half before the upper half is appended.
            // The iterator is therefore not used after push_back.
            Box upper = Split(*best);
            boxes.push_back(upper);
        }
        std::vector<QRgb> palette;
        for (const Box& box : boxes)
            palette.push_back(Mean(box));
        return palette;
    }

private:
    static constexpr int kBins = 32 * 32 * 32;
    struct Box {
        std::array<int, 3> lo;
        std::array<int, 3> hi;
        quint64 count = 0;
    };

    template <typename F>
    void ForEachBin(const Box& box, F&& f) const {
        for (int r = box.lo[0]; r <= box.hi[0]; ++r)
            for (int g = box.lo[1]; g <= box.hi[1]; ++g)
                for (int b = box.lo[2]; b <= box.hi[2]; ++b)
                    f(std::array<int, 3>{r, g, b}, r << 10 | g << 5 | b);
    }

    Box Shrunk(const Box& box) const {
        // The bounds start inverted so that the first occupied bin sets both ends.
        Box out{{31, 31, 31}, {0, 0, 0}, 0};
        ForEachBin(box, [&](const std::array<int, 3>& c, int bin) {
            if (m_count[bin] == 0)
                return;
            out.count += m_count[bin];
            for (int i = 0; i < 3; ++i) {
                out.lo[i] = std::min(out.lo[i], c[i]);
                out.hi[i] = std::max(out.hi[i], c[i]);
            }
        });
        // A box with no pixels keeps its original bounds.
        return out.count ? out : box;
    }

    static int LongestAxis(const Box& box) {
        int axis = 0;
        for (int i = 1; i < 3; ++i)
            if (box.hi[i] - box.lo[i] > box.hi[axis] - box.lo[axis])
                axis = i;
        return axis;
    }

    // Splits at the median along the longest axis; `box` keeps the lower part.
    Box Split(Box& box) {
        const int axis = LongestAxis(box);
        std::array<quint64, 32> slice{};
        ForEachBin(box, [&](const std::array<int, 3>& c, int bin) { slice[c[axis]] += m_count[bin]; });
        quint64 below = 0;
        int cut = box.lo[axis];
        // cut stops at hi - 1, so the upper part always keeps at least one slice. For example,
        // slices 0 to 3 with counts 10,0,0,10 give cut 0: the lower part is 0..0 and the upper
        // part is 1..3, which shrinks to 3..3.
        for (; cut < box.hi[axis] - 1; ++cut) {
            below += slice[cut];
            if (below * 2 >= box.count)
                break;
        }
        Box lower = box;
        Box upper = box;
        lower.hi[axis] = cut;
        upper.lo[axis] = cut + 1;
        box = Shrunk(lower);
        return Shrunk(upper);
    }

    QRgb Mean(const Box& box) const {
        quint64 sum[3] = {0, 0, 0};
        quint64 count = 0;
        ForEachBin(box, [&](const std::array<int, 3>&, int bin) {
            count += m_count[bin];
            for (int i = 0; i < 3; ++i)
                sum[i] += m_sum[bin * 3 + i];
        });
        if (count == 0)
            return qRgb(0, 0, 0);
        return qRgb(int(sum[0] / count), int(sum[1] / count), int(sum[2] / count));
    }

    std::vector<quint32> m_count;
    std::vector<quint64> m_sum;
};

// Nearest palette entry, cached on a 6-bit-per-channel grid.
class NearestColour {
public:
    // One cache entry per 6-bit-per-channel colour, 2^18 in all; -1 means not yet searched. The
    // palette is held by reference and must outlive this object.
    explicit NearestColour(const std::vector<QRgb>& palette) : m_palette(palette), m_cache(1 << 18, -1) {}

    int operator()(int r, int g, int b) {
        // Colours that differ only in the low 2 bits of each channel share an entry. They get
        // whichever index was found first.
        const int key = (r >> 2) << 12 | (g >> 2) << 6 | b >> 2;
        int16_t& cached = m_cache[key];
        if (cached < 0)
            cached = int16_t(Search(r, g, b));
        return cached;
    }

private:
    int Search(int r, int g, int b) const {
        int best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        for (size_t i = 0; i < m_palette.size(); ++i) {
            const int dr = qRed(m_palette[i]) - r;
            const int dg = qGreen(m_palette[i]) - g;
            const int db = qBlue(m_palette[i]) - b;
            // A weighted squared distance, with green differences counting most. For example, a
            // difference of 10 in green alone scores 400, and in blue alone 200.
            const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = int(i);
            }
        }
        return best;
    }

    const std::vector<QRgb>& m_palette;
    std::vector<int16_t> m_cache;
};

// Floyd-Steinberg error diffusion in serpentine order.
void Dither(const QImage& rgb, const std::vector<QRgb>& palette, std::vector<uint8_t>& indices) {
    const int w = rgb.width();
    NearestColour nearest(palette);
    // Errors in 1/16 units for this row and the next, with a guard pixel each side.
    std::vector<int> current((w + 2) * 3, 0);
    std::vector<int> next((w + 2) * 3, 0);
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* row = rgb.constScanLine(y);
        uint8_t* out = indices.data() + size_t(y) * w;
        // Even rows run left to right and odd rows right to left; step decides which neighbour is
        // ahead.
        const bool forward = (y % 2) == 0;
        const int step = forward ? 1 : -1;
        std::fill(next.begin(), next.end(), 0);
        for (int i = 0; i < w; ++i) {
            const int x = forward ? i : w - 1 - i;
            int* err = &current[(x + 1) * 3];
            int c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = std::clamp(row[x * 3 + k] + (err[k] + 8) / 16, 0, 255);
            const int index = nearest(c[0], c[1], c[2]);
            out[x] = uint8_t(index);
            const QRgb chosen = palette[index];
            // The error is measured from the clamped value, so what clamping cut off is not passed
            // on.
            const int e[3] = {c[0] - qRed(chosen), c[1] - qGreen(chosen), c[2] - qBlue(chosen)};
            int* ahead = &current[(x + 1 + step) * 3];
            int* below = &next[(x + 1) * 3];
            int* belowAhead = &next[(x + 1 + step) * 3];
            int* belowBehind = &next[(x + 1 - step) * 3];
            for (int k = 0; k < 3; ++k) {
                // The weights 7, 3, 5 and 1 sum to 16, which matches the 1/16 units used when
                // reading the error back.
                ahead[k] += e[k] * 7;
                belowBehind[k] += e[k] * 3;
                below[k] += e[k] * 5;
                belowAhead[k] += e[k];
            }
        }
        // The errors gathered for the row below become current, and the old buffer is cleared at
        // the start of the next row.
        std::swap(current, next);
    }
}

}  // namespace

IndexedImage QuantizeColours(const QImage& rgb) {
    IndexedImage result;
    const int w = rgb.width();
    // Sized before either path, because both the exact path and Dither write into it by row
    // offset.
    result.indices.resize(size_t(w) * rgb.height());
    if (ExactPalette(rgb, result.palette)) {
        // Sorting lets lower_bound find each pixel. Every pixel's colour is in this palette, so
        // the search lands on its exact entry.
        std::sort(result.palette.begin(), result.palette.end());
        for (int y = 0; y < rgb.height(); ++y) {
            const uchar* p = rgb.constScanLine(y);
            uint8_t* out = result.indices.data() + size_t(y) * w;
            for (int x = 0; x < w; ++x, p += 3) {
                const auto it = std::lower_bound(result.palette.begin(), result.palette.end(), PixelAt(p));
                out[x] = uint8_t(it - result.palette.begin());
            }
        }
        return result;
    }
    // Replaces the partial palette that ExactPalette left when it gave up.
    result.palette = MedianCut(rgb).Palette();
    Dither(rgb, result.palette, result.indices);
    return result;
}

}  // namespace quillon
