#pragma once
#include <QList>
#include <QStringList>

class QWidget;

namespace quillon::test {

// The controls a keyboard user reaches with Tab in `window`, in the order Tab visits them:
// visible, enabled widgets that take focus from Tab, without the parts of a compound control
// (a spin box's or combo box's own line edit) and without widgets that hand their focus on.
QList<QWidget*> TabChain(QWidget* window);

// What keeps `window` from being used with a screen reader and the keyboard alone, one line each,
// naming the control by class and object name (empty when nothing does):
// - a control of the tab chain that a screen reader has no name for (neither its own text, an
//   accessible name, nor a label whose buddy it is);
// - an interactive control that Tab never reaches (the arrow keys reach the other buttons of a
//   radio group from its tab stop; a list's scroll bars and headers are parts of the list);
// - a step of the tab chain against reading order: back up the window within the same column, or
//   leftwards within the same row. Moving up into a column further right is reading order.
// The window must be shown (geometry is laid out) before it is checked.
QStringList AccessibilityProblems(QWidget* window);

// The screen reader's name for `widget`.
QString AccessibleName(QWidget* widget);

}  // namespace quillon::test
