#pragma once
#include <QPoint>
#include <QSize>

#include <memory>

#include "elements/Element.h"

namespace quillon {

// A drawing tool's element from the drag's two points, with the kind's defaults.
// Points are clamped to 0 or more; nothing is made when neither lies in the design
// area of a card of the given size, or for a tool that is no two-point shape
// (pointer, curves, pictures).
std::unique_ptr<CElement> MakeElement(int16_t tool, QPoint start, QPoint current, QSize card);

// The end point a still click or a straight drag of at most 2 units turns into: the
// tool's click width and, for some tools, its click height.
QPoint ApplyClickSize(int16_t tool, QPoint start, QPoint current);

}  // namespace quillon
