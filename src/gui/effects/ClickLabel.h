#pragma once
#include <QLabel>

namespace quillon {

// A label that acts as a link: hand cursor, underlined under the pointer, and a click
// (or Space or Enter while it has the focus) emits `clicked`.
class CClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit CClickLabel(const QString& text, QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void SetUnderlined(bool underlined);
    bool m_pressed = false;
};

}  // namespace quillon
