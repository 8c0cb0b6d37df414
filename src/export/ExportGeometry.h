#pragma once
#include <QPoint>
#include <QSize>
#include <QString>

#include "export/CardRenderer.h"
#include "printing/PrintSettings.h"

// Sizes and positions of exported bitmaps and PDF pages. Lengths in hundredths of an inch scale by
// the DPI factor f (resolution / 100) and are cut toward zero.
namespace quillon {

// The sheet bitmap of the paper size; empty when it would be unreasonably large (CardPixelSize).
QSize SheetPixelSize(int paperWidth, int paperHeight, double f);
// Top-left pixel of the card at (row, column) of an exported sheet, from the sheet's own corner.
QPoint SheetCellPixel(const PrintSettings& settings, QSize cardPixels, double f, int row, int column);
// A PDF page that an image of `pixels` fills at factor f, in tenths of a millimetre.
QSize PdfPageSize(QSize pixels, double f);
// The file an export writes: the side number, when there is one, goes before the last ".".
QString ExportFileName(const QString& path, int side = 0);

}  // namespace quillon
