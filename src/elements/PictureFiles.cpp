/*
 * Turns a picture file into a logo element or a background picture, reading the bytes once. An SVG
 * whose own size can be read is drawn straight at the size it will be placed at; anything else
 * goes through DecodePicture.
 */
#include "elements/PictureFiles.h"

#include "elements/PictureDecoder.h"
#include "elements/PictureElements.h"
#include "elements/VectorPicture.h"

namespace quillon {

std::unique_ptr<CBtImage> LoadLogoPicture(const QString& path, QPoint topLeft, int maxWidth, int maxHeight) {
    const QByteArray bytes = ReadPictureBytes(path);
    if (LooksLikeVectorPicture(bytes)) {
        if (const std::optional<QSize> own = VectorPictureSize(bytes)) {
            // The picture is drawn at the fitted size and passed as ownSize, so the constructor's
            // second fit keeps that size.
            const QSize placed = CBtImage::FittedSize(*own, maxWidth, maxHeight);
            return std::make_unique<CBtImage>(topLeft, RenderVectorPicture(bytes, placed), placed, maxWidth,
                                              maxHeight, true);
        }
    }
    return std::make_unique<CBtImage>(topLeft, DecodePicture(bytes), maxWidth, maxHeight, true);
}

QImage LoadBackgroundPicture(const QString& path, QSize cardSize) {
    const QByteArray bytes = ReadPictureBytes(path);
    if (LooksLikeVectorPicture(bytes) && VectorPictureSize(bytes))
        return RenderVectorPicture(bytes, cardSize);
    return DecodePicture(bytes);
}

}  // namespace quillon
