#include "export/pdf/BmpRows.h"

#include <cstring>

namespace quillon::pdf {
namespace {
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
constexpr int kMaxSide = 65535;
}  // namespace

bool BmpRows::Open(const QString& path) {
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    uint8_t h[54];
    if (m_file.read(reinterpret_cast<char*>(h), sizeof h) != sizeof h || h[0] != 'B' || h[1] != 'M')
        return false;
    const uint32_t pixelOffset = U32(h + 10);
    const uint32_t infoSize = U32(h + 14);
    const int32_t width = static_cast<int32_t>(U32(h + 18));
    const int32_t height = static_cast<int32_t>(U32(h + 22));
    const uint16_t planes = U16(h + 26);
    const uint16_t bits = U16(h + 28);
    const uint32_t compression = U32(h + 30);
    if (infoSize < 40 || planes != 1 || (bits != 24 && bits != 32) || compression != 0)
        return false;
    if (width <= 0 || width > kMaxSide || height == 0 || height < -kMaxSide || height > kMaxSide)
        return false;
    m_width = width;
    m_height = height < 0 ? -height : height;
    m_bottomUp = height > 0;
    m_bytesPerPixel = bits / 8;
    m_stride = ((qint64(width) * bits + 31) / 32) * 4;
    m_pixelOffset = pixelOffset;
    return m_pixelOffset >= 54 && m_pixelOffset + m_stride * m_height <= m_file.size();
}

bool BmpRows::ReadRows(int first, int count, uint8_t* rgb) {
    if (first < 0 || count <= 0 || first + count > m_height)
        return false;
    // The rows sit next to each other in the file; bottom-up files hold them in reverse order.
    const int fileFirst = m_bottomUp ? m_height - first - count : first;
    m_buffer.resize(static_cast<size_t>(m_stride * count));
    if (!m_file.seek(m_pixelOffset + m_stride * fileFirst) ||
        m_file.read(reinterpret_cast<char*>(m_buffer.data()), qint64(m_buffer.size())) != qint64(m_buffer.size()))
        return false;
    for (int i = 0; i < count; ++i) {
        const int fileRow = m_bottomUp ? count - 1 - i : i;
        const uint8_t* src = m_buffer.data() + m_stride * fileRow;
        uint8_t* dst = rgb + size_t(i) * size_t(m_width) * 3;
        for (int x = 0; x < m_width; ++x, src += m_bytesPerPixel, dst += 3) {
            dst[0] = src[2];
            dst[1] = src[1];
            dst[2] = src[0];
        }
    }
    return true;
}

}  // namespace quillon::pdf
