#pragma once
#include <QObject>

class QLabel;

namespace quillon {

// Shows the Caps Lock and Num Lock states in two status bar panes. Qt has no call for the
// keyboard's lock states, so they are read from the modifier state that every key event of the
// program carries (X11 and xkb masks: Lock 0x02, Mod2 0x10 for Num Lock). The panes are greyed
// while the lock is off or until the first key event.
class CLockKeyPanes : public QObject {
    Q_OBJECT

public:
    CLockKeyPanes(QLabel& capsPane, QLabel& numPane, QObject* parent = nullptr);

    static constexpr quint32 kCapsLockMask = 0x02;
    static constexpr quint32 kNumLockMask = 0x10;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel& m_caps;
    QLabel& m_num;
};

}  // namespace quillon
