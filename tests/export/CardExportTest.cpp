/*
 * Runs CardExport end to end on a two-sided document whose card renderer is replaced by FlatSide,
 * which paints each side in its background colour. Each test builds an ExportRequest in a
 * temporary directory through the Export fixture, runs it, then reads the written image or PDF
 * back to check pixel size, resolution, page count, page box, colours and placement, along with
 * the result's message and error flag. RecordingProgress turns every progress callback into a line
 * of text, so the order of Start, Step, SetPosition and Close can be compared as one list.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

#include "document/QuillonDoc.h"
#include "export/CardExport.h"
#include "export/ExportGeometry.h"
#include "export/PdfProbe.h"

using namespace quillon;

namespace {
// Stands in for the card renderer: the side's background colour over the card's pixel size.
QImage FlatSide(CQuillonDoc& doc, int side, double f) {
    // The size comes from CardPixelSize, so a 350 x 200 card at factor 3 gives a 1050 x 600 image.
    QImage card(CardPixelSize(doc.CardWidth(), doc.CardHeight(), f), QImage::Format_ARGB32);
    card.fill(doc.BackgroundColor(side));
    return card;
}

class RecordingProgress : public ExportProgress {
public:
    // Only the label and the maximum are logged; the other two arguments and SetLabel leave no
    // trace, so the tests never check them.
    void Start(const QString& label, int, int maximum, int) override { log << label + " 0-" + QString::number(maximum); }
    void SetLabel(const QString&) override {}
    void Step() override { log << "step"; }
    void SetPosition(int p) override { log << "at " + QString::number(p); }
    void Close() override { log << "close"; }
    QStringList log;
};

class Export : public ::testing::Test {
protected:
    // The two sides get distinct pure colours (red on side 1, blue on side 2), so one sampled
    // pixel shows which side was drawn.
    void SetUp() override {
        doc.SetSideCount(2);
        doc.SetBackgroundColor(1, qRgb(250, 0, 0));
        doc.SetBackgroundColor(2, qRgb(0, 0, 250));
    }
    // Default PrintSettings are used here; a test that needs another layout builds its own
    // CardExport, as the turn-over test does.
    ExportResult Run(const ExportRequest& r) { return CardExport(doc, PrintSettings{}, FlatSide, progress).Run(r); }
    // fileType is the name's suffix in lower case, so "Card.PNG" gives "png" while outputPath
    // keeps the name as typed.
    ExportRequest Request(const QString& name, bool image) {
        ExportRequest r;
        r.outputPath = dir.path() + "/" + name;
        r.fileType = QFileInfo(name).suffix().toLower();
        r.imageOutput = image;
        return r;
    }
    CQuillonDoc doc;
    QTemporaryDir dir;
    RecordingProgress progress;
};
}  // namespace

// The resolution is 100 times dpiFactor, so factor 3 is 300 DPI and a 3.5 x 2 inch card becomes
// 1050 x 600. A sheet at factor 1 is the 850 x 1100 letter page.
TEST_F(Export, ImagesHaveThePixelSizeAndResolutionOfTheirDpi) {
    struct Case {
        const char* name;
        double f;
        bool oneCard;
        QSize size;
    } cases[] = {
        {"card.png", 3, true, {1050, 600}},
        {"Card.PNG", 1, false, {850, 1100}},
        {"card.bmp", 2, true, {700, 400}},
        {"sheet.jpg", 1, false, {850, 1100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExportRequest r = Request(c.name, true);
        r.dpiFactor = c.f;
        r.oneCard = c.oneCard;
        const ExportResult result = Run(r);
        ASSERT_TRUE(result.ok) << result.message.toStdString();
        EXPECT_EQ(result.message, "Image file has been successfully created at:\n" + r.outputPath);
        QImageReader reader(r.outputPath);
        EXPECT_EQ(reader.size(), c.size);
        const QImage image = reader.read();
        EXPECT_EQ(qRound(image.dotsPerMeterX() * 0.0254), int(c.f * 100));
        // FlatSide draws ARGB32, yet the saved file must carry no alpha.
        EXPECT_FALSE(image.hasAlphaChannel());
    }
    EXPECT_TRUE(QFileInfo::exists(dir.path() + "/Card.PNG"));
}

// At factor 1 with the default 0.75 inch left and 0.5 inch top margins, the first card starts at
// (75, 50). Pixel (80, 60) therefore falls inside it and (70, 60) in the margin.
TEST_F(Export, AnImageHoldsTheShownSideOnly) {
    doc.SwitchSide(2);
    ExportRequest r = Request("back.png", true);
    r.dpiFactor = 1;
    ASSERT_TRUE(Run(r).ok);
    const QImage sheet(r.outputPath);
    EXPECT_EQ(sheet.pixel(80, 60), qRgb(0, 0, 250));
    EXPECT_EQ(sheet.pixel(70, 60), qRgb(255, 255, 255));  // the margin stays white
    EXPECT_EQ(progress.log, (QStringList{"Processing 0-3", "step", "close"}));
}

// Both sides give a progress range of 6: six steps, then a jump to position 6, then close. A
// MediaBox of 612 x 792 is 8.5 x 11 inches at 72 points per inch.
TEST_F(Export, PdfHasOnePagePerSideFrontFirst) {
    ExportRequest r = Request("both.pdf", false);
    r.bothSides = true;
    r.dpiFactor = 1;
    const ExportResult result = Run(r);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_EQ(result.message, "PDF file has been successfully created at:\n" + r.outputPath);
    EXPECT_EQ(progress.log, (QStringList{"Processing 0-6", "step", "step", "step", "step", "step", "step", "at 6",
                                         "close"}));
    ASSERT_EQ(test::PdfPageCount(r.outputPath), 2);
    QFile file(r.outputPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The page is the letter sheet itself, and its picture fills it.
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.count("/MediaBox [0 0 612 792]"), 2);
    EXPECT_EQ(bytes.count("q 612 0 0 792 0 0 cm /Im"), 2);
    EXPECT_TRUE(test::NearColour(test::RasterisePdfPage(r.outputPath, 1, 10).pixel(10, 7), qRgb(250, 0, 0)));
    EXPECT_TRUE(test::NearColour(test::RasterisePdfPage(r.outputPath, 2, 10).pixel(10, 7), qRgb(0, 0, 250)));

    // One card of the shown side: one page the card's size.
    doc.SwitchSide(2);
    ExportRequest card = Request("card.pdf", false);
    card.oneCard = true;
    ASSERT_TRUE(Run(card).ok);
    ASSERT_EQ(test::PdfPageCount(card.outputPath), 1);
    QFile cardFile(card.outputPath);
    ASSERT_TRUE(cardFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(cardFile.readAll().contains("/MediaBox [0 0 252 144]"));  // 3.5 x 2 inches
    EXPECT_TRUE(test::NearColour(test::RasterisePdfPage(card.outputPath, 1, 10).pixel(5, 5), qRgb(0, 0, 250)));
}

// Rasterised at 100, the front grid starts at 0.3 inch, which is pixel 30. Turning over the long
// edge mirrors the back sheet, so its grid starts after the 1.0 inch right-hand space, at pixel
// 100. With no turn it stays at 30.
TEST_F(Export, APdfOfBothSidesTurnsItsBackSheetOver) {
    // 0.3 in left, 7.2 in of cards and gap: 1.0 in is left on the right of the letter sheet.
    struct Case {
        const char* name;
        SheetTurn turn;
        int backGridLeft;
    } cases[] = {{"over the long edge", SheetTurn::LongEdge, 100}, {"not mirrored", SheetTurn::None, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintSettings s;
        s.leftMargin = 0.3;
        s.columnGap = 0.2;
        s.turnOver = c.turn;
        ExportRequest r = Request("both.pdf", false);
        r.bothSides = true;
        r.dpiFactor = 1;
        ASSERT_TRUE(CardExport(doc, s, FlatSide, progress).Run(r).ok);
        const QImage front = test::RasterisePdfPage(r.outputPath, 1, 100);
        const QImage back = test::RasterisePdfPage(r.outputPath, 2, 100);
        // Scans row 150 from the left and returns the first pixel darker than near-white, or -1 if
        // the row is blank.
        auto firstInk = [](const QImage& page) {
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, 150)) < 250)
                    return x;
            return -1;
        };
        // The PDF page falls a hair short of the sheet: within a pixel.
        EXPECT_NEAR(firstInk(front), 30, 1);
        EXPECT_NEAR(firstInk(back), c.backGridLeft, 1);
    }
}

// The "missing" folder is never created, so both writes fail. PDF and image failures differ in
// message and in whether the error flag is set. Neither may leave any file in the directory,
// temporary or partial.
TEST_F(Export, UnwritableOutputsFailWithTheirMessageAndLeaveNothing) {
    ExportRequest pdf = Request("missing/out.pdf", false);
    pdf.dpiFactor = 1;
    ExportResult result = Run(pdf);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "Error writing to pdf file: " + pdf.outputPath +
                                  "\nFile may be used by some other application. Close the file and try again.");
    EXPECT_TRUE(result.error);  // shown with an error icon
    ExportRequest image = Request("missing/out.png", true);
    image.dpiFactor = 1;
    result = Run(image);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "Failed to save.");
    EXPECT_FALSE(result.error);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}
