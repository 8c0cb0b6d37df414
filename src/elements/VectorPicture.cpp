/*
 * Turns SVG bytes, plain or gzip-compressed, into a size and an image. Both public paths go
 * through AcceptedDocument, which unpacks the bytes under a 16 MiB ceiling and runs
 * IsAcceptableSvgDocument before QSvgRenderer parses anything. VectorPictureSize converts CSS
 * pixels to hundredths of an inch, capped at 500 a side. RenderVectorPicture draws once into a
 * PaintCostDevice to price the drawing, and only within kMaxPictureDrawCost draws again into a
 * transparent image.
 */
#include "elements/VectorPicture.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <zlib.h>

#include "elements/PaintCost.h"
#include "elements/SvgDocumentCheck.h"

namespace quillon {

namespace {

constexpr qsizetype kMaxDocumentBytes = 16 * 1024 * 1024;
constexpr double kCssPixelsPerInch = 96.0;

// Gzip data starts with the bytes 1F 8B. More than two bytes are required, so a two-byte input
// counts as plain text.
bool IsGzip(const QByteArray& bytes) {
    return bytes.size() > 2 && static_cast<unsigned char>(bytes[0]) == 0x1F &&
           static_cast<unsigned char>(bytes[1]) == 0x8B;
}

// The SVG text of a plain or gzip-compressed file, refusing anything that unpacks
// beyond kMaxDocumentBytes.
std::optional<QByteArray> DocumentText(const QByteArray& fileBytes) {
    if (!IsGzip(fileBytes))
        return fileBytes.size() <= kMaxDocumentBytes ? std::optional(fileBytes) : std::nullopt;
    z_stream z{};
    // Adding 16 to MAX_WBITS makes zlib expect a gzip header and trailer rather than a raw zlib
    // stream.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        return std::nullopt;
    QByteArray out;
    char chunk[64 * 1024];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(fileBytes.constData()));
    z.avail_in = static_cast<uInt>(fileBytes.size());
    int status = Z_OK;
    // Inflates in 64 KiB pieces, appending whatever each pass produced. The loop stops at stream
    // end, on any error, once the output passes the limit, or when zlib cannot progress because
    // all input is used (a truncated file).
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        status = inflate(&z, Z_NO_FLUSH);
        out.append(chunk, static_cast<qsizetype>(sizeof chunk - z.avail_out));
        if (out.size() > kMaxDocumentBytes || (status == Z_BUF_ERROR && z.avail_in == 0))
            break;
    }
    inflateEnd(&z);
    // Any stop short of a complete stream is refused, including a stop for size. Bytes after the
    // first gzip member are not examined.
    if (status != Z_STREAM_END)
        return std::nullopt;
    return out;
}

std::optional<QByteArray> AcceptedDocument(const QByteArray& fileBytes) {
    std::optional<QByteArray> text = DocumentText(fileBytes);
    if (!text || !IsAcceptableSvgDocument(*text))
        return std::nullopt;
    return text;
}

}  // namespace

bool LooksLikeVectorPicture(const QByteArray& fileBytes) {
    if (IsGzip(fileBytes))
        return true;
    const QByteArray head = fileBytes.left(4096);
    // Only the first 4096 bytes are searched, and a NUL byte there marks binary data. Gzip input
    // is accepted above without unpacking, so it can still be refused later.
    return head.contains("<svg") && !head.contains('\0');
}

std::optional<QSize> VectorPictureSize(const QByteArray& fileBytes) {
    const std::optional<QByteArray> text = AcceptedDocument(fileBytes);
    if (!text)
        return std::nullopt;
    QSvgRenderer renderer(*text);
    if (!renderer.isValid())
        return std::nullopt;
    QSizeF size = renderer.defaultSize();
    // With no width and height of its own, the document's viewBox size is used instead.
    if (size.isEmpty())
        size = renderer.viewBoxF().size();
    if (!(size.width() > 0 && size.height() > 0))
        return std::nullopt;
    // Keep the proportions within what fits on the largest card.
    const double scale = std::min({1.0, 500.0 / (size.width() * 100 / kCssPixelsPerInch),
                                   500.0 / (size.height() * 100 / kCssPixelsPerInch)});
    // Example: 960 by 480 CSS pixels is 1000 by 500 hundredths. The scale is min(1, 0.5, 1) = 0.5,
    // giving 500 by 250 with proportions kept. The max with 1 keeps tiny pictures from rounding to
    // zero.
    return QSize(std::max(1, qRound(size.width() * 100 / kCssPixelsPerInch * scale)),
                 std::max(1, qRound(size.height() * 100 / kCssPixelsPerInch * scale)));
}

QImage RenderVectorPicture(const QByteArray& fileBytes, QSize placedHundredths) {
    if (placedHundredths.isEmpty())
        return {};
    const std::optional<QByteArray> text = AcceptedDocument(fileBytes);
    if (!text)
        return {};
    QSvgRenderer renderer(*text);
    if (!renderer.isValid())
        return {};
    const double perUnit = kVectorPictureDpi / 100.0;
    // Example: placed at 1000 by 250 hundredths, that is 6000 by 1500 pixels at 600 dpi. With
    // kMaxVectorPictureSide at 3000, fit is 0.5 and the image is 3000 by 750.
    const double fit = std::min({1.0, kMaxVectorPictureSide / (placedHundredths.width() * perUnit),
                                 kMaxVectorPictureSide / (placedHundredths.height() * perUnit)});
    const QSize pixels(std::max(1, qRound(placedHundredths.width() * perUnit * fit)),
                       std::max(1, qRound(placedHundredths.height() * perUnit * fit)));
    const auto draw = [&](QPaintDevice& device) {
        QPainter painter(&device);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    };
    // The cost pass draws exactly as the real pass does, so the check prices what would be
    // rendered before any large image is allocated.
    PaintCostDevice cost(pixels);
    draw(cost);
    if (cost.Cost() > kMaxPictureDrawCost)
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A failed allocation yields a null image, returned as a refusal.
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    draw(image);
    // Drawing happens in the premultiplied format; the caller receives straight ARGB.
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace quillon
