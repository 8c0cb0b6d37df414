#pragma once
#include <QString>
#include <string>
#include <string_view>

// Texts of designs are 8-bit Windows-1252 strings. These convert them to and
// from Unicode; characters that Windows-1252 cannot hold become '?'.
namespace quillon {

QString FromAnsi(std::string_view ansi);
std::string ToAnsi(const QString& text);

// Multi-line texts of elements end their lines with CR LF; text boxes end them with LF.
// Reading takes CR LF, lone LF and lone CR as line ends.
QString TextForEditing(std::string_view ansi);
std::string TextFromEditor(const QString& text);

}  // namespace quillon
