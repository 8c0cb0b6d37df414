#pragma once
#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QRawFont>

namespace quillon {

// The outline of one glyph of a raw font at its pixel size, and its bounds, kept after the
// first request: outlines come from the font engine slowly, and Qt's own glyph
// cache gives up on glyphs larger than about 64 device pixels.
struct CachedGlyph {
    QPainterPath path;
    QRectF bounds;
};
CachedGlyph CachedGlyphOutline(const QRawFont& font, quint32 glyphIndex);

// A glyph rendered in one colour at `scale` device pixels per font pixel, its
// origin shifted by a subpixel phase (quarters of a pixel). offset is where the
// image's corner lies from the glyph origin's whole pixel.
struct GlyphImage {
    QImage image;  // premultiplied ARGB; null for an empty glyph
    QPoint offset;
};
GlyphImage CachedGlyphImage(const QRawFont& font, quint32 glyphIndex, double scale, QPointF phase, QRgb colour);

}  // namespace quillon
