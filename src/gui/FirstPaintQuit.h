#pragma once
#include <QObject>

namespace quillon {

// Ends the program once the first design window has painted its card: the start-up
// benchmark times whole runs from the command to that first picture with it.
class CFirstPaintQuit : public QObject {
public:
    explicit CFirstPaintQuit(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_done = false;
};

}  // namespace quillon
