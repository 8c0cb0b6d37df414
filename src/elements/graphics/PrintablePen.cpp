/*
 * Widens pens too thin to print when drawing into a PDF, and leaves other devices and empty pens
 * as they are.
 */
#include "elements/graphics/PrintablePen.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace quillon {

QPen PrintablePen(QPen pen, const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = painter.device();
    if (!engine || engine->type() != QPaintEngine::Pdf || !device || pen.style() == Qt::NoPen)
        return pen;
    // The geometric mean of the transform's scales: a uniform scale by 2 has determinant 4, which
    // gives 2 device units per logical unit.
    const double devicePerUnit = std::sqrt(std::fabs(painter.transform().determinant()));
    const double thinnest = kThinnestPrintedLinePoints * device->logicalDpiX() / 72.0;
    if (devicePerUnit <= 0 || (!pen.isCosmetic() && pen.widthF() * devicePerUnit >= thinnest))
        return pen;
    pen.setCosmetic(false);
    pen.setWidthF(thinnest / devicePerUnit);
    return pen;
}

}  // namespace quillon
