/*
 * Turns rectangles given relative to the card into document elements. Add shifts each rectangle by
 * the document's card origin, tags the element with the builder's side and passes ownership to the
 * document, returning a reference for further styling. Text copies a Type into the text element's
 * font, colour and alignment, and Rule picks its line direction from the rectangle's shape. Fill
 * and Stroke set the fill and border fields together, so a shape ends up either filled without a
 * border or bordered without a fill.
 */
#include "CardBuilder.h"

#include "document/QuillonDoc.h"
#include "elements/LineElements.h"
#include "elements/TextElement.h"

namespace quillon::content {

namespace {
constexpr int kCorner = CQuillonDoc::kCardOrigin;
}

CElement& CardBuilder::Add(std::unique_ptr<CElement> element, QRect r) {
    // The QRect's width and height become right and bottom edges: {15, 15, 5, 170} spans 15 to 20
    // across and 15 to 185 down, before the origin offset.
    element->SetRect(kCorner + r.left(), kCorner + r.top(), kCorner + r.left() + r.width(),
                     kCorner + r.top() + r.height());
    element->m_side = m_side;
    return *m_doc.AddElement(std::move(element));
}

CText& CardBuilder::Text(QRect r, const char* text, const Type& type) {
    auto& t = static_cast<CText&>(Add(std::make_unique<CText>(QPoint(0, 0), QPoint(10, 10)), r));
    t.m_text = text;
    t.m_font.faceName = type.face;
    t.m_font.height = type.points;
    t.m_font.weight = type.weight;
    t.m_font.italic = type.italic ? 1 : 0;
    t.m_textColor = type.colour;
    t.m_hAlign = type.hAlign;
    t.m_vAlign = type.vAlign;
    return t;
}

CElement& CardBuilder::Rule(QRect r, QRgb colour, int width) {
    auto line = std::make_unique<CLine>(QPoint(0, 0), QPoint(10, 10));
    // A square rectangle counts as horizontal.
    line->m_lineType = r.width() >= r.height() ? CLine::kHorizontal : CLine::kVertical;
    return Stroke(Add(std::move(line), r), colour, width);
}

CElement& CardBuilder::Fill(CElement& e, QRgb fill, int pattern, QRgb second) {
    e.m_fillPattern = pattern;
    e.m_fillColor = fill;
    e.m_patternColor = second;
    e.m_noFill = 0;
    e.m_shadow = 0;
    e.m_lineWidth = 0;
    e.m_lineColor = fill;
    return e;
}

CElement& CardBuilder::Stroke(CElement& e, QRgb colour, int width) {
    e.m_noFill = 1;
    e.m_shadow = 0;
    e.m_fillPattern = 0;
    e.m_lineColor = colour;
    e.m_lineWidth = width;
    e.m_dashStyle = 0;
    return e;
}

}  // namespace quillon::content
