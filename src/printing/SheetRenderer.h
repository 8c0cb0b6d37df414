#pragma once
#include <QPointF>

#include <functional>
#include <vector>

#include "printing/PrintSettings.h"

class QPainter;

namespace quillon {

class CElement;
class CQuillonDoc;

// The elements one cell of a page draws, in drawing order, by the cell's index on the page (0 for
// the first cell filled). nullptr leaves the cell blank: no fill, no cut guides.
using CellElements = std::function<const std::vector<CElement*>*(int cellIndex)>;

// The device a sheet page is drawn on: how many device units make a hundredth of an inch, and
// where the printable area (the painter's origin) lies from the paper's corner, in inches.
struct SheetDevice {
    double dotsPerUnit = 1.0;
    QPointF printerOffset;
};

// Draws printed page `page` (1-based) of a job: the page cleared to white, every cell of the page
// filled with the shown side's background colour and outlined with the chosen cut guides, then the
// design's elements once per cell. Printers, print preview and PDF printing all come here.
// With `cellElements` each cell draws its own elements (a merge gives every cell its person).
void DrawSheetPage(QPainter& painter, const SheetDevice& device, const CQuillonDoc& doc,
                   const PrintSettings& settings, int page, const CellElements& cellElements = {});

// True when some element of the design lies on the back side.
bool BackSideInUse(const CQuillonDoc& doc);

}  // namespace quillon
