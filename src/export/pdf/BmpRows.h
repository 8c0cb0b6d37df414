#pragma once
#include <QFile>
#include <QString>

#include <cstdint>

namespace quillon::pdf {

// Reads an uncompressed 24- or 32-bit BMP file row by row, top row first, as packed RGB bytes.
// The file is mapped, not read; threads may read rows at the same time.
class BmpRows {
public:
    // Opens, checks and maps the file; false when it is not a BMP this reader can serve or is truncated.
    bool Open(const QString& path);
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Top row y as the file stores it: width x 3 or 4 bytes, blue first.
    const uint8_t* FileRow(int y) const;
    qint64 FileRowBytes() const { return qint64(m_width) * m_bytesPerPixel; }
    // Writes `count` rows starting at top row `first` into `rgb` (count x width x 3 bytes).
    bool ReadRows(int first, int count, uint8_t* rgb) const;

private:
    QFile m_file;
    const uint8_t* m_pixels = nullptr;
    int m_width = 0;
    int m_height = 0;
    bool m_bottomUp = true;
    int m_bytesPerPixel = 3;
    qint64 m_stride = 0;
};

}  // namespace quillon::pdf
