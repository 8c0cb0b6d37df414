#pragma once
#include <QImage>
#include <QPoint>
#include <QRgb>
#include <memory>
#include <ostream>
#include <string>

#include "elements/Element.h"

// Helpers of the rendering tests: elements in card coordinates, a card rendered
// through the export renderer, and colour probes.
namespace quillon::test {

constexpr int kCorner = 50;

template <class Kind>
std::unique_ptr<Kind> Make(int x, int y, int w, int h)
{
    return std::make_unique<Kind>(QPoint(kCorner + x, kCorner + y), QPoint(kCorner + x + w, kCorner + y + h));
}

// A 350 x 200 card holding the element on side 1, rendered at dpi.
QImage RenderAlone(std::unique_ptr<CElement> element, int dpi = 100, QRgb background = 0xFFFFFFFF);

// Colours within tolerance on every channel.
bool Near(QRgb a, QRgb b, int tolerance = 10);
std::string Hex(QRgb colour);
// Pixels of the image that are within tolerance of colour.
int CountNear(const QImage& image, QRgb colour, int tolerance = 40);
// Bounding box of the pixels that differ from the background.
QRect InkBounds(const QImage& image, QRgb background = 0xFFFFFFFF);

}  // namespace quillon::test
