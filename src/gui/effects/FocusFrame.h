#pragma once
#include <QRect>

class QPainter;
class QWidget;

namespace quillon {

// The focus frame of a drawn preview: a two-pixel line in the palette's highlight colour
// just inside `area` of `widget`, so that it shows on light, dark and high-contrast palettes.
void DrawFocusFrame(QPainter& painter, const QWidget& widget, const QRect& area);

}  // namespace quillon
