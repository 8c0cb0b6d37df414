/*
 * Turns inch measures into whole pixels at factor f, rounding once, and names the file written for
 * each side.
 */
#include "export/ExportGeometry.h"

#include <cmath>

namespace quillon {
namespace {
// Bitmaps are at most this many pixels on a side (CardPixelSize); larger values are not rounded.
constexpr double kLargestSide = 65535;

int Pixel(double inches, double f) {
    const double v = std::round(inches * 100.0 * f);
    // Values outside ±1e9 become 0 instead of overflowing the int cast.
    return v > -1e9 && v < 1e9 ? static_cast<int>(v) : 0;
}
}  // namespace

QSize SheetPixelSize(QSizeF inches, double f) {
    const double w = std::round(inches.width() * 100.0 * f), h = std::round(inches.height() * 100.0 * f);
    // The negated test also rejects NaN sizes.
    if (!(w >= 1 && h >= 1 && w <= kLargestSide && h <= kLargestSide))
        return {};
    // Passing factor 1 applies CardPixelSize's limit on the total pixel count.
    return CardPixelSize(static_cast<int>(w), static_cast<int>(h), 1.0);
}

QPoint SheetCellPixel(const PrintSettings& s, QSizeF cell, double f, int row, int column) {
    // Example: a left margin of 0.5, cell width 2, column gap 0.25, column 3 and f = 3 give 0.5 +
    // 2.25 × 2 = 5 inches, which is 1500 px.
    return {Pixel(s.leftMargin + (cell.width() + s.columnGap) * (column - 1), f),
            Pixel(s.topMargin + (cell.height() + s.rowGap) * (row - 1), f)};
}

QString ExportFileName(const QString& path, int side) {
    const qsizetype dot = path.lastIndexOf('.');
    // Example: "card.pdf" with side 2 becomes "card2.pdf"; side 0 leaves the stem unchanged.
    const QString stem = dot < 0 ? path : path.left(dot);
    const QString extension = dot < 0 ? QString() : path.mid(dot + 1);
    return stem + (side > 0 ? QString::number(side) : QString()) + "." + extension;
}

}  // namespace quillon
