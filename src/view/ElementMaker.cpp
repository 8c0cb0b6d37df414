/*
 * Turns a drawing tool's drag into a new element and gives still clicks a default size.
 * MakeElement clamps both points to zero or more and needs at least one of them inside the card's
 * design area. It then looks up the tool's code in kTools, which pairs each two-point kind's code
 * with a function that builds that kind from the two points. ApplyClickSize works on the end point
 * alone, taking its sizes from the element kind registry.
 */
#include "view/ElementMaker.h"

#include <algorithm>
#include <cstdlib>

#include "elements/BasicShapes.h"
#include "elements/ElementRegistry.h"
#include "elements/LineElements.h"
#include "elements/SymbolShapes.h"
#include "elements/TextElement.h"
#include "view/HandleGeometry.h"
#include "view/ViewMapping.h"

namespace quillon {

namespace {

constexpr int kClickTolerance = 2;
constexpr int kDefaultClickSize = 50;

using Maker = std::unique_ptr<CElement> (*)(QPoint, QPoint);

template <class Kind>
std::unique_ptr<CElement> Make(QPoint from, QPoint to) {
    return std::make_unique<Kind>(from, to);
}

struct TwoPointTool {
    int16_t kind;
    Maker make;
};

template <class Kind>
constexpr TwoPointTool Tool() {
    return {Kind::kKind, &Make<Kind>};
}

// Searched in order; a code not listed here makes MakeElement return nullptr.
constexpr TwoPointTool kTools[] = {
    Tool<CLine>(),         Tool<CRectangle>(),      Tool<CCircle>(),          Tool<CRhombus>(),
    Tool<CRectRound>(),    Tool<CTriangle>(),       Tool<CText>(),            Tool<CCalloutBL>(),
    Tool<CCalloutBR>(),    Tool<CShapeParallelo>(), Tool<CShapeArrowL>(),     Tool<CShapeStar>(),
    Tool<CShapeExplosion>(), Tool<CShapeMoon>(),    Tool<CShapeArrowR>(),     Tool<CShapeSun>(),
};

QPoint ClampToPositive(QPoint p) { return {std::max(0, p.x()), std::max(0, p.y())}; }

}  // namespace

std::unique_ptr<CElement> MakeElement(int16_t tool, QPoint start, QPoint current, QSize card) {
    start = ClampToPositive(start);
    current = ClampToPositive(current);
    const ElementRect area = DesignArea(card);
    if (!Contains(area, start) && !Contains(area, current)) return nullptr;
    for (const TwoPointTool& t : kTools)
        if (t.kind == tool) return t.make(start, current);
    return nullptr;
}

QPoint ApplyClickSize(int16_t tool, QPoint start, QPoint current) {
    // Start y 100 and current y 101 give y 150; a kind's click height replaces that only when the
    // x drag is short as well.
    if (std::abs(current.y() - start.y()) <= kClickTolerance) current.setY(start.y() + kDefaultClickSize);
    if (std::abs(current.x() - start.x()) <= kClickTolerance) {
        const ElementKindInfo* info = FindKindByCode(tool);
        const int width = info && info->clickWidth > 0 ? info->clickWidth : kDefaultClickSize;
        current.setX(start.x() + width);
        if (info && info->clickSetsHeight) current.setY(start.y() + info->clickHeight);
    }
    return current;
}

}  // namespace quillon
