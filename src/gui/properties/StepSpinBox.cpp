/*
 * A spin box whose arrow steps become a stepped signal in place of a value change; the owner sets
 * the value it shows.
 */
#include "gui/properties/StepSpinBox.h"

#include <QLineEdit>

namespace quillon {

CStepSpinBox::CStepSpinBox(int minimum, int maximum, QWidget* parent) : QSpinBox(parent) {
    setRange(minimum, maximum);
    setKeyboardTracking(false);
}

void CStepSpinBox::SetTextReadOnly(bool on) { lineEdit()->setReadOnly(on); }

// The base is not called, so the value stays as it is, and zero steps emit nothing.
void CStepSpinBox::stepBy(int steps) {
    if (steps != 0) Q_EMIT stepped(steps > 0);
}

}  // namespace quillon
