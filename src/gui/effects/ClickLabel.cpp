/*
 * Makes a plain-text label behave as a link that works with both mouse and keyboard, drawn in the
 * palette's link colour. A mouse click counts only when the left button is pressed and then
 * released inside the label; Space, Return and Enter emit at once. The underline stays on while
 * the pointer is over the label or it has the focus, and each leave or focus-out checks the other
 * condition before removing it.
 */
#include "gui/effects/ClickLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace quillon {

CClickLabel::CClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
    // StrongFocus lets Tab and clicks give the label focus, which the key handling needs.
    setFocusPolicy(Qt::StrongFocus);
    setForegroundRole(QPalette::Link);
    // Plain text keeps markup in the text from being rendered as rich text.
    setTextFormat(Qt::PlainText);
}

void CClickLabel::SetUnderlined(bool underlined) {
    QFont f = font();
    f.setUnderline(underlined);
    setFont(f);
}

void CClickLabel::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void CClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the label, or after a press of another button, cancels the click.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click) Q_EMIT clicked();
}

void CClickLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // These keys are consumed here and not passed on to QLabel.
        Q_EMIT clicked();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void CClickLabel::enterEvent(QEnterEvent* event) {
    SetUnderlined(true);
    QLabel::enterEvent(event);
}

void CClickLabel::leaveEvent(QEvent* event) {
    SetUnderlined(hasFocus());
    QLabel::leaveEvent(event);
}

void CClickLabel::focusInEvent(QFocusEvent* event) {
    SetUnderlined(true);
    QLabel::focusInEvent(event);
}

void CClickLabel::focusOutEvent(QFocusEvent* event) {
    SetUnderlined(underMouse());
    QLabel::focusOutEvent(event);
}

}  // namespace quillon
