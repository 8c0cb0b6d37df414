#pragma once
#include <QRect>
#include <QRgb>
#include <memory>

#include "elements/Element.h"

namespace quillon {
class CQuillonDoc;
class CText;
}

namespace quillon::content {

// A text's look: face, size in points, weight, colour and alignment (0 near, 1 centre, 2 far).
struct Type {
    const char* face = "Arial";
    int points = 8;
    int weight = 400;
    QRgb colour = 0xFF222222;
    int hAlign = 0;
    int vAlign = 0;
    bool italic = false;

    Type Sized(int p) const { Type t = *this; t.points = p; return t; }
    Type Coloured(QRgb c) const { Type t = *this; t.colour = c; return t; }
    Type Aligned(int h, int v = 0) const { Type t = *this; t.hAlign = h; t.vAlign = v; return t; }
    Type Bold() const { Type t = *this; t.weight = 700; return t; }
    Type Italic() const { Type t = *this; t.italic = true; return t; }
};

// Adds elements to one side of a design in card coordinates (hundredths of an inch from
// the card's top-left corner).
class CardBuilder {
public:
    CardBuilder(CQuillonDoc& doc, int side) : m_doc(doc), m_side(side) {}

    CText& Text(QRect r, const char* text, const Type& type);
    // A filled shape of a kind without a border; pattern 1 is solid, gradients take `second`.
    template <class Kind>
    CElement& Shape(QRect r, QRgb fill, int pattern = 1, QRgb second = 0xFFFFFFFF) {
        return Fill(Add(std::make_unique<Kind>(QPoint(0, 0), QPoint(10, 10)), r), fill, pattern, second);
    }
    // An unfilled shape outline.
    template <class Kind>
    CElement& Outline(QRect r, QRgb colour, int width) {
        return Stroke(Add(std::make_unique<Kind>(QPoint(0, 0), QPoint(10, 10)), r), colour, width);
    }
    // A horizontal or vertical rule from its rectangle's longer side.
    CElement& Rule(QRect r, QRgb colour, int width);

private:
    CElement& Add(std::unique_ptr<CElement> element, QRect r);
    static CElement& Fill(CElement& e, QRgb fill, int pattern, QRgb second);
    static CElement& Stroke(CElement& e, QRgb colour, int width);

    CQuillonDoc& m_doc;
    int m_side;
};

}  // namespace quillon::content
