#include <gtest/gtest.h>

#include "export/ExportChecks.h"
#include "export/ExportGeometry.h"
#include "export/SheetComposer.h"

using namespace quillon;

TEST(ExportGeometry, PixelSizesTruncate) {
    struct Case {
        int width, height;
        double f;
        QSize expected;
    } cases[] = {
        {350, 200, 3, {1050, 600}},   // a 3.5 x 2 inch card at 300 DPI
        {850, 1100, 3, {2550, 3300}}, // letter at 300 DPI
        {850, 1100, 6, {5100, 6600}},
        {826, 1169, 1, {826, 1169}},  // A4 as stored in hundredths
        {334, 212, 3, {1002, 636}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CardPixelSize(c.width, c.height, c.f), c.expected);
    }
}

TEST(ExportGeometry, SheetBitmapsRoundTheSheetsInchesOnce) {
    EXPECT_EQ(SheetPixelSize({8.5, 11}, 3), QSize(2550, 3300));
    EXPECT_EQ(SheetPixelSize({8.2677, 11.6929}, 3), QSize(2480, 3508));  // A4 at 300 DPI
    EXPECT_EQ(SheetPixelSize({8.2677, 11.6929}, 1), QSize(827, 1169));
    EXPECT_TRUE(SheetPixelSize({0, 11}, 3).isEmpty());
    EXPECT_TRUE(SheetPixelSize({9e6, 11}, 1).isEmpty());  // far past any bitmap
    EXPECT_TRUE(SheetPixelSize({-8.5, 11}, 1).isEmpty());
}

TEST(ExportGeometry, SheetCellPositions) {
    PrintSettings s;  // 5 x 2, margins 0.75 and 0.5 inch, no gaps
    EXPECT_EQ(SheetCellPixel(s, {3.5, 2}, 1, 1, 2), QPoint(425, 50));
    EXPECT_EQ(SheetCellPixel(s, {3.5, 2}, 1, 5, 1), QPoint(75, 850));
    EXPECT_EQ(SheetCellPixel(s, {3.5, 2}, 3, 5, 2), QPoint(1275, 2550));
    s.columnGap = 0.125;  // 37.5 pixels at 300 DPI: rounded once, after the sum
    EXPECT_EQ(SheetCellPixel(s, {3.5, 2}, 3, 1, 2), QPoint(1313, 150));
    // An 85 x 54 mm stock: row 5 lies 4 x 2.126 inches down, not 4 x 2.12.
    s.topMargin = 0.5315;
    EXPECT_EQ(SheetCellPixel(s, {3.3465, 2.126}, 3, 5, 1).y(), qRound((0.5315 + 4 * 2.126) * 300));
}

TEST(ExportGeometry, FileNamesTakeTheSideBeforeTheLastDot) {
    EXPECT_EQ(ExportFileName("/out/Card.PNG"), "/out/Card.PNG");
    EXPECT_EQ(ExportFileName("/tmp/x/imgtmp~pdf.bmp", 2), "/tmp/x/imgtmp~pdf2.bmp");
    EXPECT_EQ(ExportFileName("/out/my.card.v2.jpg", 1), "/out/my.card.v21.jpg");
    EXPECT_EQ(ExportFileName("/out/card.bmp2.bmp"), "/out/card.bmp2.bmp");
}

TEST(SheetComposer, CopiesTheCardIntoEveryCellAndClipsAtTheEdge) {
    QImage card(350, 200, QImage::Format_ARGB32);
    card.fill(qRgb(200, 0, 0));
    card.setPixel(0, 0, qRgb(0, 0, 200));      // marks the card's own corner
    card.setPixel(349, 199, qRgb(0, 200, 0));
    PrintSettings s;
    const QImage sheet = ComposeSheet(card, {850, 1100}, s, {3.5, 2}, 1);
    ASSERT_EQ(sheet.format(), QImage::Format_RGB888);
    ASSERT_EQ(sheet.size(), QSize(850, 1100));
    EXPECT_EQ(sheet.pixel(425, 50), qRgb(0, 0, 200));   // cell (row 1, column 2)
    EXPECT_EQ(sheet.pixel(75, 850), qRgb(0, 0, 200));   // cell (row 5, column 1)
    EXPECT_EQ(sheet.pixel(774, 1049), qRgb(0, 200, 0)); // far corner of the last cell
    EXPECT_EQ(sheet.pixel(74, 50), qRgb(255, 255, 255));
    EXPECT_EQ(sheet.pixel(775, 1050), qRgb(255, 255, 255));

    // Cards running past the sheet (or before it, with a negative margin) are clipped, not wrapped.
    s.leftMargin = -1;
    s.columns = 3;
    const QImage clipped = ComposeSheet(card, {850, 1100}, s, {3.5, 2}, 1);
    EXPECT_EQ(clipped.pixel(0, 50), qRgb(200, 0, 0));
    EXPECT_EQ(clipped.pixel(249, 50), qRgb(200, 0, 0));
    EXPECT_EQ(clipped.pixel(250, 50), qRgb(0, 0, 200));
}

TEST(ExportChecks, FitAndTimeQuestions) {
    ExportRequest pdf;
    pdf.fileType = "pdf";
    EXPECT_FALSE(FitQuestion(pdf, 5, 2, 350, 200, 850, 1100));  // ten cards on letter fit
    EXPECT_TRUE(FitQuestion(pdf, 1, 2, 450, 200, 850, 1100));   // 2 x 4.5 in is more than 8.5 in
    pdf.oneCard = true;
    EXPECT_FALSE(FitQuestion(pdf, 1, 2, 450, 200, 850, 1100));

    struct Case {
        const char* type;
        double f;
        bool both;
        int sides;
        bool asks;
    } cases[] = {
        {"pdf", 6, false, 1, true}, {"pdf", 3, true, 2, false}, {"pdf", 4, false, 1, true},
        {"pdf", 5, true, 2, true},  {"png", 6, false, 1, false},
    };
    for (const Case& c : cases) {
        ExportRequest r;
        r.fileType = c.type;
        r.dpiFactor = c.f;
        r.bothSides = c.both;
        EXPECT_EQ(TimeQuestion(r, c.sides).has_value(), c.asks) << c.type << " " << c.f;
    }
}
