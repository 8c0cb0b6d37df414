#pragma once
#include <QSpinBox>

namespace quillon {

// A number box whose arrows only announce a step: the page's logic decides the new
// value and the page shows it back. Typed text is read by the page when it needs it.
class CStepSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit CStepSpinBox(int minimum, int maximum, QWidget* parent = nullptr);

    // Arrows only: the number itself cannot be typed.
    void SetTextReadOnly(bool on);
    void stepBy(int steps) override;

Q_SIGNALS:
    void stepped(bool up);
};

}  // namespace quillon
