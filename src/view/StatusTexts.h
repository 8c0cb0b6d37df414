#pragma once
#include <QPoint>
#include <QString>

#include <optional>

#include "app/DisplayUnit.h"
#include "elements/Element.h"

namespace quillon {

// The design view's four status bar texts, in the language and number format of the user's
// locale (the English texts below with the C locale).

// "inch" or "cm", the unit word of the texts about lengths.
QString UnitName(DisplayUnit unit);
// A length given in hundredths of an inch, in the unit, with the locale's decimal point.
QString LengthText(double hundredths, DisplayUnit unit, int decimals);

// Pane 3: "Zoom:150%".
QString ZoomStatusText(float zoom);
// Pane 1, from the exact card size in hundred-thousandths of an inch:
// "Card Size: 3.500 x 2.000 inch".
QString CardSizeStatusText(int exactWidth, int exactHeight, DisplayUnit unit);
// Pane 2, the logical mouse position measured from the card's corner:
// "Mouse: 0.00, 0.00 inch".
QString MouseStatusText(QPoint logical, DisplayUnit unit);
// Pane 4, the rectangle of the only selected element: "Selected Object: 1.00 x
// 0.50 inch"; a single space when not exactly one element is selected.
QString SelectionStatusText(const std::optional<ElementRect>& single, DisplayUnit unit);

}  // namespace quillon
