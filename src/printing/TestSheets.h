#pragma once
#include <QSize>
#include <QString>

#include "printing/PrintSettings.h"

class QPainter;

namespace quillon {

struct SheetCards;
struct SheetDevice;

// Sheets that show how a printer places its printing, drawn with the printer's calibration like
// any printed page. `cards` are the stock's cell and the design's card.

// The calibration sheet: the layout's cell outlines, rulers along the top and the left marked
// from the paper's edges, and cross-hairs one inch in from each corner.
void DrawCalibrationSheet(QPainter& painter, const SheetDevice& device, const PrintSettings& settings,
                          const SheetCards& cards);

// Page 1 or 2 of the duplex test: every cell outlined, numbered and marked at its centre; the back
// (page 2) turned over like the back pages of a two-sided job, so each number meets its front.
void DrawDuplexTestPage(QPainter& painter, const SheetDevice& device, const PrintSettings& settings,
                        const SheetCards& cards, int page);

// What to do with the printed sheets.
namespace test_sheet_texts {
// How to measure the calibration sheet printed on `paper` (hundredths of an inch); `text` is
// kCalibrationHowTo, or its translation, with the distance between the cross-hairs as %1 (inches)
// and %2 (cm).
extern const QString kCalibrationHowTo;
QString CalibrationHowTo(QSizeF paper, const QString& text = kCalibrationHowTo);
extern const QString kDuplexHowTo;
}  // namespace test_sheet_texts

}  // namespace quillon
