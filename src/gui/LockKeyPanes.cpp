/*
 * An event filter on the whole application reads the lock bits of each key event's native
 * modifiers and greys or enables two status bar labels to match. Every event is passed on
 * unchanged.
 */
#include "gui/LockKeyPanes.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

namespace quillon {

CLockKeyPanes::CLockKeyPanes(QLabel& capsPane, QLabel& numPane, QObject* parent)
    : QObject(parent), m_caps(capsPane), m_num(numPane) {
    m_caps.setText(tr("CAP"));
    m_num.setText(tr("NUM"));
    m_caps.setAccessibleName(tr("Caps Lock"));
    m_num.setAccessibleName(tr("Num Lock"));
    m_caps.setEnabled(false);
    m_num.setEnabled(false);
    // On the application instance the filter sees key events bound for any widget, not only the
    // panes.
    QCoreApplication::instance()->installEventFilter(this);
}

bool CLockKeyPanes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A lock key's own press still carries the state before it; its release the new one.
        const bool lockKeyPress = event->type() == QEvent::KeyPress &&
                                  (key->key() == Qt::Key_CapsLock || key->key() == Qt::Key_NumLock);
        // Skipping the lock key's own press keeps the panes from showing the state the key is
        // about to leave.
        if (!lockKeyPress) {
            m_caps.setEnabled((key->nativeModifiers() & kCapsLockMask) != 0);
            m_num.setEnabled((key->nativeModifiers() & kNumLockMask) != 0);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillon
