/*
 * Lays out a print-shop page in points. The card becomes the trim box, set in from the page corner
 * by the bleed plus, with crop marks, room for the marks. The crop marks are then placed from
 * those boxes.
 */
#include "export/printshop/PrintShopGeometry.h"

namespace quillon {

namespace {
constexpr double kMarkGapMm = 1.0;     // between the bleed's edge and a mark
constexpr double kMarkLengthMm = 5.0;
constexpr double kMarkMarginMm = 1.0;  // between a mark's outer end and the page's edge

QRectF Grown(const QRectF& r, double by) { return r.adjusted(-by, -by, by, by); }
}  // namespace

PrintShopBoxes PageBoxes(QSizeF cardInches, double bleedMm, bool cropMarks)
{
    const double bleed = bleedMm * kPointsPerMm;
    // With a 3 mm bleed and crop marks, the margin is 3 + 1 + 5 + 1 = 10 mm, about 28.35 points on
    // each side.
    const double margin = bleed + (cropMarks ? (kMarkGapMm + kMarkLengthMm + kMarkMarginMm) * kPointsPerMm : 0.0);
    const QSizeF card = cardInches * 72.0;
    PrintShopBoxes boxes;
    boxes.trim = QRectF(QPointF(margin, margin), card);
    boxes.bleed = Grown(boxes.trim, bleed);
    boxes.media = Grown(boxes.trim, margin);
    return boxes;
}

std::vector<QLineF> CropMarkLines(const PrintShopBoxes& boxes)
{
    const QRectF& t = boxes.trim;
    // The distance is measured from the trim's corner: the bleed width plus the 1 mm gap, so each
    // mark starts outside the bleed box.
    const double start = boxes.trim.left() - boxes.bleed.left() + kMarkGapMm * kPointsPerMm;
    const double end = start + kMarkLengthMm * kPointsPerMm;
    std::vector<QLineF> lines;
    for (const double x : {t.left(), t.right()}) {
        for (const double y : {t.top(), t.bottom()}) {
            // outX and outY point away from the card, so each of the four corners gets one mark
            // per edge, eight lines in all.
            const double outX = x == t.left() ? -1 : 1;
            const double outY = y == t.top() ? -1 : 1;
            lines.emplace_back(x + outX * start, y, x + outX * end, y);  // along the horizontal edge
            lines.emplace_back(x, y + outY * start, x, y + outY * end);  // along the vertical edge
        }
    }
    return lines;
}

}  // namespace quillon
