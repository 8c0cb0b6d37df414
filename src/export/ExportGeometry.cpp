#include "export/ExportGeometry.h"

#include <cmath>

namespace quillon {
namespace {
int Cut(double v) { return static_cast<int>(std::trunc(v)); }
// The millimetre factor as the single-precision constant it has always been: pages come out a
// hair under their exact size, and existing files depend on those numbers.
constexpr double kCentimetresPerInch = static_cast<double>(2.54f);
}  // namespace

QSize SheetPixelSize(int paperWidth, int paperHeight, double f) { return CardPixelSize(paperWidth, paperHeight, f); }

QPoint SheetCellPixel(const PrintSettings& s, QSize card, double f, int row, int column) {
    return {Cut((100 * f * s.columnGap + card.width()) * (column - 1) + 100 * f * s.leftMargin),
            Cut((100 * f * s.rowGap + card.height()) * (row - 1) + 100 * f * s.topMargin)};
}

QSize PdfPageSize(QSize pixels, double f) {
    return {Cut(pixels.width() * kCentimetresPerInch / f), Cut(pixels.height() * kCentimetresPerInch / f)};
}

QString ExportFileName(const QString& path, int side) {
    const qsizetype dot = path.lastIndexOf('.');
    const QString stem = dot < 0 ? path : path.left(dot);
    const QString extension = dot < 0 ? QString() : path.mid(dot + 1);
    return stem + (side > 0 ? QString::number(side) : QString()) + "." + extension;
}

}  // namespace quillon
