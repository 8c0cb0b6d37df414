/*
 * Produces PNG-filtered rows for the band deflater. Filter chooses Sub or Up for each row from a
 * sum of residuals. Reader wraps Filter for a range of rows, and Identity gives a fingerprint per
 * row and a comparison so the deflater can tell which filtered rows repeat. PngRows keeps a
 * reference to the image, which must outlive it and the closures it hands out.
 */
#include "export/encoders/PngRows.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace quillon {

namespace {

// |residual| read as a signed byte; small for predictable rows.
unsigned Cost(uchar v) { return std::min(v, uchar(-v)); }

}  // namespace

PngRows::PngRows(const QImage& image)
    : m_image(image), m_bpp(image.format() == QImage::Format_RGBA8888 ? 4 : 3),
      m_rowBytes(qsizetype(image.width()) * m_bpp), m_zeros(size_t(m_rowBytes), 0) {}

void PngRows::Filter(int y, uchar* out) const {
    const uchar* row = m_image.constScanLine(y);
    // The first row is filtered against zeros, so its Up bytes equal its raw bytes.
    const uchar* prev = y > 0 ? m_image.constScanLine(y - 1) : m_zeros.data();
    unsigned sumSub = 0;
    unsigned sumUp = 0;
    // The first pixel has no left neighbour, so its Sub residual is the byte itself.
    for (qsizetype i = 0; i < m_bpp; ++i) {
        sumSub += Cost(row[i]);
        sumUp += Cost(uchar(row[i] - prev[i]));
    }
    for (qsizetype i = m_bpp; i < m_rowBytes; ++i) {
        sumSub += Cost(uchar(row[i] - row[i - m_bpp]));
        sumUp += Cost(uchar(row[i] - prev[i]));
    }
    uchar* dst = out + 1;
    // Ties go to Sub. For example, a row of one repeated colour costs Sub only its first pixel.
    if (sumUp < sumSub) {
        // Filter type bytes: 1 is Sub and 2 is Up.
        out[0] = 2;
        for (qsizetype i = 0; i < m_rowBytes; ++i)
            dst[i] = uchar(row[i] - prev[i]);
    } else {
        out[0] = 1;
        for (qsizetype i = 0; i < m_bpp; ++i)
            dst[i] = row[i];
        for (qsizetype i = m_bpp; i < m_rowBytes; ++i)
            dst[i] = uchar(row[i] - row[i - m_bpp]);
    }
}

RowReader PngRows::Reader() const {
    return [this](int first, int count, unsigned char* out) {
        // Rows are written back to back, FilteredRowBytes apart; the reader never reports failure.
        for (int i = 0; i < count; ++i) Filter(first + i, out + qsizetype(i) * FilteredRowBytes());
        return true;
    };
}

RowIdentity PngRows::Identity() const {
    const size_t bytes = size_t(m_rowBytes);
    return {[this, bytes](int y) {
                // For row 0 only its own pixels count, since the row above it is zeros.
                const quint64 row = RowPrint(m_image.constScanLine(y), bytes);
                return y == 0 ? row : row ^ std::rotl(RowPrint(m_image.constScanLine(y - 1), bytes), 1);
            },
            [this, bytes](int a, int b, int count) {
                // Row 0 is filtered against zeros and every other row against real pixels, so row
                // 0 matches only itself.
                if (a == 0 || b == 0) return a == b;
                // Starts at -1 so that the row above each range is compared too, because the first
                // filtered row depends on it.
                for (int i = -1; i < count; ++i)
                    if (std::memcmp(m_image.constScanLine(a + i), m_image.constScanLine(b + i), bytes) != 0)
                        return false;
                return true;
            }};
}

}  // namespace quillon
