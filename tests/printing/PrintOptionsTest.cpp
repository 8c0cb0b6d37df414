/*
 * Tests the helpers behind the print options dialog: correcting typed values, showing lengths with
 * two decimals in inches or centimetres, parsing what OK accepts, converting layout editor texts
 * both ways, placing preview cells, and reading printer calibration. Lengths are kept in inches,
 * and sheet and card sizes in hundredths of an inch, so QSize(850, 1100) is Letter; the display
 * unit only changes what is typed and shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "printing/LayoutPreviewGeometry.h"
#include "printing/PrintOptionRules.h"
#include "wizard/StandardCardSizes.h"

using namespace quillon;

// Out-of-range values are replaced: pages outside 1 to 1000 become 1, so 1001 gives 1, not 1000. A
// start cell is held between 1 and the row count, and gaps are held between 0 and 15.
TEST(PrintOptionRules, TypedValuesAreCleanedNotRefused) {
    EXPECT_EQ(PagesToPrint(0), 1);
    EXPECT_EQ(PagesToPrint(1001), 1);
    EXPECT_EQ(PagesToPrint(1000), 1000);
    EXPECT_EQ(PagesToPrint(-5), 1);

    EXPECT_EQ(StartCell(7, 5), 5);   // past the selected rows: the last row
    EXPECT_EQ(StartCell(0, 5), 1);
    EXPECT_EQ(StartCell(3, 5), 3);
    EXPECT_EQ(StartCell(4, 0), 4);   // no row count selected: only the lower bound applies

    EXPECT_EQ(GapValue(-0.5), 0);
    EXPECT_EQ(GapValue(16), 15);
    EXPECT_DOUBLE_EQ(GapValue(0.125), 0.125);
    // GapBoxText gives replacement text for the box, or nothing when the typed text already
    // stands; text with no number shows 0.
    const std::pair<const char*, std::optional<QString>> gapBoxes[] = {
        {"", "0"}, {"abc", "0"}, {"-0.5", "0"}, {"16", "15"}, {"0.125", std::nullopt}, {"15", std::nullopt}};
    for (const auto& [typed, shown] : gapBoxes) EXPECT_EQ(GapBoxText(typed), shown) << typed;

    // Margins are not corrected, only accepted, from 0 to 15 inclusive.
    EXPECT_TRUE(MarginAccepted(0));
    EXPECT_TRUE(MarginAccepted(15));
    EXPECT_FALSE(MarginAccepted(16));
    EXPECT_FALSE(MarginAccepted(-0.01));
}

TEST(PrintOptionRules, LengthsAreShownWithTwoDecimalsInTheDisplayUnit) {
    EXPECT_EQ(FormatTwoDecimals(0.125 * 2.54), "0.32");  // a stored gap of 0.125 in, shown in centimetres
    // 350 x 200 hundredths is 3.5 x 2 inches, or 8.89 x 5.08 cm.
    EXPECT_EQ(SizeSummary("Sheet Size: ", QSize(850, 1100), DisplayUnit::Inch), "Sheet Size: 8.50 x 11.00 inch");
    EXPECT_EQ(SizeSummary("Card Size: ", QSize(350, 200), DisplayUnit::Centimetre), "Card Size: 8.89 x 5.08 cm");
    // The sheet size comes back through its two-decimal boxes: a stored A4 sheet of 8.2677 inches
    // (21.00 cm) becomes 827 hundredths, where the card sizes are cut to 826.
    const PrintSheetLayout a4{"A4", 5, 2, 0, 0, 0.5, 0.5, 8.2677, 11.6929, 3.3465, 2.126};
    // In either unit the shown value converts back to 827 x 1169; passing true swaps width and
    // height.
    EXPECT_EQ(ShownSheetSize(a4, false, DisplayUnit::Inch), QSize(827, 1169));
    EXPECT_EQ(ShownSheetSize(a4, false, DisplayUnit::Centimetre), QSize(827, 1169));
    EXPECT_EQ(ShownSheetSize(a4, true, DisplayUnit::Inch), QSize(1169, 827));
}

// The whole trimmed text must parse: an empty box, a fraction for an integer, trailing letters,
// inf or a comma decimal all give no value.
TEST(PrintOptionRules, OkTakesOnlyWholeNumbersAndNumbers) {
    EXPECT_EQ(ParseDialogInteger(" 12 "), 12);
    EXPECT_EQ(ParseDialogInteger(""), std::nullopt);  // an emptied box stops OK
    EXPECT_EQ(ParseDialogInteger("1.5"), std::nullopt);
    EXPECT_EQ(ParseDialogInteger("3x"), std::nullopt);
    EXPECT_EQ(ParseDialogNumber("0.75"), 0.75);
    EXPECT_EQ(ParseDialogNumber(""), std::nullopt);
    EXPECT_EQ(ParseDialogNumber("inf"), std::nullopt);
    EXPECT_EQ(ParseDialogNumber("1,5"), std::nullopt);
}

TEST(LayoutEditorTexts, KeepTwoDecimalsOfTheDisplayUnitThroughTheEditor) {
    const PrintSheetLayout stored{"Stock", 5, 2, 0.1875, 0, 0.5, 0.75, 8.5, 11, 3.5, 2};
    // The texts are the name, rows and columns as integers, then eight lengths with two decimals,
    // so 0.1875 shows as 0.19 and reads back as 0.19.
    const QStringList inches = LayoutEditorTexts(stored, DisplayUnit::Inch);
    EXPECT_EQ(inches, QStringList({"Stock", "5", "2", "0.19", "0.00", "0.50", "0.75", "8.50", "11.00", "3.50",
                                   "2.00"}));
    const auto back = LayoutFromEditorTexts(inches, DisplayUnit::Inch);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToLine(4), "Stock|5|2|0.1900|0.0000|0.5000|0.7500|8.5000|11.0000|3.5000|2.0000");

    // Centimetres: 0.75 in shows as 1.91 and reads back as 1.91 / 2.54 in.
    const QStringList cm = LayoutEditorTexts(stored, DisplayUnit::Centimetre);
    EXPECT_EQ(cm[6], "1.91");
    EXPECT_DOUBLE_EQ(LayoutFromEditorTexts(cm, DisplayUnit::Centimetre)->leftMargin, 1.91 / 2.54);

    // One blank length field is enough to give no layout at all.
    QStringList blank = inches;
    blank[8] = "  ";
    EXPECT_EQ(LayoutFromEditorTexts(blank, DisplayUnit::Inch), std::nullopt);
    QStringList junk = inches;
    junk[1] = "many";  // no number reads as 0
    EXPECT_EQ(LayoutFromEditorTexts(junk, DisplayUnit::Inch)->rows, 0);
}

// Cells are listed row by row, scaled at 20 pixels per inch. The left margin 0.75 becomes 15, the
// top margin 0.5 becomes 10, a card 70 x 40, and the column gap 10. With two columns, start cell
// (2, 2) is index (2 - 1) x 2 + 1 = 3, and every cell from there on is filled.
TEST(LayoutPreviewGeometry, CellsSitAtTheSheetScaleAndOnlyThoseFromTheStartCellAreFilled) {
    PrintSettings s;  // ten 3.5 x 2 inch cards, margins 0.75 and 0.5
    s.startRow = 2;
    s.startColumn = 2;
    s.columnGap = 0.5;
    // 170 pixels of width for 8.5 inches: 20 pixels per inch; the height has room to spare.
    const LayoutPreview p = LayoutPreviewGeometry(QSizeF(190, 400), QSize(850, 1100), QSize(350, 200), s);
    EXPECT_EQ(p.sheet, QRectF(10, 20, 170, 220));
    ASSERT_EQ(p.cells.size(), 10u);
    EXPECT_EQ(p.cells[0].rect, QRectF(10 + 15, 20 + 10, 70, 40));
    EXPECT_EQ(p.cells[1].rect.topLeft(), QPointF(10 + 15 + 70 + 10, 20 + 10));
    EXPECT_EQ(p.cells[9].rect.topLeft(), QPointF(10 + 15 + 80, 20 + 10 + 4 * 40));
    for (size_t i = 0; i < p.cells.size(); ++i)
        EXPECT_EQ(p.cells[i].filled, i >= 3) << i;  // (2, 2) is the fourth cell

    // A start cell typed far past the sheet leaves every cell empty.
    s.startRow = INT_MAX;
    const LayoutPreview past = LayoutPreviewGeometry(QSizeF(190, 400), QSize(850, 1100), QSize(350, 200), s);
    EXPECT_TRUE(std::none_of(past.cells.begin(), past.cells.end(), [](const auto& c) { return c.filled; }));

    // A tall sheet is fitted to the box's height instead of running out of it.
    const LayoutPreview tall = LayoutPreviewGeometry(QSizeF(190, 250), QSize(850, 1400), QSize(350, 200), s);
    EXPECT_DOUBLE_EQ(tall.sheet.bottom(), 240);
    // A sheet of zero width yields no cells.
    EXPECT_TRUE(LayoutPreviewGeometry(QSizeF(200, 250), QSize(0, 1100), QSize(350, 200), s).cells.empty());
}

// Texts run offset X, offset Y, scale percent, back offset X, back offset Y. Offsets are converted
// from the display unit to inches and allowed up to one inch either way, so 2.54 cm reads as 1 and
// -2.6 cm is refused. The scale must lie between 90 and 110 and is not converted. A refusal names
// the bad field and a message and gives no calibration; an accepted set reports field -1.
TEST(PrintOptionRules, CalibrationIsTypedInTheDisplayUnitAndRefusedOutOfRange) {
    struct Case {
        const char* name;
        DisplayUnit unit;
        CalibrationTexts texts;
        std::optional<PrinterCalibration> expected;
        int refusedField;
        QString message;
    } cases[] = {
        {"inches", DisplayUnit::Inch, {"0.25", "-0.125", "101.5", "0.1", "0"}, PrinterCalibration{0.25, -0.125, 101.5, 0.1, 0}, -1, ""},
        {"an inch either way is the limit", DisplayUnit::Centimetre, {"2.54", "-2.54", "90", " 0 ", "0"}, PrinterCalibration{1, -1, 90, 0, 0}, -1, ""},
        {"past an inch", DisplayUnit::Inch, {"0", "1.01", "100", "0", "0"}, std::nullopt, kOffsetYField, calibration_texts::kOffsetOutOfRange},
        {"past an inch in cm", DisplayUnit::Centimetre, {"0", "0", "100", "-2.6", "0"}, std::nullopt, kBackOffsetXField, calibration_texts::kOffsetOutOfRange},
        {"scale too small", DisplayUnit::Inch, {"0", "0", "89.99", "0", "0"}, std::nullopt, kScaleField, calibration_texts::kScaleOutOfRange},
        {"scale too large", DisplayUnit::Inch, {"0", "0", "110.01", "0", "0"}, std::nullopt, kScaleField, calibration_texts::kScaleOutOfRange},
        {"not a number", DisplayUnit::Inch, {"0", "0", "100", "0", "left"}, std::nullopt, kBackOffsetYField, print_texts::kEnterNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TypedCalibration typed = CalibrationFromTexts(c.texts, c.unit);
        EXPECT_EQ(typed.calibration, c.expected);
        EXPECT_EQ(typed.field, c.refusedField);
        EXPECT_EQ(typed.problem, c.message);
    }
    // Offsets are shown in the unit with two decimals, so 0.5 in becomes 1.27 cm; the scale is
    // only given two decimals.
    EXPECT_EQ(TextsOfCalibration({0.5, -0.5, 102, 0, 1}, DisplayUnit::Centimetre),
              (CalibrationTexts{"1.27", "-1.27", "102.00", "0.00", "2.54"}));
}
