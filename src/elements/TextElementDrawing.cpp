// Figure of the text element.
#include "core/Ansi.h"
#include "elements/TextElement.h"
#include "elements/graphics/Graphics.h"

namespace quillon {

namespace {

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

int Alignment(int32_t value) { return value >= 0 && value <= 2 ? value : 0; }

}  // namespace

void CText::DrawFigure(CGraphics& g, const Figure& f)
{
    if (m_text.empty())
        return;
    const CTextFont font{FromAnsi(m_font.faceName), static_cast<double>(m_font.height), FontStyle(m_font)};
    const CStringFormat format{Alignment(m_hAlign), Alignment(m_vAlign), m_vertical != 0};
    g.DrawString(FromAnsi(m_text), font, f.rect.translated(f.shift), format,
                 f.shadow ? ShadowColour() : DrawColour(m_textColor));
}

}  // namespace quillon
