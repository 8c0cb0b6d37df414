#pragma once
#include <QFont>

namespace quillon {

// The pixel size of `font`'s em for a Windows font height in pixels: a negative height
// is the character (em) height, a positive one the cell height (ascent plus descent),
// and 0 asks for the default of 12 pixels.
qreal EmPixelsForFontHeight(const QFont& font, qreal height);

}  // namespace quillon
