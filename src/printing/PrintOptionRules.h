#pragma once
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "app/DisplayUnit.h"
#include "printing/PrintSheetLayout.h"
#include "printing/PrinterCalibration.h"

// The rules behind the print options dialog and the layout editor: what a typed value becomes,
// how lengths are shown, and the dialogs' fixed texts. The widgets only call these.
namespace quillon {

// Largest gap or margin the dialog takes, in the display unit.
constexpr double kMaxSheetLength = 15.0;

// "Pages to print:" as the user types: anything from 1 to 1000, else 1.
int PagesToPrint(int typed);
// A start row (or column) as the user types: at least 1 and not past `count` rows (or columns).
int StartCell(int typed, int count);
// A gap when its box loses focus: clamped to 0..15.
double GapValue(double typed);
// The text a gap box shows after losing focus: "0" for a value of 0 or less (an empty box
// and text that is no number read as 0), "15" above 15; nullopt keeps the typed text.
std::optional<QString> GapBoxText(const QString& typed);
// A margin is kept when it lies within 0..15; otherwise its box is emptied.
bool MarginAccepted(double typed);

// A length in inches after its round trip through a two-decimal box in the display unit, in
// hundredths of an inch: floor(shown / factor * 100 + 0.5).
int SizeThroughDisplay(double inches, DisplayUnit unit);
// The sheet size a chosen layout gives the dialog: its stored sheet passed through the two-decimal
// boxes, transposed for a vertical design.
QSize ShownSheetSize(const PrintSheetLayout& layout, bool vertical, DisplayUnit unit);
// "Sheet Size: 8.50 x 11.00 inch" and the like, for `label` "Sheet Size: " or "Card Size: ".
QString SizeSummary(const QString& label, QSize hundredths, DisplayUnit unit);

// Strict reading of a box on OK: surrounding blanks allowed, nothing else. Nullopt: the box
// refuses to close the dialog with kEnterInteger or kEnterNumber.
std::optional<int> ParseDialogInteger(const QString& text);
std::optional<double> ParseDialogNumber(const QString& text);

// The layout editor's eleven boxes in the order of a stored line: name, rows, columns, then the
// eight lengths of a PrintSheetLayout in the display unit with two decimals.
QStringList LayoutEditorTexts(const PrintSheetLayout& layout, DisplayUnit unit);
// The layout the editor's boxes hold, lengths back in inches; nullopt when a box is blank
// (kEnterAllData). Numbers are read leniently: text that is no number reads as 0.
std::optional<PrintSheetLayout> LayoutFromEditorTexts(const QStringList& texts, DisplayUnit unit);

// The printer calibration boxes: horizontal and vertical offset, scale, back horizontal and back
// vertical offset; offsets in the display unit with two decimals, the scale in percent.
enum CalibrationField { kOffsetXField, kOffsetYField, kScaleField, kBackOffsetXField, kBackOffsetYField };
using CalibrationTexts = std::array<QString, 5>;
CalibrationTexts TextsOfCalibration(const PrinterCalibration& calibration, DisplayUnit unit);
// What the boxes hold, offsets back in inches; or the message that refuses them and the box it is about.
struct TypedCalibration {
    std::optional<PrinterCalibration> calibration;
    QString problem;
    int field = -1;
};
TypedCalibration CalibrationFromTexts(const CalibrationTexts& texts, DisplayUnit unit);

namespace print_texts {
extern const QString kBothSidesHelp;
extern const QString kLayoutHint;
extern const QString kVerticalAdvice;
extern const QString kHorizontalAdvice;
extern const QString kUnitTip;
extern const QString kEnterAllData;
extern const QString kEnterInteger;
extern const QString kEnterNumber;
}  // namespace print_texts

}  // namespace quillon
