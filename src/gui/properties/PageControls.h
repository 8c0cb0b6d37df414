#pragma once
#include <QString>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QWidget;

// Small pieces the shape and line pages share.
namespace quillon {

// The line and border style list, index = dash style.
QComboBox* MakeDashStyleList(QWidget* parent);

// Enables a form row's field and its label together.
void SetRowEnabled(QFormLayout& form, QWidget* field, bool on);

// A short edit for a number in the current unit.
QLineEdit* MakeNumberEdit(QWidget* parent);

// Shows text in an edit, leaving the edit (and its cursor) alone when it already reads so.
void ShowText(QLineEdit& edit, const QString& text);

}  // namespace quillon
