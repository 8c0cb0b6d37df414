#pragma once
#include <QString>

namespace quillon {

// A text of the engine (marked there with QT_TRANSLATE_NOOP("Engine", ...)) in the language of
// the program's window; the engine itself, and the command line, keep the English text.
QString EngineText(const char* text);
// The same for a text as the engine made it: a message with a file's path has its template
// translated and the path put back; a text that is no marked one is shown as it is.
QString EngineText(const QString& text);

}  // namespace quillon
