#pragma once
#include <QMessageBox>

#include "gui/EngineText.h"

namespace quillon {

// A modal message box (its text an engine text or one already translated) titled by its task:
// `title` where given, else the title of the dialog it is asked from ("Spell Checker", "Merge
// Print"), else the program's name.
QMessageBox::StandardButton ShowMessage(QWidget* parent, const QString& text,
                                        QMessageBox::Icon icon = QMessageBox::NoIcon,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        const QString& title = {});

// The title a message asked from `parent` gets when none is given.
QString MessageTitle(const QWidget* parent);

// Whether to save a changed design before it closes: buttons Save, Don't Save and Cancel.
enum class SaveAnswer { Save, DontSave, Cancel };
SaveAnswer AskToSave(QWidget* parent, const QString& designTitle);

}  // namespace quillon
