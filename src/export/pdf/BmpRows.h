#pragma once
#include <QFile>
#include <QString>

#include <cstdint>
#include <vector>

namespace quillon::pdf {

// Reads an uncompressed 24- or 32-bit BMP file row by row, top row first, as packed RGB bytes.
// Only the header is held in memory; rows are read from the file on demand.
class BmpRows {
public:
    // Opens and checks the file; false when it is not a BMP this reader can serve or is truncated.
    bool Open(const QString& path);
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Reads `count` rows starting at top row `first` into `rgb` (count x width x 3 bytes).
    bool ReadRows(int first, int count, uint8_t* rgb);

private:
    QFile m_file;
    int m_width = 0;
    int m_height = 0;
    bool m_bottomUp = true;
    int m_bytesPerPixel = 3;
    qint64 m_stride = 0;
    qint64 m_pixelOffset = 0;
    std::vector<uint8_t> m_buffer;
};

}  // namespace quillon::pdf
