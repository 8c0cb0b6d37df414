#pragma once
#include <vector>

#include "elements/Element.h"

// Stroked elements: the straight line and the two kinds built from collected points.
namespace quillon {

class CLine final : public CElementKind<CLine> {
public:
    static constexpr const char* kClassName = "CLine";
    static constexpr int16_t kKind = 101;
    enum LineType { kHorizontal = 0, kVertical = 1, kDiagonalUp = 2, kDiagonalDown = 3 };
    using CElementKind::CElementKind;

    void Serialize(CArchive& ar) override;

    int32_t m_lineType = kDiagonalDown;

protected:
    void DrawFigure(CGraphics& g, const Figure& f) override;
    bool TurnsWithFrame() const override { return false; }
};

// Shared behaviour of the point-list kinds: the points move with SetRect, scale with
// ResizeRect, and AddPoint drops consecutive duplicates.
template <class Kind>
class CPointsElement : public CElementKind<Kind> {
public:
    using CElementKind<Kind>::CElementKind;

    void Serialize(CArchive& ar) override;
    void SetRect(int left, int top, int right, int bottom) override;
    void ResizeRect(int left, int top, int right, int bottom) override;
    void AddPoint(QPointF point) override;
    using CElement::ResizeRect;
    using CElement::SetRect;

    // The bounding box of the points (truncated toward zero); unchanged with no points.
    void RecomputeBounds();

    std::vector<QPointF> m_points;
};

class CFreehandLine final : public CPointsElement<CFreehandLine> {
public:
    static constexpr const char* kClassName = "CFreehandLine";
    static constexpr int16_t kKind = 114;
    using CPointsElement::CPointsElement;

protected:
    void DrawFigure(CGraphics& g, const Figure& f) override;
};

class CClosedCurve final : public CPointsElement<CClosedCurve> {
public:
    static constexpr const char* kClassName = "CClosedCurve";
    static constexpr int16_t kKind = 120;
    using CPointsElement::CPointsElement;

protected:
    void DrawFigure(CGraphics& g, const Figure& f) override;
};

extern template class CPointsElement<CFreehandLine>;
extern template class CPointsElement<CClosedCurve>;

}  // namespace quillon
