/*
 * Builds the trim rectangle at the card origin, widens it by the bleed and narrows it by the safe
 * margin, both turned from millimetres into hundredths of an inch (3 mm is about 11.81 units).
 */
#include "export/printshop/CardGuides.h"

#include "document/QuillonDoc.h"

namespace quillon {

CardGuides PrintShopGuides(QSize card, double bleedMm, double safeMm) {
    constexpr double kUnitsPerMm = 100.0 / 25.4;
    const QRectF trim(CQuillonDoc::kCardOrigin, CQuillonDoc::kCardOrigin, card.width(), card.height());
    const double bleed = bleedMm * kUnitsPerMm, safe = safeMm * kUnitsPerMm;
    return {trim.adjusted(-bleed, -bleed, bleed, bleed), trim.adjusted(safe, safe, -safe, -safe)};
}

}  // namespace quillon
