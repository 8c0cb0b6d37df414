/*
 * Saves a bitmap as an image file chosen by its extension. ImageFileTypeForPath finds the encoder,
 * and Encode converts the image to the format that encoder takes. WriteImage writes into an
 * AtomicFile and discards it on any failure. SaveImage adds the commit that puts the file in
 * place.
 */
#include "export/encoders/SaveImage.h"

#include "core/AtomicFile.h"
#include "export/encoders/ImageEncoders.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

namespace quillon {

namespace {

constexpr double kMetresPerInch = 0.0254;

// Opaque 24-bit copy; transparent areas show white, as on paper.
QImage Opaque(const QImage& image) {
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB888);
    QImage out(image.size(), QImage::Format_RGB888);
    out.fill(Qt::white);
    QPainter painter(&out);
    // Drawing the image over white composes any transparency onto white.
    painter.drawImage(0, 0, image);
    painter.end();
    return out;
}

QImage ForPng(const QImage& image) {
    return image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_RGBA8888)
                                   : image.convertToFormat(QImage::Format_RGB888);
}

// TIFF goes through Qt's writer: alpha is kept as ARGB32, and the DPI is set as dots per metre
// (300 gives 11811).
bool EncodeTiff(const QImage& image, int dpi, QIODevice& out) {
    QImage copy = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32)
                                          : image.convertToFormat(QImage::Format_RGB888);
    const int dotsPerMetre = qRound(dpi / kMetresPerInch);
    copy.setDotsPerMeterX(dotsPerMetre);
    copy.setDotsPerMeterY(dotsPerMetre);
    QImageWriter writer(&out, "tiff");
    writer.setCompression(1);  // LZW
    return writer.write(copy);
}

bool Encode(ImageFileType type, const QImage& image, int dpi, QIODevice& out) {
    switch (type) {
    case ImageFileType::Jpeg:
        // JPEG quality is fixed at 98 for every export.
        return EncodeJpeg(Opaque(image), dpi, 98, out);
    case ImageFileType::Gif:
        return EncodeGif(Opaque(image), out);
    case ImageFileType::Tiff:
        return EncodeTiff(image, dpi, out);
    case ImageFileType::Png:
        return EncodePng(ForPng(image), dpi, out);
    case ImageFileType::Bmp:
        return EncodeBmp(Opaque(image), dpi, out);
    }
    // Reached only for a value outside the listed cases.
    return false;
}

}  // namespace

std::optional<ImageFileType> ImageFileTypeForPath(const QString& path) {
    const ExportFileType* type = ExportFileTypeOfPath(path);
    return type ? type->encoder : std::nullopt;
}

SaveImageResult WriteImage(const QImage& image, AtomicFile& file, int dpi) {
    const SaveImageResult failed{false, QStringLiteral(QT_TRANSLATE_NOOP("Engine", "Failed to save."))};
    // A null image or a non-positive DPI fails before the file is opened.
    if (image.isNull() || dpi <= 0)
        return failed;
    const std::optional<ImageFileType> type = ImageFileTypeForPath(file.Path());
    if (!type)
        return {false, failed.message + "\n\"." + QFileInfo(file.Path()).suffix() +
                           "\" is not an image type export can write."};
    // Open, encode and finish run in order, and the first failure skips the rest and discards the
    // temporary.
    if (!file.Open() || !Encode(*type, image, dpi, file.Device()) || !file.Finish()) {
        file.Discard();
        return failed;
    }
    return {};
}

SaveImageResult SaveImage(const QImage& image, const QString& path, int dpi) {
    AtomicFile file(path);
    const SaveImageResult written = WriteImage(image, file, dpi);
    // The commit happens only after a successful write; if it fails, the generic message is
    // returned.
    if (written && !file.Commit())
        return {false, QStringLiteral(QT_TRANSLATE_NOOP("Engine", "Failed to save."))};
    return written;
}

}  // namespace quillon
