/*
 * Helpers for the custom-drawn widgets. One keeps a widget's accessible description current and
 * notifies the clients. The others paint a keyboard-focus frame.
 */
#include "gui/AccessibleChrome.h"

#include <QAccessible>
#include <QPainter>
#include <QWidget>

namespace quillon {

void SetAccessibleValue(QWidget& widget, const QString& text) {
    // A repeated value returns early, so no DescriptionChanged event goes out for text that did
    // not change.
    if (widget.accessibleDescription() == text) return;
    widget.setAccessibleDescription(text);
    QAccessibleEvent event(&widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void DrawFocusFrame(QPainter& painter, const QWidget& widget, const QRect& area) {
    painter.save();
    painter.setPen(QPen(widget.palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // The one-pixel inset keeps the 2-pixel pen, which is centred on the rectangle's edge, inside
    // area.
    painter.drawRect(QRectF(area).adjusted(1, 1, -1, -1));
    painter.restore();
}

void DrawFocusFrame(QPainter& painter, const QWidget& widget) {
    if (widget.hasFocus()) DrawFocusFrame(painter, widget, widget.rect());
}

}  // namespace quillon
