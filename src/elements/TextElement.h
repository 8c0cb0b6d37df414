#pragma once
#include <QPolygonF>

#include "elements/Element.h"

namespace quillon {

// A block of text laid out in the rectangle with one font, colour and alignment. Its
// body is the text block followed by the common block.
class CText final : public CElementKind<CText> {
public:
    static constexpr const char* kClassName = "CText";
    static constexpr int16_t kKind = 115;
    static constexpr const char* kNewText = "Double Click To Edit";

    CText();
    // Made by the text tool; the view then sets m_text to kNewText.
    CText(QPoint from, QPoint to);

    void Serialize(CArchive& ar) override;
    // The corners of the box the drawn glyphs cover, turned with the element, in design
    // coordinates; empty when the text draws nothing.
    QPolygonF InkCorners() const;

protected:
    void DrawFigure(CGraphics& g, const Figure& f) override;
    bool CastsShadow() const override { return m_shadow == 1; }
};

}  // namespace quillon
