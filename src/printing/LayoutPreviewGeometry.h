#pragma once
#include <QRectF>
#include <QSize>

#include <vector>

#include "printing/PrintSettings.h"

namespace quillon {

// One card position of the print options dialog's sheet picture, in pixels. Cells before the
// start cell are only outlined; the others are filled.
struct LayoutPreviewCell {
    QRectF rect;
    bool filled = true;
};

struct LayoutPreview {
    QRectF sheet;
    std::vector<LayoutPreviewCell> cells;
};

// The first printed sheet drawn into a box of `area` pixels: the sheet's corner at (10, 20), as
// large as fits with 10 pixels to spare at the right and the bottom, and the cells, gaps and
// margins of `settings` (inches) at the sheet's own scale. Sizes are hundredths of an inch; an
// empty sheet gives no picture.
LayoutPreview LayoutPreviewGeometry(QSizeF area, QSize sheet, QSize card, const PrintSettings& settings);

}  // namespace quillon
