#pragma once
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <optional>
#include <vector>

// Artwork that touches the card's edge and how it continues into the bleed. Lengths are
// hundredths of an inch with the card's corner at (0, 0).
namespace quillon {

class CElement;

// An element whose edge lies this close inside the trim still counts as touching it.
constexpr double kTouchingUnits = 2.0;  // about half a millimetre

// The mirror lines of one element at the card's four edges: the element's own edge where it
// touches or crosses that edge of the card without reaching the bleed's outer edge.
struct BleedEdges {
    std::optional<double> left, top, right, bottom;
    bool Any() const { return left || top || right || bottom; }
};

// The element's ink box in card coordinates: its turned rectangle and half its border.
QRectF ArtworkBounds(const CElement& element);

// Shapes, lines and pictures continue into the bleed; texts and background pictures do not
// (a background has its own continuation).
bool ContinuesIntoBleed(const CElement& element);

BleedEdges EdgesToContinue(const QRectF& ink, QSizeF card, double bleed);

// A copy of the artwork mirrored at its edge, drawn only inside `clip` (the bleed beyond that
// edge, or beyond two edges at a corner).
struct BleedReflection {
    QRectF clip;
    QTransform mirror;
};
std::vector<BleedReflection> BleedReflections(const BleedEdges& edges, QSizeF card, double bleed);

}  // namespace quillon
