/*
 * Converts a Windows font height to em pixels, scaling by the cell height measured on a 100-pixel
 * probe.
 */
#include "elements/graphics/FontHeight.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace quillon {

qreal EmPixelsForFontHeight(const QFont& font, qreal height) {
    if (height == 0) return 12;
    if (height < 0) return -height;
    QFont probe = font;
    probe.setPixelSize(100);
    const QFontMetricsF metrics(probe);
    // Example: cell 120 at 100 px, height 24 gives 20.
    return height * 100 / std::max<qreal>(metrics.ascent() + metrics.descent(), 1);
}

}  // namespace quillon
