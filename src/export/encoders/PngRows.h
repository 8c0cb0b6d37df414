#pragma once
#include <QImage>

#include <vector>

#include "export/BandDeflate.h"

namespace quillon {

// The rows of a PNG's image data: each row of an RGB888 or RGBA8888 picture after its
// filter byte, filtered with Sub or Up, whichever leaves the smaller sum of residuals
// (the usual cheap estimate of compressibility).
class PngRows {
public:
    explicit PngRows(const QImage& image);

    qsizetype FilteredRowBytes() const { return m_rowBytes + 1; }
    // Writes filtered row y to `out`.
    void Filter(int y, uchar* out) const;
    RowReader Reader() const;
    // A filtered row is made from its own pixels and those of the row above, so two
    // rows are the same only when both are.
    RowIdentity Identity() const;

private:
    const QImage& m_image;
    int m_bpp;
    qsizetype m_rowBytes;
    std::vector<uchar> m_zeros;  // the row above the first
};

}  // namespace quillon
