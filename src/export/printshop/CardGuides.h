#pragma once
#include <QRectF>
#include <QSize>

#include "export/printshop/Preflight.h"
#include "export/printshop/PrintShopRequest.h"

namespace quillon {

// The outlines the design view shows for a print shop, in logical units (the card's corner at
// (50, 50)): the bleed's outer edge beyond the card and the safe margin's edge inside it.
struct CardGuides {
    QRectF bleed;
    QRectF safe;
};

CardGuides PrintShopGuides(QSize card, double bleedMm = PrintShopRequest::kDefaultBleedMm,
                           double safeMm = kSafeTextMarginMm);

}  // namespace quillon
