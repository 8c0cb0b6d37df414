#include "export/printshop/PrintShopPage.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

#include "document/QuillonDoc.h"
#include "elements/PictureElements.h"
#include "elements/graphics/Graphics.h"
#include "export/printshop/BleedArtwork.h"
#include "export/printshop/BleedPicture.h"

namespace quillon {

namespace {

constexpr double kPointsPerUnit = 0.72;     // points per hundredth of an inch
// The card's corner (50, 50) at the origin, as in a card bitmap.
const Placement kCardAtOrigin{1, 1, -0.5f, -0.5f, 0, 0, 0, 0};

// The background picture stretched over the card as the element draws it, mirrored on into the
// bleed at the same scale.
void DrawBleedBackground(CGraphics& g, CBkgImage& background, double bleedUnits) {
    const QImage& picture = background.m_picture;
    const ElementRect& r = background.m_rect;
    if (picture.isNull() || r.width() <= 0 || r.height() <= 0)
        return;
    const QPoint origin = background.PlacementOrigin(kCardAtOrigin);
    const QRectF card(CQuillonDoc::kCardOrigin + origin.x(), CQuillonDoc::kCardOrigin + origin.y(), r.width(),
                      r.height());
    const double pixelsX = picture.width() / card.width(), pixelsY = picture.height() / card.height();
    const int padX = static_cast<int>(std::ceil(bleedUnits * pixelsX));
    const int padY = static_cast<int>(std::ceil(bleedUnits * pixelsY));
    const QImage padded = MirrorPadded(picture, padX, padY);
    const double growX = (padded.width() - picture.width()) / 2.0 / pixelsX;
    const double growY = (padded.height() - picture.height()) / 2.0 / pixelsY;
    g.DrawImageRect(padded, card.adjusted(-growX, -growY, growX, growY));
}

// Artwork that touches the card's edge, mirrored at its own edge into the bleed beyond it, so
// that a band, a curve or a photo runs on to the bleed's outer edge without changing the card.
// `painter` is at the card's corner with `scale` device units to the hundredth of an inch.
void DrawIntoBleed(QPainter& painter, double scale, CElement& element, QSizeF card, double bleedUnits) {
    if (!ContinuesIntoBleed(element))
        return;
    const BleedEdges edges = EdgesToContinue(ArtworkBounds(element), card, bleedUnits);
    if (!edges.Any())
        return;
    const QTransform unitsToDevice = QTransform::fromScale(scale, scale);
    for (const BleedReflection& reflection : BleedReflections(edges, card, bleedUnits)) {
        painter.save();
        painter.setClipRect(unitsToDevice.mapRect(reflection.clip), Qt::IntersectClip);
        painter.setTransform(unitsToDevice.inverted() * reflection.mirror * unitsToDevice * painter.transform());
        {
            CGraphics g(painter, scale);
            element.DrawPlaced(g, kCardAtOrigin);
        }
        painter.restore();
    }
}

}  // namespace

void DrawPrintShopSide(QPainter& painter, double dotsPerPoint, CQuillonDoc& doc, int side,
                       const PrintShopBoxes& boxes) {
    std::vector<CElement*> elements;
    for (const auto& element : doc.Elements())
        elements.push_back(element.get());
    DrawPrintShopSide(painter, dotsPerPoint, doc, elements, side, boxes);
}

void DrawPrintShopSide(QPainter& painter, double dotsPerPoint, const CQuillonDoc& doc,
                       const std::vector<CElement*>& elements, int side, const PrintShopBoxes& boxes) {
    const QTransform toDevice = QTransform::fromScale(dotsPerPoint, dotsPerPoint);
    const QRectF bleed = toDevice.mapRect(boxes.bleed);
    const double bleedUnits = (boxes.trim.left() - boxes.bleed.left()) / kPointsPerUnit;

    painter.save();
    painter.setClipRect(bleed, Qt::IntersectClip);
    const QRgb colour = doc.BackgroundColor(side);
    painter.fillRect(bleed, QColor(qRed(colour), qGreen(colour), qBlue(colour)));
    painter.translate(toDevice.map(boxes.trim.topLeft()));
    {
        const double scale = dotsPerPoint * kPointsPerUnit;
        const QSizeF card(doc.CardWidth(), doc.CardHeight());
        for (CElement* element : elements) {
            if (element->m_side != side)
                continue;
            DrawIntoBleed(painter, scale, *element, card, bleedUnits);
            CGraphics g(painter, scale);
            if (auto* background = dynamic_cast<CBkgImage*>(element))
                DrawBleedBackground(g, *background, bleedUnits);
            else
                element->DrawPlaced(g, kCardAtOrigin);
        }
    }
    painter.restore();
}

}  // namespace quillon
