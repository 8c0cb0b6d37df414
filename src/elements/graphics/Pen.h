#pragma once
#include <QRgb>

namespace quillon {

// Dash styles of borders and lines, in the order the style lists show them.
enum class DashStyle : int { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4 };

// A pen in logical units. Dash and gap lengths are multiples of the width;
// a width of 0 draws the thinnest line the device can draw.
struct CPen {
    QRgb color = 0xFF000000;
    double width = 1.0;
    int dashStyle = 0;  // a DashStyle value; anything else draws solid
};

}  // namespace quillon
