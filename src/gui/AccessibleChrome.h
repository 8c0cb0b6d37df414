#pragma once
#include <QRect>
#include <QString>

class QPainter;
class QWidget;

// What the drawn controls share for screen readers and the keyboard: the value a screen
// reader reads and the frame that shows the keyboard focus.
namespace quillon {

// Keeps `text` as the widget's accessible description (its value as read after its
// name) and tells the accessibility clients when it changed.
void SetAccessibleValue(QWidget& widget, const QString& text);

// A two-pixel frame in the palette's highlight colour just inside `area` of `widget`, so
// that it shows on light, dark and high-contrast palettes.
void DrawFocusFrame(QPainter& painter, const QWidget& widget, const QRect& area);
// The same inside the widget's edge, drawn only while the widget has the keyboard focus.
void DrawFocusFrame(QPainter& painter, const QWidget& widget);

}  // namespace quillon
