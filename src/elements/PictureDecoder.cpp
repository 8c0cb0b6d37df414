#include "elements/PictureDecoder.h"

#include "elements/VectorPicture.h"
#include "elements/wmf/WmfRenderer.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace quillon {

namespace {

// Room for the largest picture in the widest format a decoder may use
// (16-bit RGBA) before it is converted.
constexpr int kAllocationLimitMb = int(kMaxPicturePixels * 8 / (1024 * 1024)) + 1;

}  // namespace

QImage DecodePicture(const QByteArray& fileBytes) {
    if (wmf::IsMetafile(fileBytes))
        return wmf::RenderMetafile(fileBytes);
    // SVGs go only through our checks, never straight to Qt's SVG image plugin.
    if (LooksLikeVectorPicture(fileBytes)) {
        const std::optional<QSize> own = VectorPictureSize(fileBytes);
        return own ? RenderVectorPicture(fileBytes, *own) : QImage();
    }

    QByteArray bytes = fileBytes;  // shares, no copy
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kAllocationLimitMb);
    reader.setAutoTransform(true);
    if (reader.format().startsWith("svg"))
        return {};
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPicturePixels)
        return {};
    QImage image = reader.read();
    if (image.isNull() || qint64(image.width()) * image.height() > kMaxPicturePixels)
        return {};
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage LoadPictureFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPictureFileBytes)
        return {};
    return DecodePicture(file.readAll());
}

}  // namespace quillon
