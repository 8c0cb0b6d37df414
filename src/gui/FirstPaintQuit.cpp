#include "gui/FirstPaintQuit.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "gui/QuillonView.h"

namespace quillon {

CFirstPaintQuit::CFirstPaintQuit(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

bool CFirstPaintQuit::eventFilter(QObject* watched, QEvent* event) {
    // A design view paints on its viewport; the quit is queued so that this paint completes
    // and reaches the screen first.
    if (!m_done && event->type() == QEvent::Paint && watched->parent() &&
        qobject_cast<CQuillonView*>(watched->parent())) {
        m_done = true;
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return false;
}

}  // namespace quillon
