/*
 * Builds object-table entries from metafile creation records. Each reader takes its record's
 * fields in stored order through WmfParams and returns a WmfObject of kind Pen, Brush or Font.
 * Unused fields are still read so that the later fields line up.
 */
#include "elements/wmf/WmfObjects.h"

#include "elements/wmf/WmfDib.h"

#include <algorithm>
#include <cstdlib>

namespace quillon::wmf {

WmfObject ReadPen(WmfParams& p) {
    const uint16_t style = p.U16();
    const int width = std::abs(p.S16());
    p.S16();
    const QRgb colour = ReadColourRef(p);
    WmfObject object;
    object.kind = WmfObject::Kind::Pen;
    static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine,      Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                               Qt::DashDotDotLine, Qt::NoPen,    Qt::SolidLine};
    // The low nibble picks the dash style: 5 gives no pen, and 6 or any value of 7 and up draws
    // solid.
    const int kind = style & 0x0F;
    QPen pen(QColor(colour), width, kind < 7 ? kStyles[kind] : Qt::SolidLine);
    // Bits 8 to 11 pick the cap (1 square, 2 flat, else round) and bits 12 to 15 the join (1
    // bevel, 2 miter, else round).
    pen.setCapStyle((style & 0x0F00) == 0x0100 ? Qt::SquareCap
                    : (style & 0x0F00) == 0x0200 ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle((style & 0xF000) == 0x1000 ? Qt::BevelJoin
                     : (style & 0xF000) == 0x2000 ? Qt::MiterJoin : Qt::RoundJoin);
    object.pen = pen;
    return object;
}

WmfObject ReadBrush(WmfParams& p) {
    const uint16_t style = p.U16();
    const QRgb colour = ReadColourRef(p);
    const uint16_t hatch = p.U16();
    WmfObject object;
    object.kind = WmfObject::Kind::Brush;
    static constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                  Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    // Style 1 is hollow, style 2 is hatched with one of six patterns (a hatch of 6 or more fills
    // solid), and any other style fills solid.
    if (style == 1)
        object.brush = Qt::NoBrush;
    else if (style == 2)
        object.brush = QBrush(QColor(colour), hatch < 6 ? kHatches[hatch] : Qt::SolidPattern);
    else
        object.brush = QBrush(QColor(colour));
    return object;
}

WmfObject ReadFont(WmfParams& p) {
    WmfObject object;
    object.kind = WmfObject::Kind::Font;
    WmfFont& font = object.font;
    font.height = p.S16();
    p.S16();  // width
    font.escapement = p.S16();
    p.S16();  // orientation
    font.weight = p.S16();
    font.italic = p.U8() != 0;
    font.underline = p.U8() != 0;
    font.strikeOut = p.U8() != 0;
    p.Skip(5);  // charset, precisions, quality, pitch and family
    // The face name is at most 32 bytes and ends at its first NUL; a record cut short leaves an
    // empty face.
    const QByteArrayView face = p.Rest().first(std::min<qsizetype>(32, p.Rest().size()));
    const qsizetype end = face.indexOf('\0');
    font.face = (end < 0 ? face : face.first(end)).toByteArray();
    return object;
}

WmfObject ReadDibBrush(WmfParams& p) {
    p.U16();  // style
    const uint16_t usage = p.U16();
    WmfObject object;
    object.kind = WmfObject::Kind::Brush;
    // Only usage 0 (an RGB colour table) is decoded, up to 1<<20 pixels; any other usage or a
    // failed decode gives a plain gray brush.
    const QImage pattern = usage == 0 ? DecodeDib(p.Rest(), 1 << 20) : QImage();
    object.brush = pattern.isNull() ? QBrush(Qt::gray) : QBrush(pattern);
    return object;
}

}  // namespace quillon::wmf
