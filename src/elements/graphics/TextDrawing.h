#pragma once
#include "elements/graphics/TextFormat.h"
#include <QPainterPath>
#include <QRawFont>
#include <QRectF>
#include <QRgb>
#include <QString>
#include <QTransform>
#include <vector>

class QPainter;

namespace quillon {

// Text laid out in a rectangle as glyph outlines, in logical units relative to
// the rectangle's top-left corner. Layout does not depend on the device, so a
// text breaks its lines alike on screen, on paper and in an export.
struct LaidOutText {
    // The ink's bounds (glyph outlines and decorations) in logical units.
    QRectF bounds;
    bool overflows = false;  // something reaches outside the rectangle: clip

    // The same glyph by glyph, for drawing from cached glyph pictures: each
    // glyph's origin in logical units, the fonts' pixels per logical unit, and
    // the underlines and strike-outs in logical units.
    struct Glyph {
        QRawFont font;
        quint32 index = 0;
        QPointF origin;
    };
    std::vector<Glyph> glyphs;
    double fontPixelsPerUnit = 1;
    double emUnits = 0;
    QPainterPath decorations;
    bool vertical = false;
    // Layout pixels (the fonts' own units) to logical units.
    QTransform layoutToUnits;

    bool IsEmpty() const { return glyphs.empty() && decorations.isEmpty(); }
    // The glyph outlines and the decorations as one path in logical units. Made on request: a
    // PDF keeps glyphs as text and pictures draw them from cached glyph pictures, so most
    // layouts never need it.
    QPainterPath Outlines() const;
};

LaidOutText LayOutText(const QString& text, const CTextFont& font, QSizeF size, const CStringFormat& format);

// Lays out (through a small cache of recent layouts) and fills the text. On a PDF device the
// glyphs stay text, so that the file embeds the fonts; elsewhere they are drawn as pictures or
// outlines.
void DrawTextInRect(QPainter& painter, const QString& text, const CTextFont& font, const QRectF& rect,
                    const CStringFormat& format, QRgb color);

}  // namespace quillon
