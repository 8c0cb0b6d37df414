/*
 * Checks that a print job's PDF pages put cells, colours and sheet sizes where a turned-over sheet
 * expects them, by printing the fixture's document to a temporary PDF and then rasterising or
 * probing the pages. The fixture gives the document two sides with different backgrounds, and
 * Print runs a PrintJob with the given settings, calibration and content, failing the test on any
 * refusal. Ink is found by scanning a raster for the first non-white pixel along a row or down a
 * column. Two tests run the external pdfinfo and pdfimages tools, so these must be on the path.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "document/QuillonDoc.h"
#include "export/PdfProbe.h"
#include "printing/PrintJob.h"
#include "printing/TestSheets.h"
#include "PrintTestApplication.h"
#include "ProbeElement.h"

using namespace quillon;

namespace {
constexpr QRgb kFrontBackground = 0xFFFFC0C0;
constexpr QRgb kBackBackground = 0xFF203040;
constexpr QRgb kFront = 0xFF00C000;
constexpr QRgb kBack = 0xFF0000FF;


// A grey level above 250 counts as paper, so faint antialiasing at an edge does not read as ink.
bool White(const QImage& page, int x, int y) { return qGray(page.pixel(x, y)) > 250; }
// The first pixel along a row (or down a column) that is not white, or -1.
int FirstInkInRow(const QImage& page, int y) {
    for (int x = 0; x < page.width(); ++x)
        if (!White(page, x, y))
            return x;
    return -1;
}
int FirstInkInColumn(const QImage& page, int x) {
    for (int y = 0; y < page.height(); ++y)
        if (!White(page, x, y))
            return y;
    return -1;
}
// Forces full alpha so that a rasterised pixel compares equal to the opaque constants above.
QRgb Opaque(QRgb c) { return c | 0xFF000000; }

class TwoSidedPrint : public ::testing::Test {
protected:
    // The GUI application has to exist before any document or printer object is built; the two
    // sides then get different backgrounds so that each raster shows which side it came from.
    void SetUp() override {
        test::EnsureGuiApplication();
        doc.SetSideCount(2);
        doc.SetBackgroundColor(1, kFrontBackground);
        doc.SetBackgroundColor(2, kBackBackground);
    }
    // A small square 10 to 50 units in from the card's top-left corner on a side.
    void AddSquare(int side, QRgb colour) {
        // The pixel checks 30 units into a cell land on this square; the scans at 150 and 175
        // units in pass beyond it.
        doc.AddElement(std::make_unique<test::ProbeElement>(side, ElementRect{60, 60, 100, 100}, colour));
    }
    // Every call writes the same file, so each print replaces the last one; a returned message
    // means the job refused, which fails the test.
    QString Print(const PrintSettings& s, const PrinterCalibration& calibration = {}, PrintContent content = PrintContent::Design) {
        const QString path = dir.path() + "/print.pdf";
        PrintJob job(doc, s, content);
        job.SetCalibration(calibration);
        EXPECT_EQ(job.PrintToPdf(path), std::nullopt);
        return path;
    }
    CQuillonDoc doc;
    QTemporaryDir dir;
};
}  // namespace

TEST_F(TwoSidedPrint, BackPagesMeetTheirFrontsWhenTheSheetIsTurnedOver) {
    AddSquare(1, kFront);
    AddSquare(2, kBack);
    // At 100 DPI one pixel is one page unit. The grids are not centred on their sheets.
    struct Case {
        const char* name;
        QSize sheet;
        int rows, columns;
        double left, top, columnGap, rowGap;
        SheetTurn turn;
        QPoint backGrid;  // where the back page's first cell begins
    } cases[] = {
        // 0.3 in left, 7.2 in of cards and gap, so 1.0 in is left on the right.
        {"tall sheet, long edge: left and right swap", {850, 1100}, 5, 2, 0.3, 0.5, 0.2, 0, SheetTurn::LongEdge, {100, 50}},
        {"tall sheet, not mirrored", {850, 1100}, 5, 2, 0.3, 0.5, 0.2, 0, SheetTurn::None, {30, 50}},
        // 0.1 in top, 6.4 in of cards and gaps, so 2.0 in is left at the bottom.
        {"wide sheet, long edge: top and bottom swap", {1100, 850}, 3, 3, 0.3, 0.1, 0, 0.2, SheetTurn::LongEdge, {30, 200}},
    };
    // A long-edge turn mirrors the grid's left edge to sheet width minus left margin minus grid
    // width: 850 - 30 - (350 + 20 + 350) = 100 for the tall sheet, and 850 - 10 - 640 = 200 down
    // the wide one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.SetPaperSize(c.sheet.width(), c.sheet.height());
        PrintSettings s;
        s.sideToPrint = PrintSide::Both;
        s.rows = c.rows;
        s.columns = c.columns;
        s.leftMargin = c.left;
        s.topMargin = c.top;
        s.columnGap = c.columnGap;
        s.rowGap = c.rowGap;
        s.turnOver = c.turn;
        const QString pdf = Print(s);
        ASSERT_EQ(test::PdfPageCount(pdf), 2);
        const QImage front = test::RasterisePdfPage(pdf, 1, 100);
        const QImage back = test::RasterisePdfPage(pdf, 2, 100);
        ASSERT_EQ(front.size(), c.sheet);
        // Margins are inches and one pixel is one hundredth of one, so a 0.3 in margin puts the
        // grid at x 30.
        const QPoint frontGrid(int(c.left * 100), int(c.top * 100));
        // Row +150 and column +175 cross the card's background past the square, so the first ink
        // is the cell's own left or top edge.
        EXPECT_EQ(FirstInkInRow(front, frontGrid.y() + 150), frontGrid.x());
        EXPECT_EQ(FirstInkInColumn(front, frontGrid.x() + 175), frontGrid.y());
        EXPECT_EQ(FirstInkInRow(back, c.backGrid.y() + 150), c.backGrid.x());
        EXPECT_EQ(FirstInkInColumn(back, c.backGrid.x() + 175), c.backGrid.y());
        // The elements go with their cell, in the back's own colours.
        EXPECT_EQ(Opaque(back.pixel(c.backGrid + QPoint(30, 30))), kBack);
        // 150 units in, the cell is beyond the square and shows only the back's background.
        EXPECT_EQ(Opaque(back.pixel(c.backGrid + QPoint(150, 150))), kBackBackground);
        EXPECT_EQ(Opaque(front.pixel(frontGrid + QPoint(30, 30))), kFront);
    }
}

// The back side has no elements, only a background colour or picture, and every cell of it must
// still print.
TEST_F(TwoSidedPrint, ABackOfColourOrPictureAlonePrintsInEveryCell) {
    AddSquare(1, kFront);
    QImage picture(70, 40, QImage::Format_RGB32);
    picture.fill(QColor(200, 120, 10));
    struct Case {
        const char* name;
        bool withPicture;
        // With a picture, the expected colour is the picture's fill in opaque QRgb form.
        QRgb backCell;
    } cases[] = {{"colour only", false, kBackBackground}, {"picture only", true, 0xFFC8780A}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The picture goes on side 2 only while that side is current; the cases run in order, so
        // the colour-only case has to come first.
        if (c.withPicture) {
            doc.SwitchSide(2);
            doc.SetBackgroundPicture(picture);
            doc.SwitchSide(1);
        }
        PrintSettings s;
        s.sideToPrint = PrintSide::Both;
        const QString pdf = Print(s);
        ASSERT_EQ(test::PdfPageCount(pdf), 2);
        const QImage back = test::RasterisePdfPage(pdf, 2, 100);
        // Samples each cell's centre on the default 5 x 2 grid at (75, 50) with a 350 x 200 pitch:
        // cell (5, 2) is read at (600, 950).
        for (int r = 0; r < 5; ++r)
            for (int col = 0; col < 2; ++col)
                EXPECT_TRUE(test::NearColour(back.pixel(75 + 350 * col + 175, 50 + 200 * r + 100), c.backCell))
                    << "cell " << r + 1 << ", " << col + 1;
    }
}

// Each case ends with the page-unit position of cell (1, 1): the first two calibration values move
// it by a hundred units per inch (0.25 gives 75 + 25 = 100), 105 scales it from the paper's corner
// (75 x 1.05 = 78.75), and the last two shift only page 2 (100 + 10 = 110, 50 + 5 = 55).
TEST_F(TwoSidedPrint, CalibrationMovesAndScalesEveryPrintedPageExactly) {
    // At 400 DPI a pixel is a quarter of a page unit; cell (1, 1) is at (75, 50) uncalibrated.
    struct Case {
        const char* name;
        PrinterCalibration calibration;
        PrintSide side;
        int page;
        QPointF cell;  // page units
    } cases[] = {
        {"no calibration", {}, PrintSide::Front, 1, {75, 50}},
        {"offsets move by exactly their length", {0.25, -0.125, 100, 0, 0}, PrintSide::Front, 1, {100, 37.5}},
        {"scale grows from the paper's corner", {0, 0, 105, 0, 0}, PrintSide::Front, 1, {78.75, 52.5}},
        {"back offsets leave the front alone", {0.25, 0, 100, 0.1, 0.05}, PrintSide::Both, 1, {100, 50}},
        {"back offsets add up on the back", {0.25, 0, 100, 0.1, 0.05}, PrintSide::Both, 2, {110, 55}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintSettings s;
        s.sideToPrint = c.side;
        const QString pdf = Print(s, c.calibration);
        // Only a 1000-pixel square is rasterised, 250 units a side at 400 DPI, which covers cell
        // (1, 1) in every case.
        const QImage page = test::RasterisePdfPage(pdf, c.page, 400, QRect(0, 0, 1000, 1000));
        ASSERT_FALSE(page.isNull());
        // Row 400 and column 600 lie 100 and 150 units into the page, inside cell (1, 1), so the
        // first ink is its edge times four pixels per unit.
        EXPECT_EQ(FirstInkInRow(page, 400), qRound(c.cell.x() * 4));
        EXPECT_EQ(FirstInkInColumn(page, 600), qRound(c.cell.y() * 4));
    }
}

// pdfinfo reports sizes in points, 72 to the inch: 850 x 1100 units is 8.5 x 11 in, or 612 x 792
// pts.
TEST_F(TwoSidedPrint, ThePrintedPageTakesTheLayoutsSheetSize) {
    struct Case {
        QSize sheet;
        const char* pdfinfoSize;
        QPageLayout::Orientation orientation;
    } cases[] = {
        {{850, 1100}, "612 x 792 pts (letter)", QPageLayout::Portrait},
        {{1100, 850}, "792 x 612 pts", QPageLayout::Landscape},
        {{826, 1169}, "595 x 842 pts (A4)", QPageLayout::Portrait},
        {{750, 1000}, "540 x 720 pts", QPageLayout::Portrait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pdfinfoSize);
        doc.SetPaperSize(c.sheet.width(), c.sheet.height());
        const QString pdf = Print(PrintSettings{});
        QProcess info;
        info.start("pdfinfo", {pdf});
        ASSERT_TRUE(info.waitForFinished(30000));
        const QByteArray output = info.readAllStandardOutput();
        // simplified() collapses pdfinfo's padding so that the expected "Page size: " text can
        // match as one run.
        EXPECT_TRUE(output.simplified().contains(QByteArray("Page size: ") + c.pdfinfoSize)) << output.toStdString();

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // Starting from A3 shows that SetSheetPaper replaces the printer's page size and picks the
        // orientation from the longer side.
        printer.setPageSize(QPageSize(QPageSize::A3));
        EXPECT_TRUE(SetSheetPaper(printer, QSizeF(c.sheet) / 100.0));
        EXPECT_EQ(printer.pageLayout().orientation(), c.orientation);
        // The layout's full rect in inches times 100 returns to sheet units; the 1-unit tolerance
        // allows for the rounding of named sizes such as A4.
        const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Inch).size() * 100;
        EXPECT_NEAR(paper.width(), c.sheet.width(), 1);
        EXPECT_NEAR(paper.height(), c.sheet.height(), 1);
    }
    // No sheet, or one no PDF page holds, is refused and nothing is written.
    for (const QSize sheet : {QSize(0, 1100), QSize(-850, 1100), QSize(2000000000, 1100)}) {
        doc.SetPaperSize(sheet.width(), sheet.height());
        const QString pdf = dir.path() + "/refused.pdf";
        const std::optional<QString> refusal = PrintJob(doc, PrintSettings{}).PrintToPdf(pdf);
        ASSERT_TRUE(refusal);
        EXPECT_TRUE(refusal->startsWith("A sheet of ")) << refusal->toStdString();
        EXPECT_FALSE(QFileInfo::exists(pdf));
    }
}

// A gradient picture is printed; none of the PDF's images may be stored with JPEG encoding.
TEST_F(TwoSidedPrint, PrintedPicturesKeepTheirPixels) {
    // A photo-like opaque picture, which a PDF writer would otherwise compress as JPEG.
    QImage photo(120, 80, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 2, y * 3, (x * y) % 256));
    doc.SetBackgroundPicture(photo);
    const QString pdf = Print(PrintSettings{});
    QProcess list;
    list.start("pdfimages", {"-list", pdf});
    ASSERT_TRUE(list.waitForFinished(30000));
    const QList<QByteArray> lines = list.readAllStandardOutput().split('\n');
    int images = 0;
    // pdfimages -list prints two header lines, and field 8 of each row after them names the
    // encoding.
    for (const QByteArray& line : lines.mid(2)) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 9)
            continue;
        ++images;
        EXPECT_NE(fields[8], "jpeg") << line.toStdString();
    }
    // Also proves that at least one image was listed, so the loop did not pass on empty output.
    EXPECT_GT(images, 0);
}

TEST_F(TwoSidedPrint, TestSheetsMarkKnownPlaces) {
    PrintSettings s;
    s.leftMargin = 0.3;
    s.columnGap = 0.2;
    // The calibration sheet: cross-hairs one inch in from the paper's corners, moved by the offsets.
    const QString calibration = Print(s, {0.1, 0, 100, 0, 0}, PrintContent::CalibrationSheet);
    ASSERT_EQ(test::PdfPageCount(calibration), 1);
    const QImage sheet = test::RasterisePdfPage(calibration, 1, 100);
    EXPECT_FALSE(White(sheet, 110, 100 + 20));  // the vertical arm of the top-left cross-hair
    EXPECT_FALSE(White(sheet, 850 - 90 - 20, 1100 - 100));  // the bottom-right one's horizontal arm
    EXPECT_TRUE(White(sheet, 100, 100 + 20));

    // The duplex test: each front cell's centre mark has its back's mark behind it.
    const QString duplex = Print(s, {}, PrintContent::DuplexTestSheet);
    ASSERT_EQ(test::PdfPageCount(duplex), 2);
    const QImage front = test::RasterisePdfPage(duplex, 1, 100);
    const QImage back = test::RasterisePdfPage(duplex, 2, 100);
    // With a 0.3 in left margin and the default top of 50, cell (1, 1) centres at (205, 150); the
    // mark 15 units above centre must show behind it on the back at 850 - 205, and nowhere at the
    // unmirrored x.
    const QPoint centre(30 + 175, 50 + 100);  // cell (1, 1)
    EXPECT_FALSE(White(front, centre.x(), centre.y() - 15));
    EXPECT_FALSE(White(back, 850 - centre.x(), centre.y() - 15));
    EXPECT_TRUE(White(back, centre.x(), centre.y() - 15));
}
