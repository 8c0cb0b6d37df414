#pragma once
#include <QLineF>
#include <QRectF>
#include <QSizeF>

#include <vector>

// Where a card side lies on a print-shop page, in points (1/72 inch) from the page's corner. The
// layout is symmetric, so it reads the same with y growing up (PDF) or down (a painter).
namespace quillon {

constexpr double kPointsPerMm = 72.0 / 25.4;

struct PrintShopBoxes {
    QRectF media;
    QRectF bleed;
    QRectF trim;
};

// The trim box is the card, the bleed box the card grown by the bleed on every side, the media
// box the bleed box, or with crop marks large enough to hold them beyond the bleed.
PrintShopBoxes PageBoxes(QSizeF cardInches, double bleedMm, bool cropMarks);

// The crop marks of a page: two short lines at each corner, on the trim's edges extended, that
// start beyond the bleed so that no mark reaches the printed area.
std::vector<QLineF> CropMarkLines(const PrintShopBoxes& boxes);

}  // namespace quillon
