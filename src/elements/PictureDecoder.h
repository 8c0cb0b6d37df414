#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes picture files (BMP, JPEG, GIF, PNG, TIFF, WMF, and SVG drawn at its own size) into 32-bit straight
// ARGB pictures (QImage::Format_ARGB32). A picture that cannot be read or
// decoded, or that is larger than kMaxPicturePixels, gives a null image.
namespace quillon {

inline constexpr qint64 kMaxPicturePixels = 64'000'000;
// Larger picture files are refused before they are read.
inline constexpr qint64 kMaxPictureFileBytes = qint64(1) << 30;

QImage DecodePicture(const QByteArray& fileBytes);
QImage LoadPictureFile(const QString& path);

}  // namespace quillon
