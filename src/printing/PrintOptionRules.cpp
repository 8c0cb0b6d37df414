/*
 * Rules and conversions for the print options dialog. They clamp typed page counts, start cells,
 * gaps and margins, parse dialog text in the C locale, and turn calibration and layout values into
 * their texts in the display unit and back. Lengths are kept in inches: they are multiplied by
 * InchFactor for display and divided by it when read back.
 */
#include "printing/PrintOptionRules.h"

#include <QLocale>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

#include "properties/PropertyUnits.h"
#include "wizard/StandardCardSizes.h"

namespace quillon {

namespace print_texts {
const QString kBothSidesHelp = QT_TRANSLATE_NOOP(
    "Engine",
    "Select this option if your card has content in both sides,\nand your printer supports 2-sided (duplex) "
    "printing.\n\nIf your printer does not support 2-sided (duplex) printing \nyou can print front-side and "
    "then"
    "\nturn the print-sheet over and print the back side. ");
const QString kLayoutHint = QT_TRANSLATE_NOOP("Engine",
                                              "If you don't see your paper stock select a similar layout and "
                                              "click Add or Edit. Buy Business Card papers "
                                              "from office stores like Staples, Office Depot etc.");
const QString kVerticalAdvice =
    QT_TRANSLATE_NOOP("Engine",
                      "For standard vertical cards, use 'Landscape' setting from 'File->Print Setup' menu "
                      "for printing and print-preview.");
const QString kHorizontalAdvice =
    QT_TRANSLATE_NOOP("Engine", "Please adjust card layout according to your paper size.");
const QString kUnitTip =
    QT_TRANSLATE_NOOP("Engine", "[TIP: 1 inch = 2.54 cm\nGo to Tools/Option menu to see in cm]");
const QString kEnterAllData = QT_TRANSLATE_NOOP("Engine", "Please enter data in all boxes");
const QString kEnterInteger = QT_TRANSLATE_NOOP("Engine", "Please enter an integer.");
const QString kEnterNumber = QT_TRANSLATE_NOOP("Engine", "Please enter a number.");
}  // namespace print_texts


// A zero, negative or too-large count means one page.
int PagesToPrint(int typed) { return typed <= 0 || typed > 1000 ? 1 : typed; }

// With 10 cells, 12 becomes 10; when the count is below 1, any positive typed value stays as it
// is.
int StartCell(int typed, int count) {
    if (typed <= 0)
        return 1;
    return count >= 1 && typed > count ? count : typed;
}

double GapValue(double typed) {
    // NaN and negative gaps become 0; gaps above kMaxSheetLength are capped.
    if (!(typed > 0))
        return 0;
    return std::min(typed, kMaxSheetLength);
}

// The text to put back in the box when the typed value was corrected; nullopt keeps the typed
// text.
std::optional<QString> GapBoxText(const QString& typed) {
    const double value = ReadTypedNumber(typed);
    if (!(value > 0)) return QStringLiteral("0");
    if (value > kMaxSheetLength) return QStringLiteral("15");
    return std::nullopt;
}

// A NaN fails both comparisons and is refused.
bool MarginAccepted(double typed) { return typed >= 0 && typed <= kMaxSheetLength; }

int SizeThroughDisplay(double inches, DisplayUnit unit) {
    const double factor = InchFactor(unit);
    // Rounds through the two-decimal text the dialog shows, so the size is the one the user sees.
    // For a factor of 2.54, 2.125 inches shows as 5.40, and 5.40 / 2.54 * 100 + 0.5, floored,
    // gives 213.
    const double hundredths = std::floor(ReadTypedNumber(FormatTwoDecimals(inches * factor)) / factor * 100 + 0.5);
    // Out-of-range or NaN results give 0.
    return hundredths > -1e9 && hundredths < 1e9 ? static_cast<int>(hundredths) : 0;
}

QSize ShownSheetSize(const PrintSheetLayout& layout, bool vertical, DisplayUnit unit) {
    const QSize size(SizeThroughDisplay(layout.sheetWidth, unit), SizeThroughDisplay(layout.sheetHeight, unit));
    // A vertical card's sheet is shown turned, with width and height swapped.
    return vertical ? size.transposed() : size;
}

QString SizeSummary(const QString& label, QSize hundredths, DisplayUnit unit) {
    const double factor = InchFactor(unit);
    return label + FormatTwoDecimals(hundredths.width() / 100.0 * factor) + " x " +
           FormatTwoDecimals(hundredths.height() / 100.0 * factor) + UnitSuffix(unit);
}

std::optional<int> ParseDialogInteger(const QString& text) {
    bool ok = false;
    // The C locale expects a decimal point whatever the user's locale, after trimming; text that
    // is not a number gives nullopt.
    const int value = QLocale::c().toInt(text.trimmed(), &ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<double> ParseDialogNumber(const QString& text) {
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // Infinities and NaN are refused as well as text that is not a number.
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

CalibrationTexts TextsOfCalibration(const PrinterCalibration& c, DisplayUnit unit) {
    const double f = InchFactor(unit);
    return {FormatTwoDecimals(c.offsetX * f), FormatTwoDecimals(c.offsetY * f), FormatTwoDecimals(c.scalePercent),
            FormatTwoDecimals(c.backOffsetX * f), FormatTwoDecimals(c.backOffsetY * f)};
}

TypedCalibration CalibrationFromTexts(const CalibrationTexts& texts, DisplayUnit unit) {
    struct Field {
        CalibrationField field;
        double PrinterCalibration::*value;
    };
    // Fields are checked in this order, and the first failing one is returned with its message so
    // the dialog can point at that box.
    static constexpr Field kFields[] = {{kOffsetXField, &PrinterCalibration::offsetX},
                                        {kOffsetYField, &PrinterCalibration::offsetY},
                                        {kScaleField, &PrinterCalibration::scalePercent},
                                        {kBackOffsetXField, &PrinterCalibration::backOffsetX},
                                        {kBackOffsetYField, &PrinterCalibration::backOffsetY}};
    PrinterCalibration c;
    for (const Field& f : kFields) {
        const std::optional<double> typed = ParseDialogNumber(texts[f.field]);
        if (!typed)
            return {std::nullopt, print_texts::kEnterNumber, f.field};
        // Scale is a percentage and is not converted; offsets are converted to inches before their
        // range check.
        if (f.field == kScaleField) {
            if (!PrinterCalibration::ScaleAccepted(*typed))
                return {std::nullopt, calibration_texts::kScaleOutOfRange, f.field};
            c.*f.value = *typed;
        } else {
            c.*f.value = *typed / InchFactor(unit);
            if (!PrinterCalibration::OffsetAccepted(c.*f.value))
                return {std::nullopt, calibration_texts::kOffsetOutOfRange, f.field};
        }
    }
    // -1: no field failed.
    return {c, QString(), -1};
}

QStringList LayoutEditorTexts(const PrintSheetLayout& l, DisplayUnit unit) {
    // The texts follow the layout's field order: name, rows, columns, then the eight lengths in
    // the display unit.
    QStringList texts{l.name, QString::number(l.rows), QString::number(l.columns)};
    for (double v : {l.columnGap, l.rowGap, l.topMargin, l.leftMargin, l.sheetWidth, l.sheetHeight, l.cardWidth,
                     l.cardHeight})
        texts << FormatTwoDecimals(v * InchFactor(unit));
    return texts;
}

std::optional<PrintSheetLayout> LayoutFromEditorTexts(const QStringList& texts, DisplayUnit unit) {
    // A wrong count or any blank box refuses the whole layout.
    if (texts.size() != PrintSheetLayout::kFieldCount)
        return std::nullopt;
    for (const QString& text : texts)
        if (text.trimmed().isEmpty())
            return std::nullopt;
    PrintSheetLayout l;
    l.name = texts[0];
    l.rows = ReadTypedInteger(texts[1]);
    l.columns = ReadTypedInteger(texts[2]);
    double* lengths[] = {&l.columnGap, &l.rowGap,      &l.topMargin, &l.leftMargin,
                         &l.sheetWidth, &l.sheetHeight, &l.cardWidth, &l.cardHeight};
    // Texts 3 to 10 fill the lengths in the same order LayoutEditorTexts writes them, converted
    // back to inches.
    for (int i = 0; i < 8; ++i)
        *lengths[i] = ReadTypedNumber(texts[3 + i]) / InchFactor(unit);
    return l;
}

}  // namespace quillon
