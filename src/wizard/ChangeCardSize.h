#pragma once
#include <QSize>

#include "elements/Element.h"

namespace quillon {

class CQuillonDoc;

// The rectangle stretched around the card's corner (50, 50) by the single-precision
// scales sx and sy, each edge truncated toward zero.
ElementRect ScaleAroundCardOrigin(const ElementRect& rect, float sx, float sy);

// Gives the design a new card size: every element of both sides is stretched from the
// old size to the new one through SetRect, the card (and exact) size changes, and the
// document is marked modified and redrawn. Takes no undo step.
void ChangeCardSize(CQuillonDoc& doc, QSize newSize);

}  // namespace quillon
