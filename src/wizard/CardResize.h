#pragma once
#include <QSize>
#include <QString>

#include <optional>

#include "app/DisplayUnit.h"

namespace quillon {

class CQuillonDoc;

// What the Change Publication Size dialog was given: either turn the card, or a typed
// width and height in inches or centimetres.
struct CardResizeRequest {
    bool interchange = true;
    QString width;
    QString height;
    DisplayUnit unit = DisplayUnit::Inch;
};

// The new card size in hundredths of an inch, or nullopt when a typed value is out of
// range (0.05 to 25 inches, 0.13 to 63.5 cm).
std::optional<QSize> NewCardSize(QSize current, const CardResizeRequest& request);

// Stretches every element of both sides about the card's corner from the current size
// to `size` (x and y independently, nothing rotates) and sets the card size.
void ApplyCardSize(CQuillonDoc& doc, QSize size);

}  // namespace quillon
