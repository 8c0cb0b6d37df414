/*
 * Draws the preview focus frame between save and restore, so the caller's pen and brush are left
 * as they were.
 */
#include "gui/effects/FocusFrame.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace quillon {

void DrawFocusFrame(QPainter& painter, const QWidget& widget, const QRect& area) {
    painter.save();
    painter.setPen(QPen(widget.palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // With the rectangle inset by one pixel, the two-pixel pen centred on its edge stays wholly
    // inside `area`.
    painter.drawRect(QRectF(area).adjusted(1, 1, -1, -1));
    painter.restore();
}

}  // namespace quillon
