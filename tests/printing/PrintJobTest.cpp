#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include "FullDisk.h"
#include "document/DesignFile.h"
#include "document/QuillonDoc.h"
#include "export/CardRenderer.h"
#include "export/PdfProbe.h"
#include "printing/PrintJob.h"
#include "PrintTestApplication.h"
#include "ProbeElement.h"

using namespace quillon;

namespace {
constexpr QRgb kFrontBackground = 0xFFFFC0C0;
constexpr QRgb kBackBackground = 0xFF203040;
constexpr QRgb kFront = 0xFF00C000;
constexpr QRgb kBack = 0xFF0000FF;

// 200 DPI: two pixels per page unit.
constexpr int kDpi = 200;
QRgb At(const QImage& page, double x, double y, int dpi = kDpi) {
    const double scale = dpi / 100.0;
    return page.pixel(int(x * scale + scale / 2), int(y * scale + scale / 2)) | 0xFF000000;
}
// The darkest pixel in a small box around a page point.
int Darkest(const QImage& page, int x, int y) {
    int darkest = 255;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            darkest = std::min(darkest, qGray(page.pixel(x * 2 + dx, y * 2 + dy)));
    return darkest;
}


class PrintedPdf : public ::testing::Test {
protected:
    void SetUp() override {
        doc.SetBackgroundColor(1, kFrontBackground);
        doc.SetBackgroundColor(2, kBackBackground);
        // A small square in the middle of each card, one per side.
        doc.AddElement(std::make_unique<test::ProbeElement>(1, ElementRect{200, 125, 230, 155}, kFront));
        doc.AddElement(std::make_unique<test::ProbeElement>(2, ElementRect{150, 125, 180, 155}, kBack));
    }
    QString Print(const PrintSettings& s) {
        const QString path = dir.path() + "/print.pdf";
        EXPECT_EQ(PrintJob(doc, s).PrintToPdf(path), std::nullopt);
        return path;
    }
    CQuillonDoc doc;
    QTemporaryDir dir;
};
}  // namespace

TEST_F(PrintedPdf, CellsMarksAndSidesLandWhereThePageDrawingPutsThem) {
    PrintSettings s;
    s.sideToPrint = PrintSide::Both;
    s.startColumn = 2;
    s.cropMarks = true;
    s.cornerMarks = true;
    const QString pdf = Print(s);
    ASSERT_EQ(test::PdfPageCount(pdf), 2);  // front and back of one sheet
    const QImage front = test::RasterisePdfPage(pdf, 1, kDpi);
    const QImage back = test::RasterisePdfPage(pdf, 2, kDpi);
    ASSERT_EQ(front.size(), QSize(1700, 2200));

    // Page 1 starts at cell (1, 2): cell (1, 1) stays white; the others carry the cell colour.
    EXPECT_EQ(At(front, 80, 55), qRgb(255, 255, 255));
    EXPECT_EQ(At(front, 430, 55), kFrontBackground);
    EXPECT_EQ(At(front, 424, 65), qRgb(255, 255, 255));      // just left of cell (1, 2)
    EXPECT_EQ(At(front, 80, 850 + 5), kFrontBackground);     // cell (5, 1) at (75, 850)
    EXPECT_EQ(At(front, 780, 1055), qRgb(255, 255, 255));    // below the last row
    // Front elements on odd pages, back elements on even pages, in every cell of the page.
    EXPECT_EQ(At(front, 425 + 165, 50 + 90), kFront);
    EXPECT_EQ(At(front, 425 + 115, 50 + 90), kFrontBackground);
    // Turned over, the back of cell (1, 2) lies at the left; cell (1, 1) had no front, so no back.
    EXPECT_EQ(At(back, 75 + 115, 50 + 90), kBack);
    EXPECT_EQ(At(back, 75 + 165, 50 + 90), kBackBackground);  // in the back's own colour
    EXPECT_EQ(At(back, 425 + 115, 50 + 90), qRgb(255, 255, 255));
    EXPECT_EQ(At(back, 425 + 115, 850 + 90), kBack);

    // Crop ticks stand above the first row; corner ticks run out from the cells' corners.
    EXPECT_LT(Darkest(front, 775, 45), 100);   // top crop tick at the right edge of cell (1, 2)
    EXPECT_GT(Darkest(front, 775, 52), 200);   // and stops short of the card
    EXPECT_LT(Darkest(front, 417, 50), 100);   // corner tick left of cell (1, 2)'s top-left corner
    EXPECT_LT(Darkest(front, 775, 257), 100);  // bottom-right tick of cell (1, 2), running down
    EXPECT_GT(Darkest(front, 775, 280), 200);  // ticks are 0.2 inch long
}

TEST_F(PrintedPdf, OneSidedPrintingAndPageCount) {
    struct Case {
        const char* name;
        PrintSide side;
        int pages;
        bool withBack;
        int expectedPages;
        QRgb leftSquare, rightSquare;
    } cases[] = {
        {"back side only", PrintSide::Back, 2, true, 2, kBack, kBackBackground},
        {"front only", PrintSide::Front, 1, true, 1, kFrontBackground, kFront},
        {"both without a back prints everything once", PrintSide::Both, 2, false, 2, kFrontBackground, kFront},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.withBack)
            doc.RemoveElement(doc.Elements().back().get());
        PrintSettings s;
        s.sideToPrint = c.side;
        s.pages = c.pages;
        const QString pdf = Print(s);
        ASSERT_EQ(test::PdfPageCount(pdf), c.expectedPages);
        const QImage page = test::RasterisePdfPage(pdf, c.expectedPages, 50);
        EXPECT_EQ(At(page, 75 + 115, 50 + 90, 50), c.leftSquare);
        EXPECT_EQ(At(page, 75 + 165, 50 + 90, 50), c.rightSquare);
    }
}

