#pragma once
#include <QImage>

#include "printing/PrintSettings.h"

namespace quillon {

// A white 24-bit sheet of `sheetPixels` with the card bitmap copied, pixel for pixel, into every
// cell of the print settings' grid of `cellInches` cells (each cell's corner rounded once to its
// pixel). Margins count from the sheet's edge; the start cell and cut marks of printing do not
// apply. Cells running past the sheet are clipped. The back of a sheet turned over its long edge
// has every cell where the back of its front lies.
QImage ComposeSheet(const QImage& card, QSize sheetPixels, const PrintSettings& settings, QSizeF cellInches,
                    double f, bool turnedOver = false);

}  // namespace quillon
