#pragma once
#include <QString>
#include <optional>
#include <string>
#include <string_view>

// Windows-1252, the 8-bit character set of design files, metafiles and the layouts file.
namespace quillon {

QString FromAnsi(std::string_view ansi);
// Characters that Windows-1252 cannot hold become '?'.
std::string ToAnsi(const QString& text);
// The Windows-1252 bytes of a text, or nothing when some character has no byte there.
std::optional<std::string> ToAnsiExact(const QString& text);

}  // namespace quillon
