#pragma once
#include <QPointF>
#include <QSizeF>

#include <functional>
#include <vector>

#include "printing/PrintSettings.h"
#include "printing/PrinterCalibration.h"

class QPainter;

namespace quillon {

class CElement;
class CQuillonDoc;
class SheetTurnover;

// The elements one cell of a page draws, in drawing order, by the cell's index on the page (0 for
// the first cell filled). nullptr leaves the cell blank: no fill, no cut guides.
using CellElements = std::function<const std::vector<CElement*>*(int cellIndex)>;

// The device a sheet page is drawn on: how many device units make a hundredth of an inch, where
// the printable area (the painter's origin) lies from the paper's corner in inches, the paper's
// size in hundredths of an inch, and the printer's calibration.
struct SheetDevice {
    double dotsPerUnit = 1.0;
    QPointF printerOffset;
    QSizeF paper{850, 1100};
    PrinterCalibration calibration;

    // Where the back of the sheet meets the front, in page units.
    SheetTurnover Turnover() const;
};

// Starts a page: clears it to white and sets the painter to the printer's calibration, with the
// back offsets on a back page. Everything of a printed page is drawn after this.
void BeginSheetPage(QPainter& painter, const SheetDevice& device, bool backPage);

// Draws printed page `page` (1-based) of a job: the page cleared to white, every cell of the page
// filled with the printed side's background colour and outlined with the chosen cut guides, then
// the design's elements once per cell. Back pages of a sheet turned over are mirrored to meet
// their fronts. Printers, print preview and PDF printing all come here.
// With `cellElements` each cell draws its own elements (a merge gives every cell its person).
void DrawSheetPage(QPainter& painter, const SheetDevice& device, const CQuillonDoc& doc,
                   const PrintSettings& settings, int page, const CellElements& cellElements = {});

// True when the design has a back to print: it has two sides, or some element lies on side 2.
bool BackSideInUse(const CQuillonDoc& doc);

}  // namespace quillon
