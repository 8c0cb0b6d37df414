#pragma once
#include "elements/graphics/TextFormat.h"
#include <QPainterPath>
#include <QRectF>
#include <QRgb>
#include <QString>

class QPainter;

namespace quillon {

// Text laid out in a rectangle as glyph outlines, in logical units relative to
// the rectangle's top-left corner. Layout does not depend on the device, so a
// text breaks its lines alike on screen, on paper and in an export.
struct LaidOutText {
    QPainterPath outlines;
    bool overflows = false;  // something reaches outside the rectangle: clip
};

LaidOutText LayOutText(const QString& text, const CFontSpec& font, QSizeF size, const CStringFormat& format);

// Lays out (through a small cache of recent layouts) and fills the text.
void DrawTextInRect(QPainter& painter, const QString& text, const CFontSpec& font, const QRectF& rect,
                    const CStringFormat& format, QRgb color);

}  // namespace quillon
