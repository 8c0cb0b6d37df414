#pragma once
#include <QString>

#include <vector>

#include "app/DisplayUnit.h"

namespace quillon {

class CElement;

// What a screen reader says about the design view, in the user's language.

// "Card Front" or "Card Back", the names of the card's sides (side 1 or 2).
QString CardSideName(int side);
// The view's name: "Design business.qdf, Card Front".
QString DesignViewName(const QString& designTitle, int side);
// The readable name of an element's kind: "Text", "Rectangle", "Star", ...
QString ElementKindName(const CElement& element);
// The selection: "No selection"; one element with its kind, its text when it is a text
// element, its position from the card's corner, its size in the unit and whether it is
// locked ("Text “Hello” at 0.10, 0.20 inch, size 1.35 x 0.35 inch"); several: "3 elements
// selected".
QString SelectionDescription(const std::vector<CElement*>& selection, DisplayUnit unit);

}  // namespace quillon
