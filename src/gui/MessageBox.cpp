/*
 * Shows modal message boxes built on QMessageBox, always in plain text. A message is titled by the
 * caller's title, else by the dialog it is asked from, else by the program's name. AskToSave
 * offers Save, Don't Save and Cancel buttons and maps the button clicked onto SaveAnswer.
 */
#include "gui/MessageBox.h"

#include "gui/EngineText.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

namespace quillon {

// Only a top-level QDialog with a non-empty title lends its title. A main window, an untitled
// dialog or a null parent gives the program's name.
QString MessageTitle(const QWidget* parent) {
    const QWidget* window = parent ? parent->window() : nullptr;
    if (qobject_cast<const QDialog*>(window) && !window->windowTitle().isEmpty()) return window->windowTitle();
    return QStringLiteral("Quillon");
}

QMessageBox::StandardButton ShowMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons, const QString& title) {
    QMessageBox box(icon, title.isEmpty() ? MessageTitle(parent) : title, EngineText(text), buttons, parent);
    // Plain text keeps a message containing "<" from being auto-detected and shown as rich text.
    box.setTextFormat(Qt::PlainText);
    // exec returns the value of the standard button that was clicked.
    return QMessageBox::StandardButton(box.exec());
}

SaveAnswer AskToSave(QWidget* parent, const QString& designTitle) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("MessageBox", "Close Design"),
                    QCoreApplication::translate("MessageBox", "Save changes to %1?").arg(designTitle),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    // The buttons get translated texts with their own keys: "s" for Save and "n" for Don't Save.
    box.button(QMessageBox::Save)->setText(QCoreApplication::translate("MessageBox", "&Save"));
    box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("MessageBox", "Do&n't Save"));
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("MessageBox", "Cancel"));
    box.setDefaultButton(QMessageBox::Save);
    // With Cancel as the escape button, pressing Escape or closing the window gives Cancel; any
    // other result also falls to the default case.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save: return SaveAnswer::Save;
    case QMessageBox::Discard: return SaveAnswer::DontSave;
    default: return SaveAnswer::Cancel;
    }
}

}  // namespace quillon
