#pragma once
#include "elements/Element.h"
#include "elements/graphics/Graphics.h"

// A test element that fills its placed rectangle with its fill colour.
namespace quillon::test {

class ProbeElement final : public CElementKind<ProbeElement> {
public:
    static constexpr const char* kClassName = "ProbeElement";
    static constexpr int16_t kKind = 99;

    ProbeElement(int side, ElementRect rect, QRgb colour) {
        m_side = side;
        m_rect = rect;
        m_fillColor = colour;
    }

protected:
    void DrawFigure(CGraphics& g, const Figure& f) override {
        if (!f.shadow)
            g.FillRectangle(CBrush::Solid(m_fillColor), f.rect);
    }
};

}  // namespace quillon::test
