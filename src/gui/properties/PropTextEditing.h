#pragma once
#include <QString>

#include <string>

#include "core/Ansi.h"

namespace quillon {

// Element texts are Windows-1252 and may end their lines with "\r\n" (as older designs
// do); text boxes show Unicode with "\n" line ends.
inline QString TextForEditing(const std::string& ansi) {
    QString text = FromAnsi(ansi);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

inline std::string TextFromEditor(const QString& text) { return ToAnsi(text); }

}  // namespace quillon
