#pragma once
#include <QSize>

#include <vector>

#include "elements/Element.h"

namespace quillon {

// Where a newly inserted picture goes: at most a third of the card's width (and the card's
// height inside its safety border), its proportions kept and never enlarged, in the corner
// inside the safety border that it covers least of `taken` (the rectangles of the side's
// elements) with, shrunk as far as half that size to clear them. Working coordinates.
ElementRect PlaceNewPicture(QSize pictureSize, QSize card, const std::vector<ElementRect>& taken);

}  // namespace quillon
