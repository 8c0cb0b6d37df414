#pragma once
#include <QPainterPath>
#include <QRawFont>

namespace quillon {

// The outline of one glyph of a raw font at its pixel size, kept after the
// first request: outlines come from the font engine slowly, and Qt's own glyph
// cache gives up on glyphs larger than about 64 device pixels.
QPainterPath CachedGlyphPath(const QRawFont& font, quint32 glyphIndex);

}  // namespace quillon
