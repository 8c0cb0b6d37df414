#pragma once
#include <QPoint>
#include <QSize>
#include <QSizeF>
#include <QString>

#include "export/CardRenderer.h"
#include "printing/PrintSettings.h"

// Sizes and positions of exported bitmaps, worked out in inches and rounded once to whole pixels
// at the resolution (f = DPI / 100).
namespace quillon {

// The sheet bitmap of a sheet of `inches`; empty when it would be unreasonably large (CardPixelSize).
QSize SheetPixelSize(QSizeF inches, double f);
// Top-left pixel of the card at (row, column) of an exported sheet, from the sheet's own corner,
// for a stock whose card cells are `cellInches`.
QPoint SheetCellPixel(const PrintSettings& settings, QSizeF cellInches, double f, int row, int column);
// The file an export writes: the side number, when there is one, goes before the last ".".
QString ExportFileName(const QString& path, int side = 0);

}  // namespace quillon
