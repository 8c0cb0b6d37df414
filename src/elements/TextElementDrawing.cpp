// Figure of the text element.
#include "core/Text.h"
#include "elements/TextElement.h"
#include "elements/graphics/Graphics.h"
#include "elements/graphics/TextDrawing.h"

namespace quillon {

namespace {

// Maps LOGFONT flags onto CTextFont style bits. Only a weight of exactly 700 is bold, so 600 or
// 800 draw regular. Italic, underline and strike-out count only when their field is exactly 1.
int FontStyle(const LogFont& font)
{
    int style = 0;
    if (font.weight == 700)
        style |= CTextFont::Bold;
    if (font.italic == 1)
        style |= CTextFont::Italic;
    if (font.underline == 1)
        style |= CTextFont::Underline;
    if (font.strikeOut == 1)
        style |= CTextFont::StrikeOut;
    return style;
}

// Any alignment outside 0..2 falls back to 0; a stored 5 or -1 draws as alignment 0.
int Alignment(int32_t value) { return value >= 0 && value <= 2 ? value : 0; }

CTextFont TextFont(const LogFont& font)
{
    // The font height is passed on unchanged as a double.
    return CTextFont{FromText(font.faceName), static_cast<double>(font.height), FontStyle(font)};
}

}  // namespace

void CText::DrawFigure(CGraphics& g, const Figure& f)
{
    // Empty text draws nothing at all, not even a shadow.
    if (m_text.empty())
        return;
    const CStringFormat format{Alignment(m_hAlign), Alignment(m_vAlign), m_vertical != 0};
    // The shadow pass uses the same layout, moved by f.shift, and swaps the text colour for the
    // shadow colour.
    g.DrawString(FromText(m_text), TextFont(m_font), f.rect.translated(f.shift), format,
                 f.shadow ? ShadowColour() : DrawColour(m_textColor));
}

QPolygonF CText::InkCorners() const
{
    if (m_text.empty())
        return {};
    const QRectF rect(m_rect.left, m_rect.top, m_rect.width(), m_rect.height());
    const CStringFormat format{Alignment(m_hAlign), Alignment(m_vAlign), m_vertical != 0};
    const LaidOutText laidOut = LayOutText(FromText(m_text), TextFont(m_font), rect.size(), format);
    if (laidOut.IsEmpty())
        return {};
    // Layout bounds are relative to the rectangle's top-left. When the text overflows, only the
    // part inside the rectangle counts as ink.
    QRectF ink = laidOut.bounds.translated(rect.topLeft());
    if (laidOut.overflows)
        ink = ink.intersected(rect);
    const QPointF c = rect.center();
    // This turns the box by minus m_rotation about the rectangle's centre, so an m_rotation of 30
    // maps the corners through a Qt rotation of -30 degrees.
    const QTransform frame = QTransform().translate(c.x(), c.y()).rotate(-m_rotation).translate(-c.x(), -c.y());
    return frame.map(QPolygonF(ink));
}

}  // namespace quillon
