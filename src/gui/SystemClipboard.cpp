/*
 * Maps the clipboard interface onto Qt's application clipboard. The element block is written and
 * read under the program's own MIME type, while text and images from elsewhere are only read. Each
 * getter gives nullopt when the clipboard lacks that format.
 */
#include "gui/SystemClipboard.h"

#include "core/Text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace quillon {

namespace {
const QMimeData* Contents() { return QGuiApplication::clipboard()->mimeData(); }
}  // namespace

void CSystemClipboard::SetPrivateData(const QByteArray& block) {
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kElementsMimeType), block);
    // Qt's clipboard takes ownership of the new QMimeData. Only the private format is set, so the
    // block replaces any text or image on the clipboard.
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<QByteArray> CSystemClipboard::PrivateData() const {
    const QMimeData* data = Contents();
    const QString type = QString::fromLatin1(kElementsMimeType);
    if (!data || !data->hasFormat(type)) return std::nullopt;
    return data->data(type);
}

std::optional<QByteArray> CSystemClipboard::TextBlock() const {
    const QMimeData* data = Contents();
    if (!data || !data->hasText()) return std::nullopt;
    const std::string ansi = ToText(data->text());
    QByteArray block(ansi.data(), qsizetype(ansi.size()));
    // The appended zero lets readers treat the block as a C string.
    block.append('\0');
    return block;
}

std::optional<QImage> CSystemClipboard::Bitmap() const {
    const QMimeData* data = Contents();
    if (!data || !data->hasImage()) return std::nullopt;
    const QImage image = qvariant_cast<QImage>(data->imageData());
    if (image.isNull()) return std::nullopt;
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool CSystemClipboard::HasContent() const {
    const QMimeData* data = Contents();
    if (!data) return false;
    return data->hasFormat(QString::fromLatin1(kElementsMimeType)) || data->hasImage() ||
           (data->hasText() && !data->text().isEmpty());
}

}  // namespace quillon
