#include "elements/PictureDecoder.h"

#include "elements/VectorPicture.h"
#include "elements/wmf/WmfRenderer.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>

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

QByteArray ReadPictureBytes(const QString& path, qint64 maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes)
        return {};
    // A device or pipe reports no size, so the cap is kept while reading, a chunk at a time.
    constexpr qint64 kChunk = 1 << 20;
    QByteArray bytes;
    if (!file.isSequential())
        bytes.reserve(qsizetype(file.size()) + 1);
    while (bytes.size() <= maxBytes) {
        const qsizetype at = bytes.size();
        const qint64 room = std::min(kChunk, maxBytes + 1 - at);
        bytes.resize(at + qsizetype(room));
        const qint64 got = file.read(bytes.data() + at, room);
        if (got < 0)
            return {};
        bytes.resize(at + qsizetype(got));
        if (got == 0)
            return bytes;
    }
    return {};
}

QImage LoadPictureFile(const QString& path) { return DecodePicture(ReadPictureBytes(path)); }

}  // namespace quillon
