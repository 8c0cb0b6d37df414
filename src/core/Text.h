#pragma once
#include <QString>
#include <string>
#include <string_view>

// Texts in memory (element texts, face names, merge values) are UTF-8 strings. These convert them
// to and from Qt's strings.
namespace quillon {

QString FromText(std::string_view utf8);
std::string ToText(const QString& text);

// Multi-line texts of elements end their lines with CR LF; text boxes end them with LF.
// Reading takes CR LF, lone LF and lone CR as line ends.
QString TextForEditing(std::string_view text);
std::string TextFromEditor(const QString& text);

}  // namespace quillon
