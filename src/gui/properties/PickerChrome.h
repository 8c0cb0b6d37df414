#pragma once
#include <QString>

class QPainter;
class QWidget;

// What the drawn pickers of the property pages share: the value a screen reader reads
// and the frame that shows the keyboard focus.
namespace quillon {

// Keeps `text` as the widget's accessible description (its value as read after its
// name) and tells the accessibility clients when it changed.
void SetAccessibleValue(QWidget& widget, const QString& text);

// A frame in the palette's highlight colour inside the widget's edge, drawn while the
// widget has the keyboard focus.
void DrawFocusFrame(QPainter& painter, const QWidget& widget);

}  // namespace quillon
