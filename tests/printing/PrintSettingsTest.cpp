/*
 * Tests how PrintSettings counts pages and sides, and how print preferences keep the sheet turn
 * and each printer's calibration in a settings file.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/SettingsStore.h"
#include "printing/PrintPreferences.h"
#include "printing/PrintSettings.h"

using namespace quillon;

// Pages are doubled only when both sides print and the back is in use, and the count never drops
// below 1. SideOnPage gives 0 when sides are not told apart, alternates 1 and 2 for both sides,
// and gives 2 throughout for the back alone.
TEST(PrintSettings, PagesAndSidesOfAJob) {
    struct Case {
        const char* name;
        int pages;
        PrintSide side;
        bool backInUse;
        int pageCount;
        int sideOnPage1;
        int sideOnPage2;
    } cases[] = {
        {"one-sided design prints everything", 3, PrintSide::Front, false, 3, 0, 0},
        {"both sides without a back prints everything once", 3, PrintSide::Both, false, 3, 0, 0},
        {"back without a back prints everything", 2, PrintSide::Back, false, 2, 0, 0},
        {"both sides alternate front and back", 1000, PrintSide::Both, true, 2000, 1, 2},
        {"back side only", 2, PrintSide::Back, true, 2, 2, 2},
        {"never fewer than one page", 0, PrintSide::Front, false, 1, 0, 0},
    };
    for (const Case& c : cases) {
        PrintSettings s;
        s.pages = c.pages;
        s.sideToPrint = c.side;
        s.backSideInUse = c.backInUse;
        EXPECT_EQ(s.PageCount(), c.pageCount) << c.name;
        EXPECT_EQ(s.SideOnPage(1), c.sideOnPage1) << c.name;
        EXPECT_EQ(s.SideOnPage(2), c.sideOnPage2) << c.name;
    }
}

// A second store on the same file reads what the first wrote. Names holding slashes, backslashes
// or nothing at all each get their own entry under PrinterCalibration/<name>/. Office, a prefix of
// another name, has none, so it gets a default PrinterCalibration.
TEST(PrintPreferences, TheTurnAndEachPrintersCalibrationAreKept) {
    QTemporaryDir dir;
    const QString ini = dir.path() + "/Quillon.conf";
    const PrinterCalibration office{0.125, -0.0625, 98.5, 0.03, 0};
    {
        CSettingsStore store(ini);
        EXPECT_EQ(ReadSheetTurn(store), SheetTurn::LongEdge);  // the default
        WriteSheetTurn(store, SheetTurn::None);
        WriteCalibration(store, "Office/Laser \\2", office);  // separators in a printer's name
        WriteCalibration(store, "", PrinterCalibration{0, 0.5, 100, 0, 0});
    }
    CSettingsStore store(ini);
    EXPECT_EQ(ReadSheetTurn(store), SheetTurn::None);
    EXPECT_EQ(ReadCalibration(store, "Office/Laser \\2"), office);
    EXPECT_EQ(ReadCalibration(store, "").offsetY, 0.5);
    EXPECT_EQ(ReadCalibration(store, "Office"), PrinterCalibration{});
    // A hand-edited value out of range gives the printer no calibration at all.
    store.WriteText("PrinterCalibration/Office/ScalePercent", "250");
    store.WriteText("PrinterCalibration/Office/OffsetX", "0.5");
    EXPECT_EQ(ReadCalibration(store, "Office"), PrinterCalibration{});
}
