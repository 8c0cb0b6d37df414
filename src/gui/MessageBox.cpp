#include "gui/MessageBox.h"

#include <QDialog>
#include <QPushButton>

namespace quillon {

QString MessageTitle(const QWidget* parent) {
    const QWidget* window = parent ? parent->window() : nullptr;
    if (qobject_cast<const QDialog*>(window) && !window->windowTitle().isEmpty()) return window->windowTitle();
    return QStringLiteral("Quillon");
}

QMessageBox::StandardButton ShowMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons, const QString& title) {
    QMessageBox box(icon, title.isEmpty() ? MessageTitle(parent) : title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    return QMessageBox::StandardButton(box.exec());
}

SaveAnswer AskToSave(QWidget* parent, const QString& designTitle) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Close Design"),
                    QStringLiteral("Save changes to %1?").arg(designTitle),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Save)->setText(QStringLiteral("&Save"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Do&n't Save"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Cancel"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save: return SaveAnswer::Save;
    case QMessageBox::Discard: return SaveAnswer::DontSave;
    default: return SaveAnswer::Cancel;
    }
}

}  // namespace quillon
