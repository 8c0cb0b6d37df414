#pragma once
#include "elements/Element.h"
#include "elements/graphics/Graphics.h"

// A test element that fills its rectangle, shifted by its placement, with its fill colour.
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
    void DrawPlaced(CGraphics& g, const Placement& p) override {
        const QPoint shift = PlacementOrigin(p);
        const ElementRect r = m_rect.Translated(shift.x(), shift.y());
        g.FillRectangle(CBrush::Solid(m_fillColor), QRectF(r.left, r.top, r.width(), r.height()));
    }
};

}  // namespace quillon::test
