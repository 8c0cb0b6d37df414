// Printed sheets read back through poppler: where the cards of every shipped stock land, which
// cells a back page prints, and that a card's drawing stays on its card.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "document/QuillonDoc.h"
#include "export/PdfProbe.h"
#include "printing/PrintJob.h"
#include "printing/PrintLayoutStore.h"
#include "printing/SheetGeometry.h"
#include "PrintTestApplication.h"
#include "ProbeElement.h"

using namespace quillon;

namespace {
constexpr int kDpi = 600;  // a pixel is 0.042 mm: an edge read to half of one
constexpr double kMm = 1 / 25.4;
constexpr double kInset = 0.05;  // inches between a card's edge and its probe
constexpr QRgb kFront = 0xFF000000;
constexpr QRgb kBack = 0xFF0000A0;

// A design of `card` inches on both sides: each side a dark rectangle kInset inside the card.
void MakeTwoSidedDesign(CQuillonDoc& doc, QSizeF card) {
    doc.SetSideCount(2);
    SetExactCardSize(doc, card);
    const int inset = int(kInset * 100);
    const ElementRect probe{50 + inset, 50 + inset, 50 + int(card.width() * 100) - inset,
                            50 + int(card.height() * 100) - inset};
    doc.AddElement(std::make_unique<test::ProbeElement>(1, probe, kFront));
    doc.AddElement(std::make_unique<test::ProbeElement>(2, probe, kBack));
}

PrintSettings SettingsOf(const PrintSheetLayout& l) {
    PrintSettings s;
    s.rows = l.rows;
    s.columns = l.columns;
    s.columnGap = l.columnGap;
    s.rowGap = l.rowGap;
    s.topMargin = l.topMargin;
    s.leftMargin = l.leftMargin;
    s.sheetWidth = l.sheetWidth;
    s.sheetHeight = l.sheetHeight;
    s.cellWidth = l.cardWidth;
    s.cellHeight = l.cardHeight;
    s.sideToPrint = PrintSide::Both;
    return s;
}

// The inches at which dark runs begin along a one-pixel line of each page from 1 to `pages`: a
// row at `at` inches down, or a column at `at` inches across. One poppler run reads every page.
std::vector<std::vector<double>> DarkRunStarts(const QString& pdf, int pages, QSizeF sheet, double at, bool alongRow) {
    const QRect strip = alongRow ? QRect(0, int(at * kDpi), int(sheet.width() * kDpi), 1)
                                 : QRect(int(at * kDpi), 0, 1, int(sheet.height() * kDpi));
    QTemporaryDir dir;
    QProcess p;
    p.start("pdftoppm", {"-r", QString::number(kDpi), "-f", "1", "-l", QString::number(pages), "-x",
                         QString::number(strip.x()), "-y", QString::number(strip.y()), "-W",
                         QString::number(strip.width()), "-H", QString::number(strip.height()), "-gray", pdf,
                         dir.filePath("strip")});
    std::vector<std::vector<double>> starts(static_cast<size_t>(pages), std::vector<double>());
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return starts;
    for (int page = 1; page <= pages; ++page) {
        const QImage line(dir.filePath(QString("strip-%1.pgm").arg(page)));
        bool dark = false;
        const int length = alongRow ? line.width() : line.height();
        for (int i = 0; i < length; ++i) {
            const bool d = qGray(alongRow ? line.pixel(i, 0) : line.pixel(0, i)) < 128;
            if (d && !dark)
                starts[size_t(page - 1)].push_back(double(i) / kDpi);
            dark = d;
        }
    }
    return starts;
}

void ExpectNear(std::vector<double> measured, std::vector<double> nominal, const char* what) {
    std::sort(measured.begin(), measured.end());
    std::sort(nominal.begin(), nominal.end());
    ASSERT_EQ(measured.size(), nominal.size()) << what;
    for (size_t i = 0; i < nominal.size(); ++i)
        EXPECT_NEAR(measured[i], nominal[i], 0.05 * kMm) << what << " " << i + 1;
}
}  // namespace

TEST(SheetAccuracy, EveryShippedStockPrintsItsFrontsAndBacksWithinAFiftiethOfAMillimetre) {
    test::EnsureGuiApplication();
    PrintLayoutStore store(qEnvironmentVariable("QUILLON_RESOURCES") + "/paperstock.lay");
    ASSERT_EQ(store.Load(), std::nullopt);
    ASSERT_GE(store.Names().size(), 30);
    QTemporaryDir dir;
    for (int i = 0; i < store.Names().size(); ++i) {
        const std::optional<PrintSheetLayout> l = store.Layout(i);
        ASSERT_TRUE(l);
        SCOPED_TRACE(l->name.toStdString());
        ASSERT_EQ(LayoutFitRefusal(*l), std::nullopt);
        CQuillonDoc doc;
        MakeTwoSidedDesign(doc, {l->cardWidth, l->cardHeight});
        doc.SetPaperSize(int(l->sheetWidth * 100), int(l->sheetHeight * 100));
        const QString pdf = dir.filePath(QString("layout-%1.pdf").arg(i));
        ASSERT_EQ(PrintJob(doc, SettingsOf(*l)).PrintToPdf(pdf), std::nullopt);
        ASSERT_EQ(test::PdfPageCount(pdf), 2);

        // Nominal card corners from the layout's inches; the probes sit kInset inside them.
        std::vector<double> lefts, tops, backLefts;
        for (int c = 0; c < l->columns; ++c) {
            const double left = l->leftMargin + c * (l->cardWidth + l->columnGap);
            lefts.push_back(left + kInset);
            // Turned over the long edge, the back of a card lies as far from the right edge.
            backLefts.push_back(l->sheetWidth - left - l->cardWidth + kInset);
        }
        for (int r = 0; r < l->rows; ++r)
            tops.push_back(l->topMargin + r * (l->cardHeight + l->rowGap) + kInset);
        const QSizeF sheet(l->sheetWidth, l->sheetHeight);
        const double middleY = tops.front() + l->cardHeight / 2 - kInset;
        const double frontMiddleX = lefts.front() + l->cardWidth / 2 - kInset;
        // The first row across both pages; the first column down the front (a back shares its front's row).
        const std::vector<std::vector<double>> across = DarkRunStarts(pdf, 2, sheet, middleY, true);
        ExpectNear(across[0], lefts, "front column");
        ExpectNear(across[1], backLefts, "back column");
        ExpectNear(DarkRunStarts(pdf, 1, sheet, frontMiddleX, false)[0], tops, "front row");
    }
}

