/*
 * Reads and writes the printing choices kept in the settings store: the sheet turn as one integer,
 * and each printer's calibration as five text values under a group built from the printer's name.
 * Every write ends with Sync. A calibration is read member by member into a default
 * PrinterCalibration, and the whole set is dropped when CalibrationProblem refuses it.
 */
#include "printing/PrintPreferences.h"

#include <QUrl>

#include "app/SettingsStore.h"

namespace quillon {
namespace {
// Pairs each stored key with the calibration member it fills, so reading and writing walk one
// table in the same order.
struct Field {
    const char* name;
    double PrinterCalibration::*value;
};
constexpr Field kFields[] = {
    {"OffsetX", &PrinterCalibration::offsetX},         {"OffsetY", &PrinterCalibration::offsetY},
    {"ScalePercent", &PrinterCalibration::scalePercent}, {"BackOffsetX", &PrinterCalibration::backOffsetX},
    {"BackOffsetY", &PrinterCalibration::backOffsetY},
};

// Printer names may hold "/" and "\", which the store reads as group separators.
QString Group(const QString& printer) {
    // An empty printer name gets a group of its own, and blanks are kept as they are rather than
    // percent-encoded.
    const QString name = printer.isEmpty() ? QStringLiteral("Print to File") : printer;
    return QStringLiteral("PrinterCalibration/") + QString::fromLatin1(QUrl::toPercentEncoding(name, " ")) + '/';
}
}  // namespace

SheetTurn ReadSheetTurn(const CSettingsStore& store) {
    // Only a stored 1 reads as None. A missing value, or any other value, gives LongEdge, which
    // matches the enum values that WriteSheetTurn stores.
    return store.ReadInt(QStringLiteral("SheetTurn"), 0) == 1 ? SheetTurn::None : SheetTurn::LongEdge;
}

void WriteSheetTurn(CSettingsStore& store, SheetTurn turn) {
    store.WriteInt(QStringLiteral("SheetTurn"), static_cast<int>(turn));
    store.Sync();
}

PrinterCalibration ReadCalibration(const CSettingsStore& store, const QString& printer) {
    PrinterCalibration c;
    for (const Field& f : kFields) {
        bool ok = false;
        // A value that does not parse leaves that member at its default.
        const double v = store.ReadText(Group(printer) + QLatin1StringView(f.name)).toDouble(&ok);
        if (ok)
            c.*f.value = v;
    }
    // One value out of range drops all five values, not just that one.
    return CalibrationProblem(c) ? PrinterCalibration{} : c;
}

void WriteCalibration(CSettingsStore& store, const QString& printer, const PrinterCalibration& c) {
    for (const Field& f : kFields)
        store.WriteText(Group(printer) + QLatin1StringView(f.name), QString::number(c.*f.value, 'g', 10));
    store.Sync();
}

}  // namespace quillon
