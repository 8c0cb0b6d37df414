#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes picture files (BMP, JPEG, GIF, PNG, TIFF, WMF) into 32-bit straight
// ARGB pictures (QImage::Format_ARGB32). A picture that cannot be read or
// decoded gives a null image.
namespace quillon {

QImage DecodePicture(const QByteArray& fileBytes);
QImage LoadPictureFile(const QString& path);

}  // namespace quillon
