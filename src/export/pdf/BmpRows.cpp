/*
 * Reads uncompressed 24- or 32-bit BMP files row by row for PDF export. Open checks the header and
 * memory-maps the pixel array. ReadRows converts requested rows from the file's blue-green-red
 * order to packed RGB, top row first whatever the file's row order. The mapping belongs to m_file.
 */
#include "export/pdf/BmpRows.h"


namespace quillon::pdf {
namespace {
// Little-endian field reads from the header bytes.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
constexpr int kMaxSide = 65535;
}  // namespace

bool BmpRows::Open(const QString& path) {
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    uint8_t h[54];
    // 54 bytes cover the 14-byte file header and the start of the info header.
    if (m_file.read(reinterpret_cast<char*>(h), sizeof h) != sizeof h || h[0] != 'B' || h[1] != 'M')
        return false;
    const uint32_t pixelOffset = U32(h + 10);
    const uint32_t infoSize = U32(h + 14);
    const int32_t width = static_cast<int32_t>(U32(h + 18));
    const int32_t height = static_cast<int32_t>(U32(h + 22));
    const uint16_t planes = U16(h + 26);
    const uint16_t bits = U16(h + 28);
    const uint32_t compression = U32(h + 30);
    // Only compression 0 is accepted. Larger info headers pass, since pixelOffset locates the
    // pixels.
    if (infoSize < 40 || planes != 1 || (bits != 24 && bits != 32) || compression != 0)
        return false;
    // A negative height marks rows stored top-down.
    if (width <= 0 || width > kMaxSide || height == 0 || height < -kMaxSide || height > kMaxSide)
        return false;
    m_width = width;
    m_height = height < 0 ? -height : height;
    m_bottomUp = height > 0;
    m_bytesPerPixel = bits / 8;
    // Rows are padded to 4 bytes. For example, 101 pixels at 24 bits is 2424 bits, which gives 76
    // words, or 304 bytes.
    m_stride = ((qint64(width) * bits + 31) / 32) * 4;
    // The whole pixel array must lie inside the file before it is mapped.
    if (pixelOffset < 54 || pixelOffset + m_stride * m_height > m_file.size())
        return false;
    m_pixels = m_file.map(pixelOffset, m_stride * m_height);
    return m_pixels != nullptr;
}

const uint8_t* BmpRows::FileRow(int y) const {
    // Bottom-up files hold the rows in reverse order.
    return m_pixels + m_stride * (m_bottomUp ? m_height - 1 - y : y);
}

namespace {
template <int kBytesPerPixel>
void ToRgb(const uint8_t* src, uint8_t* dst, int width) {
    for (int x = 0; x < width; ++x, src += kBytesPerPixel, dst += 3) {
        // Blue and red change places; the fourth byte of a 32-bit pixel is dropped.
        dst[0] = src[2];
        dst[1] = src[1];
        dst[2] = src[0];
    }
}
}  // namespace

bool BmpRows::ReadRows(int first, int count, uint8_t* rgb) const {
    // The requested range must lie within the image, and the output must hold count x width x 3
    // bytes.
    if (!m_pixels || first < 0 || count <= 0 || first + count > m_height)
        return false;
    for (int i = 0; i < count; ++i) {
        uint8_t* dst = rgb + size_t(i) * size_t(m_width) * 3;
        if (m_bytesPerPixel == 3)
            ToRgb<3>(FileRow(first + i), dst, m_width);
        else
            ToRgb<4>(FileRow(first + i), dst, m_width);
    }
    return true;
}

}  // namespace quillon::pdf
