/*
 * Converts UTF-8 to and from QString and makes line ends uniform: text for editing has LF only,
 * and text from the editor goes back with CR LF.
 */
#include "core/Text.h"

namespace quillon {

QString FromText(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

std::string ToText(const QString& text) { return text.toStdString(); }

QString TextForEditing(std::string_view text) {
    QString lines = FromText(text);
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // CR LF goes first so that it becomes one LF: "a\r\nb\rc" gives "a\nb\nc".
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

std::string TextFromEditor(const QString& text) {
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return ToText(lines);
}

}  // namespace quillon
