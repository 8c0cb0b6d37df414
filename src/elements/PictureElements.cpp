#include "elements/PictureElements.h"

#include <QtEndian>

#include "document/Archive.h"
#include "elements/PictureOps.h"

namespace quillon {

namespace {

constexpr qint64 kStoredPixelSize = 4;
constexpr double kShrinkStep = 0.8;
constexpr int kFitMargin = 10;

// The stored pixel is A,R,G,B bytes: the big-endian form of a QRgb. Swaps a block of
// pixels in place and tells whether any of them has alpha 0.
bool SwapPixels(uint32_t* pixels, qsizetype count) {
    uint32_t anyTransparent = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const uint32_t v = qFromBigEndian(pixels[i]);
        pixels[i] = v;
        anyTransparent |= (v < 0x01000000u);
    }
    return anyTransparent != 0;
}

void WritePixels(CArchive& ar, const QImage& picture) {
    const QImage image =
        picture.format() == QImage::Format_ARGB32 ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    std::vector<uint32_t> row(static_cast<std::size_t>(width));
    for (int y = 0; y < image.height(); ++y) {
        qToBigEndian<uint32_t>(image.constScanLine(y), width, row.data());
        ar.WriteRaw(row.data(), row.size() * sizeof(uint32_t));
    }
}

QImage ReadPixels(CArchive& ar, int32_t width, int32_t height, bool* hadTransparentPixel) {
    // A picture of no pixels reads nothing more.
    if (width <= 0 || height <= 0) return {};
    ar.RequireRemaining(qint64(width) * height * kStoredPixelSize);
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull()) throw CArchiveException(CArchiveException::kGeneric, "picture too large");
    bool transparent = false;
    const qsizetype rowBytes = qsizetype(width) * kStoredPixelSize;
    if (image.bytesPerLine() == rowBytes) {
        ar.ReadRaw(image.bits(), static_cast<std::size_t>(image.sizeInBytes()));
        transparent = SwapPixels(reinterpret_cast<uint32_t*>(image.bits()), qsizetype(width) * height);
    } else {
        for (int y = 0; y < height; ++y) {
            ar.ReadRaw(image.scanLine(y), static_cast<std::size_t>(rowBytes));
            transparent |= SwapPixels(reinterpret_cast<uint32_t*>(image.scanLine(y)), width);
        }
    }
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
    const int32_t width = ar.ReadInt32();
    const int32_t height = ar.ReadInt32();
    picture = ReadPixels(ar, width, height, hadTransparentPixel);
}

CBtImage::CBtImage(QPoint topLeft, const QImage& picture, int maxWidth, int maxHeight, bool convert) {
    if (convert) {
        bool transparent = false;
        m_picture = picture.isNull() ? QImage() : ApplyColourKey(picture, &transparent);
        m_hasTransparency = transparent ? 1 : 0;
    } else {
        m_picture = picture;
    }
    m_pixelWidth = m_picture.width();
    m_pixelHeight = m_picture.height();

    int w = m_pixelWidth, h = m_pixelHeight;
    // Stops at 0 x 0 so that a card smaller than the margin cannot loop forever.
    while ((w > maxWidth - kFitMargin || h > maxHeight - kFitMargin) && (w > 0 || h > 0)) {
        w = static_cast<int>(w * kShrinkStep);
        h = static_cast<int>(h * kShrinkStep);
    }
    m_rect = {topLeft.x(), topLeft.y(), topLeft.x() + w, topLeft.y() + h};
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
