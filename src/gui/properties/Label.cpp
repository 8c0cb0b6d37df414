/*
 * Extends QLabel with chainable setters for colours, font and frame, most of them ending in a
 * repaint. Its own painting handles solid or gradient backgrounds, rotated text and flashing. A
 * 500 ms timer toggles m_flashShown, which paintEvent reads to hide either the text or the
 * background on alternate ticks. The mouse and key handlers let the label act as a link or a
 * clickable control. The enter, leave and focus handlers drive the optional underline on hover.
 */
#include "gui/properties/Label.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include <utility>

namespace quillon {

CLabel::CLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    m_flashTimer.setInterval(500);
    connect(&m_flashTimer, &QTimer::timeout, this, [this] {
        m_flashShown = !m_flashShown;
        update();
    });
}

CLabel& CLabel::Changed() {
    update();
    return *this;
}

CLabel& CLabel::SetTextColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
    return Changed();
}

CLabel& CLabel::SetBackgroundColor(const QColor& color, const QColor& second, Fill fill) {
    m_background = color;
    // An invalid second colour makes both ends equal, so a gradient fill paints as solid.
    m_background2 = second.isValid() ? second : color;
    m_fill = fill;
    // Setting a background turns transparency off.
    m_transparent = false;
    return Changed();
}

CLabel& CLabel::SetTransparent(bool on) {
    m_transparent = on;
    return Changed();
}

CLabel& CLabel::SetBold(bool on) {
    QFont f = font();
    f.setWeight(on ? QFont::Bold : QFont::Normal);
    setFont(f);
    return Changed();
}

CLabel& CLabel::SetItalic(bool on) {
    QFont f = font();
    f.setItalic(on);
    setFont(f);
    return Changed();
}

CLabel& CLabel::SetUnderline(bool on) {
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
    return Changed();
}

CLabel& CLabel::SetFaceName(const QString& family) {
    QFont f = font();
    f.setFamily(family);
    setFont(f);
    return Changed();
}

CLabel& CLabel::SetFontSize(int points) {
    QFont f = font();
    // Point sizes below 1 are raised to 1.
    f.setPointSize(points > 0 ? points : 1);
    setFont(f);
    return Changed();
}

CLabel& CLabel::SetSunken(bool on) {
    setFrameStyle(on ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    return Changed();
}

CLabel& CLabel::SetBorder(bool on) {
    setFrameStyle(on ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    return Changed();
}

void CLabel::StartFlash(Flash flash, bool on) {
    // Each call restarts with the content shown, so a change is visible at once.
    m_flashShown = true;
    if (on) {
        m_flash = flash;
        m_flashTimer.start();
    } else if (m_flash == flash) {
        m_flash = Flash::None;
        m_flashTimer.stop();
    }
    update();
}

CLabel& CLabel::FlashText(bool on) {
    StartFlash(Flash::Text, on);
    return *this;
}

CLabel& CLabel::FlashBackground(bool on) {
    StartFlash(Flash::Background, on);
    return *this;
}

CLabel& CLabel::SetLink(LinkKind kind, bool notifyOnClick) {
    m_link = kind;
    m_notify = notifyOnClick;
    // Only a label that notifies can take focus, which keyPressEvent needs for activation by key.
    setFocusPolicy(notifyOnClick ? Qt::StrongFocus : Qt::NoFocus);
    return Changed();
}

CLabel& CLabel::SetLinkAddress(const QString& address) {
    m_address = address;
    return *this;
}

CLabel& CLabel::SetLinkCursor(const QCursor& cursor) {
    setCursor(cursor);
    return *this;
}

CLabel& CLabel::SetRotation(int degrees) {
    m_rotation = degrees;
    return Changed();
}

CLabel& CLabel::SetUnderlineOnHover(bool on) {
    m_underlineOnHover = on;
    // The underline is applied at once from the current hover and focus state.
    ShowHover(underMouse() || hasFocus());
    return *this;
}

void CLabel::ShowHover(bool hovered) {
    if (m_underlineOnHover) SetUnderline(hovered);
}

void CLabel::paintEvent(QPaintEvent* event) {
    // The background is hidden only during the off phase of a background flash.
    const bool backgroundShown = !(m_flash == Flash::Background && !m_flashShown);
    if (!m_transparent && backgroundShown) {
        QPainter painter(this);
        if (m_fill == Fill::Solid) {
            painter.fillRect(rect(), m_background);
        } else {
            // A horizontal gradient runs left to right across the width; otherwise it runs top to
            // bottom.
            const QPointF end = m_fill == Fill::Horizontal ? QPointF(width(), 0) : QPointF(0, height());
            QLinearGradient gradient(QPointF(0, 0), end);
            gradient.setColorAt(0, m_background);
            gradient.setColorAt(1, m_background2);
            painter.fillRect(rect(), gradient);
        }
    }
    // During the off phase of a text flash, only the frame is drawn.
    if (m_flash == Flash::Text && !m_flashShown) {
        QPainter painter(this);
        drawFrame(&painter);
        return;
    }
    if (m_rotation == 0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.translate(contentsRect().center());
    painter.rotate(-m_rotation);  // counter-clockwise, as a font's escapement turns
    // The box is twice the contents size and centred on the rotation point, so centred text keeps
    // its room after turning.
    const QRect box(-contentsRect().width(), -contentsRect().height(), 2 * contentsRect().width(),
                    2 * contentsRect().height());
    painter.drawText(box, Qt::AlignCenter, text());
}

void CLabel::mousePressEvent(QMouseEvent* event) {
    // A left press is remembered so that a release counts as a click only when it began on the
    // label.
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void CLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool pressed = std::exchange(m_pressed, false);
    QLabel::mouseReleaseEvent(event);
    // Acts only on a left release inside the label after a left press on it.
    if (!pressed || event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    if (m_notify) {
        Q_EMIT clicked();
    } else if (m_link == LinkKind::Web) {
        // Opens the stored address, or the label's text when no address was set.
        QDesktopServices::openUrl(QUrl::fromUserInput(m_address.isEmpty() ? text() : m_address));
    } else if (m_link == LinkKind::Mail) {
        QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + text()));
    }
}

void CLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (m_notify && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        Q_EMIT clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void CLabel::enterEvent(QEnterEvent* event) {
    ShowHover(true);
    QLabel::enterEvent(event);
}

void CLabel::leaveEvent(QEvent* event) {
    // The underline stays while the label has focus.
    ShowHover(hasFocus());
    QLabel::leaveEvent(event);
}

void CLabel::focusInEvent(QFocusEvent* event) {
    ShowHover(true);
    QLabel::focusInEvent(event);
}

void CLabel::focusOutEvent(QFocusEvent* event) {
    // The underline stays while the mouse is over the label.
    ShowHover(underMouse());
    QLabel::focusOutEvent(event);
}

}  // namespace quillon
