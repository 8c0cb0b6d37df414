#pragma once
#include <QCoreApplication>
#include <QString>

namespace quillon {

// A text of the engine (marked there with QT_TRANSLATE_NOOP("Engine", ...)) in the language of
// the program's window; the engine itself, and the command line, keep the English text.
inline QString EngineText(const QString& text) {
    return QCoreApplication::translate("Engine", text.toUtf8().constData());
}

}  // namespace quillon
