#include "elements/PictureDecoder.h"

#include <QFile>

namespace quillon {

QImage DecodePicture(const QByteArray& fileBytes) {
    QImage image = QImage::fromData(fileBytes);
    if (image.isNull())
        return {};
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage LoadPictureFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return DecodePicture(file.readAll());
}

}  // namespace quillon
