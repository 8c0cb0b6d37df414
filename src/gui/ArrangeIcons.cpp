#include "gui/ArrangeIcons.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace quillon {

// Minimised windows are placed in creation order, from the viewport's bottom-left corner.
void ArrangeMinimizedWindows(QMdiArea& area) {
    const QSize room = area.viewport()->size();
    int x = 0;
    int rowBottom = room.height();
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized()) continue;
        const QSize size = window->size();
        // The x > 0 test lets a window wider than the area still take a row alone. A new row rises
        // by this window's height only.
        if (x > 0 && x + size.width() > room.width()) {
            x = 0;
            rowBottom -= size.height();
        }
        window->move(x, rowBottom - size.height());
        x += size.width();
    }
}

}  // namespace quillon
