/*
 * Stores pictures in archives and builds the logo/photo and background elements from them.
 * SerializePicture writes width, height and the rows byte-swapped into A,R,G,B order. On loading
 * it first checks that the archive still holds that many pixels, then swaps each row back and
 * notes whether any alpha was 0. The CBtImage constructors may colour-key a copy of the picture,
 * take its pixel size, and place a rectangle fitted with FittedSize. Clone shares the pixels;
 * CloneWithPictureCopy does not.
 */
#include "elements/PictureElements.h"

#include <QtEndian>
#include <cstring>

#include "core/Archive.h"
#include "core/MemoryAdvice.h"
#include "elements/PictureOps.h"

namespace quillon {

namespace {

constexpr qint64 kStoredPixelSize = 4;
constexpr double kShrinkStep = 0.8;
constexpr int kFitMargin = 10;

// The stored pixel is A,R,G,B bytes: the big-endian form of a QRgb. Copies a row of
// pixels byte-swapped and tells whether any of them has alpha 0.
bool SwapPixels(const char* from, char* to, qsizetype count) {
    uint32_t anyTransparent = 0;
    for (qsizetype i = 0; i < count; ++i) {
        uint32_t v;
        std::memcpy(&v, from + 4 * i, 4);
        v = qbswap(v);
        std::memcpy(to + 4 * i, &v, 4);
        // When reading, the swapped word is the pixel as a QRgb on a little-endian host, so a word
        // below 0x01000000 is one with alpha 0.
        anyTransparent |= (v < 0x01000000u);
    }
    return anyTransparent != 0;
}

void WritePixels(CArchive& ar, const QImage& picture) {
    // Any other format is converted first, so each row is exactly width times 4 bytes.
    const QImage image =
        picture.format() == QImage::Format_ARGB32 ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    const qsizetype rowBytes = qsizetype(image.width()) * kStoredPixelSize;
    ar.ReserveForWrite(std::size_t(rowBytes) * std::size_t(image.height()));
    for (int y = 0; y < image.height(); ++y)
        SwapPixels(reinterpret_cast<const char*>(image.constScanLine(y)), ar.WriteSpace(std::size_t(rowBytes)),
                   image.width());
}

QImage ReadPixels(CArchive& ar, int32_t width, int32_t height, bool* hadTransparentPixel) {
    // A picture of no pixels reads nothing more.
    if (width <= 0 || height <= 0) return {};
    // Compared by division: the byte count of two 31-bit sides overflows 64 bits.
    if (qint64(width) * height > ar.Remaining() / kStoredPixelSize)
        throw CArchiveException(CArchiveException::kEndOfFile, "picture larger than the data");
    QImage image(width, height, QImage::Format_ARGB32);
    // A null image means the pixels could not be allocated; it is reported like damaged archive
    // data rather than returned.
    if (image.isNull()) throw CArchiveException(CArchiveException::kGeneric, "picture too large");
    AdviseLargeBuffer(image.bits(), std::size_t(image.sizeInBytes()));
    bool transparent = false;
    const qsizetype rowBytes = qsizetype(width) * kStoredPixelSize;
    for (int y = 0; y < height; ++y)
        transparent |= SwapPixels(ar.ReadSpace(std::size_t(rowBytes)), reinterpret_cast<char*>(image.scanLine(y)),
                                  width);
    if (hadTransparentPixel) *hadTransparentPixel = transparent;
    return image;
}

}  // namespace

void SerializePicture(CArchive& ar, QImage& picture, bool* hadTransparentPixel) {
    if (ar.IsStoring()) {
        ar.WriteInt32(picture.width());
        ar.WriteInt32(picture.height());
        WritePixels(ar, picture);
        return;
    }
    // Width and height are read as signed 32-bit values; ReadPixels turns any zero or negative
    // side into a null picture.
    const int32_t width = ar.ReadInt32();
    const int32_t height = ar.ReadInt32();
    picture = ReadPixels(ar, width, height, hadTransparentPixel);
}

CBtImage::CBtImage(QPoint topLeft, const QImage& picture, int maxWidth, int maxHeight, bool convert)
    : CBtImage(topLeft, picture, picture.size(), maxWidth, maxHeight, convert) {}

// Example: 300 x 200 with a 250 x 250 maximum must fit 240 x 240; one step gives 240 x 160, which
// fits, so that is returned.
QSize CBtImage::FittedSize(QSize size, int maxWidth, int maxHeight) {
    int w = size.width(), h = size.height();
    // Stops at 0 x 0 so that a card smaller than the margin cannot loop forever.
    while ((w > maxWidth - kFitMargin || h > maxHeight - kFitMargin) && (w > 0 || h > 0)) {
        w = static_cast<int>(w * kShrinkStep);
        h = static_cast<int>(h * kShrinkStep);
    }
    return {w, h};
}

CBtImage::CBtImage(QPoint topLeft, const QImage& picture, QSize ownSize, int maxWidth, int maxHeight,
                   bool convert) {
    if (convert) {
        bool transparent = false;
        m_picture = picture.isNull() ? QImage() : ApplyColourKey(picture, &transparent);
        m_hasTransparency = transparent ? 1 : 0;
    } else {
        m_picture = picture;
    }
    m_pixelWidth = m_picture.width();
    m_pixelHeight = m_picture.height();

    // A null picture is placed as 0 x 0. The fit uses ownSize while m_pixelWidth and m_pixelHeight
    // keep the pixel count, so a picture drawn at a higher resolution is not placed larger.
    const QSize fitted = FittedSize(m_picture.isNull() ? QSize(0, 0) : ownSize, maxWidth, maxHeight);
    const int w = fitted.width(), h = fitted.height();
    m_rect = {topLeft.x(), topLeft.y(), topLeft.x() + w, topLeft.y() + h};
    // A negative ownSize passes FittedSize unchanged; the swaps keep left not greater than right
    // and top not greater than bottom.
    if (m_rect.right < m_rect.left) std::swap(m_rect.left, m_rect.right);
    if (m_rect.bottom < m_rect.top) std::swap(m_rect.top, m_rect.bottom);
    m_lineWidth = 0;
    m_dashStyle = 0;
    m_rotation = 0;
    m_lineColor = 0xFF000000;
}

void CBtImage::Serialize(CArchive& ar) {
    SerializeCommon(ar);
    bool transparent = false;
    SerializePicture(ar, m_picture, &transparent);
    m_pixelWidth = m_picture.width();
    m_pixelHeight = m_picture.height();
    // Only loading sets the flag, since on storing SerializePicture leaves transparent false.
    if (ar.IsLoading()) m_hasTransparency = transparent ? 1 : 0;
}

std::unique_ptr<CElement> CBtImage::Clone() const {
    auto copy = std::make_unique<CBtImage>(*this);
    copy->m_locked = 0;
    copy->m_backup = QImage();
    copy->m_hasBackup = 0;
    return copy;
}

std::unique_ptr<CBtImage> CBtImage::CloneWithPictureCopy() const {
    auto copy = std::unique_ptr<CBtImage>(static_cast<CBtImage*>(Clone().release()));
    // copy() gives the clone pixels of its own in place of the ones Clone left it sharing.
    copy->m_picture = m_picture.copy();
    return copy;
}

CBkgImage::CBkgImage(const QImage& picture, int cardWidth, int cardHeight, int side) : m_picture(picture) {
    m_rect = {0, 0, cardWidth, cardHeight};
    m_side = side;
}

void CBkgImage::Serialize(CArchive& ar) {
    SerializeCommon(ar);
    SerializePicture(ar, m_picture);
}

}  // namespace quillon
