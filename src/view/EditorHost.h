#pragma once
#include <QtGlobal>
#include <QString>

#include <optional>

namespace quillon {

class CElement;
class CText;

enum class MessageIcon { Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo };

// Shown in the user's language by the desktop program (context "Engine").
inline const char* const kUnexpectedErrorMessage = QT_TRANSLATE_NOOP(
    "Engine", "Unexpected Error occurred... \nPlease close and re-open the application and try again!");

// What the editing engine asks of the program around it: modal messages and the
// windows it opens. The desktop program shows message boxes and dialogs; tests record
// the requests and answer.
class IEditorHost {
public:
    virtual ~IEditorHost() = default;

    // Returns true for OK or Yes.
    virtual bool ShowMessage(const QString& text, MessageIcon icon, MessageButtons buttons) = 0;
    // The picture dialog with preview; nullopt on Cancel.
    virtual std::optional<QString> ChoosePictureFile(const QString& filter, const QString& startPath) = 0;
    // The property window shows the element's pages (nullptr: the blank page).
    virtual void ShowProperties(CElement* element, bool makeVisible) = 0;
    virtual void OpenOptions() = 0;
    virtual void StartTextEntry(CText* text) = 0;
};

}  // namespace quillon
