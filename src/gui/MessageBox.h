#pragma once
#include <QMessageBox>

namespace quillon {

// A modal message box captioned with the program's name, as all of its messages are.
QMessageBox::StandardButton ShowMessage(QWidget* parent, const QString& text,
                                        QMessageBox::Icon icon = QMessageBox::NoIcon,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);

}  // namespace quillon