TEST_F(PrintedPdf, PrinterMarginsAreTakenOffTheSheetOffsets) {
    // A printer draws from the corner of its printable area; the cards must still land at the
    // margins measured from the paper's edge.
    test::EnsureGuiApplication();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = dir.path() + "/printer.pdf";
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageMargins(QMarginsF(0.25, 0.375, 0.25, 0.25), QPageLayout::Inch);
    PrintSettings s;
    s.cornerMarks = true;
    ASSERT_EQ(PrintJob(doc, s).PrintOn(printer), std::nullopt);
    const QImage page = test::RasterisePdfPage(path, 1, kDpi);
    EXPECT_LT(Darkest(page, 70, 50), 100);  // corner cross of cell (1, 1) at (75, 50)
    EXPECT_LT(Darkest(page, 75, 45), 100);
    EXPECT_EQ(At(page, 76, 51), kFrontBackground);
    EXPECT_EQ(At(page, 74, 60), qRgb(255, 255, 255));
}

TEST_F(PrintedPdf, APageRangeChosenInThePrintDialogPrintsOnlyThosePages) {
    // Both sides of two sheets make four pages; pages 2 to 3 are the first back and the second front.
    test::EnsureGuiApplication();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = dir.path() + "/range.pdf";
    printer.setOutputFileName(path);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    PrintSettings s;
    s.sideToPrint = PrintSide::Both;
    s.pages = 2;
    ASSERT_EQ(PrintJob(doc, s).PrintOn(printer), std::nullopt);
    ASSERT_EQ(test::PdfPageCount(path), 2);
    EXPECT_EQ(At(test::RasterisePdfPage(path, 1, 50), 75 + 115, 50 + 90, 50), kBack);
    EXPECT_EQ(At(test::RasterisePdfPage(path, 2, 50), 75 + 165, 50 + 90, 50), kFront);
}

TEST_F(PrintedPdf, UnwritableOutputLeavesNothing) {
    const QString path = dir.path() + "/missing/print.pdf";
    const auto error = PrintJob(doc, PrintSettings{}).PrintToPdf(path);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->startsWith("Error writing to pdf file: " + path));
    EXPECT_FALSE(QFileInfo::exists(path));

    // The print dialog's "Print to File" is refused the same way.
    test::EnsureGuiApplication();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const auto printed = PrintJob(doc, PrintSettings{}).PrintOn(printer);
    ASSERT_TRUE(printed);
    EXPECT_TRUE(printed->startsWith("Error writing to pdf file: " + path));
    EXPECT_FALSE(QFileInfo::exists(path));
}

// Printing to a PDF file on a full disk, through either road, fails and keeps the file that was there.
TEST_F(PrintedPdf, AFullDiskKeepsTheOldFile) {
    test::EnsureGuiApplication();
    const QString path = dir.path() + "/print.pdf";
    for (bool printer : {false, true}) {
        SCOPED_TRACE(printer ? "printer" : "PDF writer");
        {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("the old file");
        }
        const int code = test::InChildWithFullDisk(2048, [&] {
            PrintSettings s;
            s.sideToPrint = PrintSide::Both;
            if (!printer)
                return PrintJob(doc, s).PrintToPdf(path) ? 1 : 0;
            QPrinter pdfPrinter(QPrinter::HighResolution);
            pdfPrinter.setOutputFormat(QPrinter::PdfFormat);
            pdfPrinter.setOutputFileName(path);
            return PrintJob(doc, s).PrintOn(pdfPrinter) ? 1 : 0;
        });
        EXPECT_EQ(code, 1);
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "the old file");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"print.pdf"});
    }
}

TEST(PrintedCard, LooksLikeTheRenderedCard) {
    test::EnsureGuiApplication();  // text needs fonts
    // The sample card uses every fill: gradients with transparent stops, path gradients, hatches,
    // pictures and text. Printed through the PDF engine it must match the raster render, apart
    // from anti-aliasing at edges; a fill the PDF engine gets wrong leaves dark patches.
    CQuillonDoc doc;
    ASSERT_TRUE(LoadDesignFile(qEnvironmentVariable("QUILLON_RESOURCES") + "/Samples/Sampler.qcd", doc).ok);
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/sampler.pdf";
    PrintSettings s;
    s.rows = 1;
    s.columns = 1;
    ASSERT_EQ(PrintJob(doc, s).PrintToPdf(pdf), std::nullopt);
    const QImage card = RenderSide(doc, 1, 3).convertToFormat(QImage::Format_RGB32);
    const QImage printed = test::RasterisePdfPage(pdf, 1, 300, QRect(QPoint(225, 150), card.size()));
    ASSERT_EQ(printed.size(), card.size());
    // Pixels inside a 3 x 3 block that came out much darker: lines a pixel off do not count.
    auto darker = [&](int x, int y) { return qGray(card.pixel(x, y)) - qGray(printed.pixel(x, y)) > 100; };
    int patches = 0;
    for (int y = 1; y + 1 < card.height(); ++y) {
        for (int x = 1; x + 1 < card.width(); ++x) {
            bool all = true;
            for (int dy = -1; dy <= 1 && all; ++dy)
                for (int dx = -1; dx <= 1 && all; ++dx)
                    all = darker(x + dx, y + dy);
            patches += all;
        }
    }
    EXPECT_EQ(patches, 0);
}
