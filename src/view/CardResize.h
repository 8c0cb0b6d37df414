#pragma once
#include <QSize>
#include <QString>

#include <optional>

#include "wizard/StandardCardSizes.h"

namespace quillon {

class CQuillonDoc;

// What the Change Publication Size dialog returns: swap width and height, or a typed
// size in inches or centimetres.
struct CardResizeRequest {
    bool interchange = true;
    double width = 0;
    double height = 0;
    bool centimetres = false;
};

// The same rule and message as the new design wizard's card size.
inline const char* const kCardResizeRangeMessage = kCardSizeRangeMessage;

// The dialog's boxes at opening: the current size in inches, "%2.2f".
QString CardResizeFieldText(int hundredths);
// The new card size in hundredths of an inch; nullopt when a typed value lies outside
// 0.05 to 25 inches (0.13 to 63.5 cm).
std::optional<QSize> NewCardSize(QSize current, const CardResizeRequest& request);
// Stretches every element of both sides about the card's corner and sets the new size.
void ApplyCardSize(CQuillonDoc& doc, QSize newSize);

}  // namespace quillon
