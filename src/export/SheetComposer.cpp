/*
 * Builds an export sheet by tiling one card bitmap over the print grid. The sheet is allocated,
 * advised as a large buffer and filled white. For each cell, SheetCellPixel gives the top-left
 * pixel, SheetTurnover maps the rectangle for a turned-over sheet, and the part inside the sheet
 * is copied row by row with memcpy. The card is first converted to RGB888 so that card rows and
 * sheet rows both use 3 bytes per pixel.
 */
#include "export/SheetComposer.h"

#include <algorithm>
#include <cstring>

#include "core/MemoryAdvice.h"
#include "export/ExportGeometry.h"
#include "printing/SheetImposition.h"

namespace quillon {

QImage ComposeSheet(const QImage& card, QSize sheetPixels, const PrintSettings& s, QSizeF cellInches, double f,
                    bool turnedOver) {
    QImage sheet(sheetPixels, QImage::Format_RGB888);
    // A null sheet comes back as it is, before any buffer advice or fill is applied to it.
    if (sheet.isNull())
        return sheet;
    AdviseLargeBuffer(sheet.bits(), size_t(sheet.sizeInBytes()));  // before the first touch
    sheet.fill(Qt::white);
    const QImage rgb = card.convertToFormat(QImage::Format_RGB888);
    const QRect bounds = sheet.rect();
    const SheetTurnover turnover{QSizeF(sheetPixels), QPointF()};
    for (int c = 1; c <= s.columns; ++c) {
        for (int r = 1; r <= s.rows; ++r) {
            const QRect front(SheetCellPixel(s, cellInches, f, r, c), rgb.size());
            const QRect cell = turnedOver ? turnover.Map(front) : front;
            const QRect visible = cell.intersected(bounds);
            if (visible.isEmpty())
                continue;
            const size_t bytes = size_t(visible.width()) * 3;
            for (int y = visible.top(); y <= visible.bottom(); ++y) {
                // The card row is the sheet row less the cell's top, and clipped columns on the
                // left are skipped. For example, a cell starting at x = -10 starts copying at card
                // column 10, which is byte 30.
                const uchar* src = rgb.constScanLine(y - cell.top()) + size_t(visible.left() - cell.left()) * 3;
                std::memcpy(sheet.scanLine(y) + size_t(visible.left()) * 3, src, bytes);
            }
        }
    }
    return sheet;
}

}  // namespace quillon
