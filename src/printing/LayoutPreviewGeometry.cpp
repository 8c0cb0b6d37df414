/*
 * Fits the sheet into the drawing area at one scale and lays out a grid of card cells from the
 * margins, each cell after the last that comes before the start cell being filled.
 */
#include "printing/LayoutPreviewGeometry.h"

#include <algorithm>

namespace quillon {

namespace {
constexpr QPointF kOrigin{10, 20};
constexpr double kSpare = 10;
constexpr int kMaxCount = 20;  // the dialog's lists stop at 20 rows and 20 columns
}  // namespace

LayoutPreview LayoutPreviewGeometry(QSizeF area, QSize sheet, QSize card, const PrintSettings& s) {
    LayoutPreview preview;
    const double width = area.width() - kOrigin.x() - kSpare;
    const double height = area.height() - kOrigin.y() - kSpare;
    if (sheet.width() <= 0 || sheet.height() <= 0 || width <= 0 || height <= 0)
        return preview;
    // Sheet sizes are hundredths of an inch, so inch settings are multiplied by 100 before
    // scaling. For example, an 850 x 1100 sheet in a 300 x 400 area gives min(280/850, 370/1100),
    // which is about 0.329.
    const double scale = std::min(width / sheet.width(), height / sheet.height());  // pixels per hundredth
    preview.sheet = QRectF(kOrigin, QSizeF(sheet.width() * scale, sheet.height() * scale));

    const QSizeF cell(card.width() * scale, card.height() * scale);
    const double stepX = cell.width() + s.columnGap * 100 * scale;
    const double stepY = cell.height() + s.rowGap * 100 * scale;
    const QPointF first = kOrigin + QPointF(s.leftMargin, s.topMargin) * 100 * scale;
    const int rows = std::clamp(s.rows, 0, kMaxCount);
    const int columns = std::clamp(s.columns, 0, kMaxCount);
    // Typed start cells may be any number.
    const qint64 start = (qint64(s.startRow) - 1) * columns + (qint64(s.startColumn) - 1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QRectF rect(first + QPointF(stepX * c, stepY * r), cell);
            preview.cells.push_back({rect, qint64(r) * columns + c >= start});
        }
    }
    return preview;
}

}  // namespace quillon
