/*
 * Looks up engine messages in the "Engine" translation context. A message that is not found as a
 * whole is matched against the path templates, so the template can be translated and the path put
 * back.
 */
#include "gui/EngineText.h"

#include <QCoreApplication>
#include <QStringList>

#include "document/FileMessages.h"

namespace quillon {

QString EngineText(const char* text) { return QCoreApplication::translate("Engine", text); }

QString EngineText(const QString& text) {
    const QByteArray source = text.toUtf8();
    const QString translated = EngineText(source.constData());
    if (translated != text) return translated;
    // A message with a file's path: its template translated, the path put back.
    for (const char* message : file_messages::kPathMessages) {
        const QStringList around = QString::fromLatin1(message).split(QStringLiteral("%1"));
        // The template splits at "%1" into a prefix and a suffix. A text matches only if it starts
        // with the prefix and ends with the suffix.
        if (around.size() != 2 || !text.startsWith(around[0]) || !text.endsWith(around[1])) continue;
        // This rejects texts too short to hold both pieces without overlap.
        if (text.size() < around[0].size() + around[1].size()) continue;
        const QString path = text.mid(around[0].size(), text.size() - around[0].size() - around[1].size());
        return EngineText(message).arg(path);
    }
    return text;
}

}  // namespace quillon
