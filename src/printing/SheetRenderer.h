#pragma once
#include <QPointF>

#include "printing/PrintSettings.h"

class QPainter;

namespace quillon {

class CQuillonDoc;

// The device a sheet page is drawn on: how many device units make a hundredth of an inch, and
// where the printable area (the painter's origin) lies from the paper's corner, in inches.
struct SheetDevice {
    double dotsPerUnit = 1.0;
    QPointF printerOffset;
};

// Draws printed page `page` (1-based) of a job: the page cleared to white, every cell of the page
// filled with the shown side's background colour and outlined with the chosen cut guides, then the
// design's elements once per cell. Printers, print preview and PDF printing all come here.
void DrawSheetPage(QPainter& painter, const SheetDevice& device, const CQuillonDoc& doc,
                   const PrintSettings& settings, int page);

// True when some element of the design lies on the back side.
bool BackSideInUse(const CQuillonDoc& doc);

}  // namespace quillon
