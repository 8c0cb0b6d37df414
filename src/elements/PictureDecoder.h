#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes picture files (BMP, JPEG, GIF, PNG, TIFF, WMF, and SVG drawn at its own size) into 32-bit straight
// ARGB pictures (QImage::Format_ARGB32). A picture that cannot be read or
// decoded, or that is larger than kMaxPicturePixels, gives a null image.
namespace quillon {

inline constexpr qint64 kMaxPicturePixels = 64'000'000;
// Larger picture files are refused (room for the largest picture as an uncompressed 32-bit BMP).
inline constexpr qint64 kMaxPictureFileBytes = qint64(320) << 20;

QImage DecodePicture(const QByteArray& fileBytes);
// The bytes of a picture file, read once and no further than maxBytes: a device or pipe that
// does not end (or a file that grows) is refused like a file that is too large. Empty when the
// file cannot be read or holds more.
QByteArray ReadPictureBytes(const QString& path, qint64 maxBytes = kMaxPictureFileBytes);
QImage LoadPictureFile(const QString& path);

}  // namespace quillon
