#pragma once
#include <QString>

#include "printing/PrintSettings.h"
#include "printing/PrinterCalibration.h"

namespace quillon {

class CSettingsStore;

// The printing choices kept in the settings: how the sheet is turned over for two-sided printing
// ("Options/SheetTurn"), and each printer's calibration under "PrinterCalibration/<printer>".
// Values that are missing, unreadable or out of range read as the defaults.
SheetTurn ReadSheetTurn(const CSettingsStore& store);
void WriteSheetTurn(CSettingsStore& store, SheetTurn turn);

PrinterCalibration ReadCalibration(const CSettingsStore& store, const QString& printer);
void WriteCalibration(CSettingsStore& store, const QString& printer, const PrinterCalibration& calibration);

}  // namespace quillon
