#pragma once
#include <QString>

#include <functional>
#include <initializer_list>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QSlider;
class QWidget;

// Small pieces the shape and line pages share.
namespace quillon {

// The line and border style list, index = dash style.
QComboBox* MakeDashStyleList(QWidget* parent);

// Enables a form row's field and its label together.
void SetRowEnabled(QFormLayout& form, QWidget* field, bool on);

// A short edit for a number in the current unit.
QLineEdit* MakeNumberEdit(QWidget* parent);

// The rotation slider of the Text and Size & Pos pages: -180 to 180 degrees, ticks and
// page steps of 20. `moved` follows a drag; `released` comes when the drag ends and for
// keys and clicks on the groove, which move the slider without a drag.
QSlider* MakeRotationSlider(QWidget* parent, std::function<void(int)> moved, std::function<void(int)> released);

// Sets the Tab order of `widgets` to the order given.
void SetTabChain(std::initializer_list<QWidget*> widgets);

// Shows text in an edit, leaving the edit (and its cursor) alone when it already reads so.
void ShowText(QLineEdit& edit, const QString& text);

}  // namespace quillon
