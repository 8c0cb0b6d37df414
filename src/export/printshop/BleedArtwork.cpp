/*
 * Works out how an element's artwork runs on past the card edge into the print bleed.
 * ArtworkBounds gives its ink box in card coordinates, ContinuesIntoBleed leaves out texts and
 * background pictures, EdgesToContinue picks the card edges that box touches, and BleedReflections
 * turns those edges into mirrored copies clipped to the bleed strips and corners.
 */
#include "export/printshop/BleedArtwork.h"

#include "document/QuillonDoc.h"
#include "elements/PictureElements.h"
#include "elements/TextElement.h"

namespace quillon {

QRectF ArtworkBounds(const CElement& element) {
    const ElementRect r = CElement::RotatedBounds(element.m_rect, element.m_rotation);
    // The box grows by half the line width on every side; a width of zero or less adds nothing.
    const double half = element.m_lineWidth > 0 ? element.m_lineWidth / 2.0 : 0.0;
    // Subtracting the card origin puts the card's corner at (0, 0).
    const int origin = CQuillonDoc::kCardOrigin;
    return QRectF(QPointF(r.left - origin, r.top - origin), QPointF(r.right - origin, r.bottom - origin))
        .normalized()
        .adjusted(-half, -half, half, half);
}

bool ContinuesIntoBleed(const CElement& element) {
    // Every other element kind, including any not named here, continues.
    return !dynamic_cast<const CText*>(&element) && !dynamic_cast<const CBkgImage*>(&element);
}

BleedEdges EdgesToContinue(const QRectF& ink, QSizeF card, double bleed) {
    BleedEdges edges;
    if (ink.isEmpty() || bleed <= 0)
        return edges;
    // The ink must end within kTouchingUnits of the edge or beyond it, yet not reach the bleed's
    // outer edge. With bleed 12: left 1 mirrors at x = 1, left -5 mirrors at -5, and left -15
    // already fills the bleed, so it gets no mirror.
    const auto touches = [&](double inside, double outside) { return inside <= kTouchingUnits && outside < bleed; };
    if (touches(ink.left(), -ink.left()))
        edges.left = ink.left();
    if (touches(ink.top(), -ink.top()))
        edges.top = ink.top();
    if (touches(card.width() - ink.right(), ink.right() - card.width()))
        edges.right = ink.right();
    if (touches(card.height() - ink.bottom(), ink.bottom() - card.height()))
        edges.bottom = ink.bottom();
    return edges;
}

std::vector<BleedReflection> BleedReflections(const BleedEdges& edges, QSizeF card, double bleed) {
    const double outLeft = -bleed, outTop = -bleed, outRight = card.width() + bleed,
                 outBottom = card.height() + bleed;
    // Mirror at x = a: x -> 2a - x.
    const auto flipX = [](double a) { return QTransform(-1, 0, 0, 1, 2 * a, 0); };
    const auto flipY = [](double a) { return QTransform(1, 0, 0, -1, 0, 2 * a); };
    std::vector<BleedReflection> reflections;
    // These test whether the optional is set, not its value, so an edge exactly at 0 still
    // mirrors. Each strip runs from the bleed's outer edge to the mirror line across the full
    // height or width.
    if (edges.left)
        reflections.push_back({QRectF(QPointF(outLeft, outTop), QPointF(*edges.left, outBottom)), flipX(*edges.left)});
    if (edges.right)
        reflections.push_back({QRectF(QPointF(*edges.right, outTop), QPointF(outRight, outBottom)), flipX(*edges.right)});
    if (edges.top)
        reflections.push_back({QRectF(QPointF(outLeft, outTop), QPointF(outRight, *edges.top)), flipY(*edges.top)});
    if (edges.bottom)
        reflections.push_back(
            {QRectF(QPointF(outLeft, *edges.bottom), QPointF(outRight, outBottom)), flipY(*edges.bottom)});
    // Corners, through both edges at once.
    for (const auto& x : {std::pair{edges.left, outLeft}, std::pair{edges.right, outRight}})
        for (const auto& y : {std::pair{edges.top, outTop}, std::pair{edges.bottom, outBottom}})
            if (x.first && y.first)
                reflections.push_back({QRectF(QPointF(*x.first, *y.first), QPointF(x.second, y.second)).normalized(),
                                       flipX(*x.first) * flipY(*y.first)});
    // At most eight: four edge strips and four corners. A corner applies both flips, which is a
    // point reflection through the crossing of the two mirror lines.
    return reflections;
}

}  // namespace quillon