TEST(SheetAccuracy, ABackPagePrintsOnlyBehindTheFrontsItsSheetPrinted) {
    test::EnsureGuiApplication();
    QTemporaryDir dir;
    CQuillonDoc doc;
    MakeTwoSidedDesign(doc, {3.5, 2});
    struct Case {
        int startRow, startColumn;
        SheetTurn turn;
    } cases[] = {
        {1, 1, SheetTurn::LongEdge}, {1, 2, SheetTurn::LongEdge}, {2, 2, SheetTurn::LongEdge},
        {3, 1, SheetTurn::LongEdge}, {5, 2, SheetTurn::LongEdge}, {1, 2, SheetTurn::None},
        {2, 2, SheetTurn::None},     {4, 1, SheetTurn::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.startRow << "," << c.startColumn
                                        << (c.turn == SheetTurn::None ? " not mirrored" : " long edge"));
        PrintSettings s;  // letter, 5 x 2 cards of 3.5 x 2 inches at 0.75 and 0.5 inch
        s.sideToPrint = PrintSide::Both;
        s.startRow = c.startRow;
        s.startColumn = c.startColumn;
        s.turnOver = c.turn;
        s.pages = 2;
        const QString pdf = dir.filePath("start.pdf");
        ASSERT_EQ(PrintJob(doc, s).PrintToPdf(pdf), std::nullopt);
        ASSERT_EQ(test::PdfPageCount(pdf), 4);
        const QImage front = test::RasterisePdfPage(pdf, 1, 50);
        const QImage back = test::RasterisePdfPage(pdf, 2, 50);
        const QImage secondBack = test::RasterisePdfPage(pdf, 4, 50);
        const auto inked = [](const QImage& page, double x, double y) { return qGray(page.pixel(int(x * 50), int(y * 50))) < 128; };
        for (int r = 1; r <= 5; ++r) {
            for (int col = 1; col <= 2; ++col) {
                const bool printed = r > c.startRow || (r == c.startRow && col >= c.startColumn);
                const double x = 0.75 + (col - 1) * 3.5 + 1.75, y = 0.5 + (r - 1) * 2 + 1;
                const double backX = c.turn == SheetTurn::LongEdge ? 8.5 - x : x;
                EXPECT_EQ(inked(front, x, y), printed) << "front " << r << "," << col;
                EXPECT_EQ(inked(back, backX, y), printed) << "back " << r << "," << col;
                EXPECT_TRUE(inked(secondBack, backX, y)) << "second sheet " << r << "," << col;
            }
        }
    }
}

TEST(SheetAccuracy, APrintedCardsDrawingStaysOnItsCard) {
    test::EnsureGuiApplication();
    QTemporaryDir dir;
    CQuillonDoc doc;
    SetExactCardSize(doc, {3.5, 2});
    // A bar that runs 0.3 inch past the card's right edge and 0.3 inch below its bottom.
    doc.AddElement(std::make_unique<test::ProbeElement>(1, ElementRect{100, 200, 430, 280}, kFront));
    PrintSettings s;
    s.columns = 2;
    s.rows = 2;
    s.columnGap = 0.5;
    s.rowGap = 0.5;
    s.leftMargin = 0.5;
    const QString pdf = dir.filePath("clip.pdf");
    ASSERT_EQ(PrintJob(doc, s).PrintToPdf(pdf), std::nullopt);
    const QImage page = test::RasterisePdfPage(pdf, 1, 100);
    const auto inked = [&](double x, double y) { return qGray(page.pixel(int(x * 100), int(y * 100))) < 128; };
    EXPECT_TRUE(inked(0.5 + 3.4, 0.5 + 1.6));          // inside the first card, near its corner
    EXPECT_FALSE(inked(0.5 + 3.55, 0.5 + 1.6));        // in the gap right of it
    EXPECT_FALSE(inked(0.5 + 3.4, 0.5 + 2.05));        // in the gap below it
    EXPECT_FALSE(inked(0.5 + 3.75, 0.5 + 2.25));       // where the bar would end, past both edges
    EXPECT_TRUE(inked(0.5 + 4.0 + 3.4, 0.5 + 2.5 + 1.6));  // the last card has its own bar
}
