#pragma once
#include <QString>
#include <QUrl>

#include <functional>
#include <span>

class QObject;
class QWidget;

namespace quillon {

// Opens the manual (help/index.html in the data folder) with the desktop's handler for
// web pages, or in a help window of its own where no handler takes it. A missing
// manual is reported in a message box.
void OpenHelpContents(QWidget* parent);
// The same at one section of the manual (its anchor, such as "merge-print").
void OpenHelpSection(QWidget* parent, const QString& section);

// The manual's section of each dialog, by the dialog's class name.
struct DialogHelp {
    const char* dialogClass;
    const char* section;
};
std::span<const DialogHelp> DialogHelpSections();

// F1 in a dialog opens the dialog's own section of the manual (the contents for a dialog
// the table does not name), for as long as `owner` lives.
void InstallDialogHelpKey(QObject& owner);

// Tests replace what opens a page of the manual; the default is the desktop's handler.
void SetHelpOpener(std::function<bool(const QUrl&)> opener);

}  // namespace quillon
