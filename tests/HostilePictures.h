#pragma once
#include <QByteArray>

namespace quillon::test {

// A small SVG that would take the raster engine seconds to draw: one path of `teeth` long edges
// from the top of a 1000-unit picture to its bottom, so that every row crosses all of them
// (200 teeth: 12 s at 3000 pixels a side).
inline QByteArray CombSvgPath(int teeth = 200) {
    QByteArray path = "<path d=\"M0 0";
    for (int i = 0; i < teeth / 2; ++i)
        path += " L" + QByteArray::number(i * 10 + 5) + " 1000 L" + QByteArray::number(i * 10 + 10) + " 0";
    return path + "\"/>";
}

inline QByteArray CombSvg(int teeth = 200) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="1000">)" + CombSvgPath(teeth) +
           "</svg>";
}

}  // namespace quillon::test
