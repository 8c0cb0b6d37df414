#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>

#include "document/QuillonDoc.h"
#include "elements/BasicShapes.h"
#include "elements/LineElements.h"
#include "elements/PictureElements.h"
#include "elements/TextElement.h"
#include "export/printshop/BleedPicture.h"
#include "export/printshop/Preflight.h"
#include "export/printshop/PrintShopExport.h"
#include "export/printshop/PrintShopRequest.h"
#include "printing/PrintTestApplication.h"
#include "export/PdfProbe.h"

namespace quillon {
namespace {

constexpr int kO = CQuillonDoc::kCardOrigin;  // the card's corner in working coordinates

using test::EnsureGuiApplication;

TEST(PrintShopBleed, TypedValuesReadBackAsTheMillimetresShownAndOnlyZeroToFiveIsUsable) {
    struct Case {
        const char* why;
        const char* text;
        DisplayUnit unit;
        double mm;  // NaN: no number
        bool usable;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {"the default as the inch dialog shows it", "0.118", DisplayUnit::Inch, 3.0, true},
        {"the largest bleed as the inch dialog shows it", "0.197", DisplayUnit::Inch, 5.0, true},
        {"just over the largest", "0.198", DisplayUnit::Inch, 5.03, false},
        {"centimetres", "0.5", DisplayUnit::Centimetre, 5.0, true},
        {"no bleed", "0", DisplayUnit::Centimetre, 0.0, true},
        {"negative", "-0.1", DisplayUnit::Centimetre, -1.0, false},
        {"not a number", "3mm", DisplayUnit::Inch, nan, false},
    };
    for (const Case& c : cases) {
        const double mm = BleedFromText(c.text, c.unit);
        if (std::isnan(c.mm))
            EXPECT_TRUE(std::isnan(mm)) << c.why;
        else
            EXPECT_DOUBLE_EQ(mm, c.mm) << c.why;
        EXPECT_EQ(BleedProblem(mm).has_value(), !c.usable) << c.why;
    }
    EXPECT_EQ(BleedText(PrintShopRequest::kDefaultBleedMm, DisplayUnit::Inch), "0.118");
    EXPECT_EQ(BleedText(PrintShopRequest::kDefaultBleedMm, DisplayUnit::Centimetre), "0.30");
}

// Columns 0..2 and rows 0..1 each carry their own colour, so every padded pixel tells which
// source pixel it copies.
TEST(PrintShopBleed, PaddingMirrorsTheEdgeAndKeepsThePictureInTheMiddle) {
    QImage picture(3, 2, QImage::Format_ARGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            picture.setPixel(x, y, qRgba(x * 100, y * 100, 0, 255));
    const QImage padded = MirrorPadded(picture, 2, 5);  // 5 rows asked, the picture has 2
    ASSERT_EQ(padded.size(), QSize(3 + 4, 2 + 4));
    const int sourceColumn[] = {1, 0, 0, 1, 2, 2, 1};
    const int sourceRow[] = {1, 0, 0, 1, 1, 0};
    for (int y = 0; y < padded.height(); ++y)
        for (int x = 0; x < padded.width(); ++x)
            EXPECT_EQ(padded.pixel(x, y), picture.pixel(sourceColumn[x], sourceRow[y])) << x << "," << y;
}

std::unique_ptr<CText> Text(const char* text, ElementRect rect, int rotation = 0) {
    auto t = std::make_unique<CText>(QPoint(rect.left, rect.top), QPoint(rect.right, rect.bottom));
    t->m_text = text;
    t->m_font.faceName = "DejaVu Sans";
    t->m_rotation = rotation;
    return t;
}

std::unique_ptr<CBtImage> Picture(QSize pixels, ElementRect rect, int side = 1) {
    auto p = std::make_unique<CBtImage>();
    p->m_picture = QImage(pixels, QImage::Format_ARGB32);
    p->m_picture.fill(Qt::gray);
    p->m_rect = rect;
    p->m_side = side;
    return p;
}

// A 3.5 x 2 inch two-sided card; 4 hundredths of an inch is about 1 mm.
TEST(PrintShopPreflight, NamesTextsNearTheTrimAndCoarsePicturesOfTheChosenSides) {
    EnsureGuiApplication();
    CQuillonDoc doc;
    doc.SetSideCount(2);
    doc.AddElement(Text("Near the left edge", {kO + 4, kO + 80, kO + 200, kO + 110}));
    doc.AddElement(Text("Well inside", {kO + 40, kO + 40, kO + 300, kO + 70}));
    // Far from every edge while upright; turned a quarter it reaches past the top and bottom.
    doc.AddElement(Text("A long line of text that runs across", {kO + 20, kO + 90, kO + 330, kO + 110}, 90));
    doc.AddElement(Picture({100, 100}, {kO + 100, kO + 50, kO + 200, kO + 150}));  // 100 DPI
    doc.AddElement(Picture({300, 150}, {kO + 200, kO + 20, kO + 300, kO + 70}));   // exactly 300 DPI
    QImage background(700, 400, QImage::Format_ARGB32);
    background.fill(Qt::white);
    doc.AddElement(std::make_unique<CBkgImage>(background, 350, 200, 2));  // 200 DPI
    doc.AddElement(Picture({10, 10}, {kO + 100, kO + 50, kO + 200, kO + 150}, 2));  // back side

    const std::vector<PreflightFinding> front = RunPreflight(doc, 1, DisplayUnit::Inch);
    ASSERT_EQ(front.size(), 3u);
    EXPECT_EQ(front[0].name, "\"Near the left edge\"");
    EXPECT_NEAR(front[0].value, 1.0, 0.6);
    EXPECT_EQ(front[1].name, "\"A long line of text that ru...\"");
    EXPECT_LT(front[1].value, 0);
    EXPECT_EQ(front[2].kind, PreflightFinding::LowResolution);
    EXPECT_DOUBLE_EQ(front[2].value, 100);
    EXPECT_EQ(PreflightLine(front[2]),
              "Front: the picture at 1.00, 0.50 inch is placed at 100 DPI; pictures print sharply from 300 DPI.");
    EXPECT_TRUE(PreflightLine(front[1]).startsWith("Front: the text \"A long line of text that ru...\" crosses the trim"));

    const QStringList both = PreflightLines(RunPreflight(doc, 0, DisplayUnit::Centimetre));
    ASSERT_EQ(both.size(), 5);
    EXPECT_EQ(both[3], "Back: the background picture is placed at 200 DPI; pictures print sharply from 300 DPI.");
    EXPECT_EQ(both[4], "Back: the picture at 2.54, 1.27 cm is placed at 10 DPI; pictures print sharply from 300 DPI.");
}

// The checks beyond texts and resolution: a logo inside the safe margin, a band that stops at the
// edge (continued 3 mm into the bleed), one that already reaches past the bleed (nothing to say),
// a hairline, and a font the system does not have.
TEST(PrintShopPreflight, NamesMarginsEdgeArtworkHairlinesAndMissingFonts) {
    EnsureGuiApplication();
    CQuillonDoc doc;
    doc.SetCardSize(350, 200);
    doc.AddElement(Picture({600, 600}, {kO + 300, kO + 100, kO + 346, kO + 146}));  // 1 mm from the right
    auto band = std::make_unique<CRectangle>(QPoint(kO, kO + 150), QPoint(kO + 100, kO + 200));
    band->m_fillPattern = 1;
    doc.AddElement(std::move(band));
    auto through = std::make_unique<CRectangle>(QPoint(kO + 150, kO - 20), QPoint(kO + 200, kO + 40));
    through->m_fillPattern = 1;
    doc.AddElement(std::move(through));
    auto line = std::make_unique<CLine>(QPoint(kO + 100, kO + 100), QPoint(kO + 200, kO + 101));
    line->m_lineWidth = 0;
    doc.AddElement(std::move(line));
    auto text = Text("Odd face", {kO + 100, kO + 60, kO + 250, kO + 90});
    text->m_font.faceName = "No Such Face Anywhere";
    doc.AddElement(std::move(text));

    const std::vector<PreflightFinding> found = RunPreflight(doc, 1, DisplayUnit::Inch, 3.0);
    ASSERT_EQ(found.size(), 4u) << PreflightLines(found).join('\n').toStdString();
    EXPECT_EQ(found[0].kind, PreflightFinding::NearTrim);
    EXPECT_NEAR(found[0].value, 1.0, 0.05);
    EXPECT_EQ(PreflightLine(found[0]), "Front: the picture at 3.00, 1.00 inch is 1.0 mm from the trim; keep it 3 mm "
                                       "inside or let it run into the bleed.");
    EXPECT_EQ(PreflightLine(found[1]),
              "Front: the shape at 0.00, 1.50 inch stops at the card's edge; it is mirrored 3.0 mm into the bleed.");
    EXPECT_EQ(PreflightLine(found[2]), "Front: the line at 1.00, 1.00 inch is a hairline; it prints 0.25 pt wide.");
    EXPECT_EQ(found[3].kind, PreflightFinding::MissingFont);
    EXPECT_EQ(found[3].name, "No Such Face Anywhere");
    EXPECT_FALSE(found[3].detail.isEmpty());
    EXPECT_EQ(PreflightLine(found[3]), "Front: the font No Such Face Anywhere is not installed; " + found[3].detail +
                                           " prints in its place.");
}

// Page 1 (front): a green card with a red rectangle that reaches 0.3 inch past the left edge.
// Page 2 (back): a background picture, red on its left half and blue on its right.
// At 100 DPI with a 5 mm bleed and crop marks, the bleed starts 27.6 pixels and the trim 47.2
// pixels from the page's edge.
TEST(PrintShopPage, BackgroundsCoverTheBleedAndElementsRunIntoItUpToItsOuterEdge) {
    EnsureGuiApplication();
    CQuillonDoc doc;
    doc.SetCardSize(350, 200);
    doc.SetSideCount(2);
    doc.SetBackgroundColor(1, 0xFF00FF00);
    auto rectangle = std::make_unique<CRectangle>(QPoint(kO - 30, kO + 50), QPoint(kO + 50, kO + 150));
    rectangle->m_fillPattern = 1;
    rectangle->m_fillColor = 0xFFFF0000;
    rectangle->m_lineWidth = 0;
    doc.AddElement(std::move(rectangle));
    QImage halves(350, 200, QImage::Format_ARGB32);
    halves.fill(Qt::blue);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 175; ++x)
            halves.setPixel(x, y, qRgb(255, 0, 0));
    doc.AddElement(std::make_unique<CBkgImage>(halves, 350, 200, 2));

    QTemporaryDir dir;
    PrintShopRequest request;
    request.outputPath = dir.filePath("card.pdf");
    request.bleedMm = 5;
    request.cropMarks = true;
    const PrintShopResult result = ExportPrintShopPdf(doc, request, "Card", DisplayUnit::Inch);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_EQ(result.message, "PDF file has been successfully created at:\n" + request.outputPath);

    const QImage front = test::RasterisePdfPage(request.outputPath, 1, 100);
    const QImage back = test::RasterisePdfPage(request.outputPath, 2, 100);
    ASSERT_NEAR(front.width(), 350 + 94.5, 1);
    ASSERT_NEAR(front.height(), 200 + 94.5, 1);
    // Colours are printed in CMYK, so each probe is compared with a point of the card that shows
    // the same artwork (or with the paper).
    struct Probe {
        const char* where;
        const QImage& page;
        QPoint at;
        QPoint sameAs;  // (-1, -1): the paper
    };
    const QPoint paper(-1, -1), red(60, 147), green(200, 147), left(60, 100), right(380, 100);
    const Probe probes[] = {
        {"the rectangle in the left bleed", front, {37, 147}, red},
        {"the rectangle cut at the bleed's edge", front, {22, 147}, paper},
        {"the colour in the top bleed", front, {200, 37}, green},
        {"the colour in the bottom right bleed", front, {405, 257}, green},
        {"the picture mirrored into the left bleed", back, {37, 147}, left},
        {"the picture mirrored into the right bleed", back, {407, 147}, right},
        {"the picture mirrored into the top bleed", back, {100, 37}, left},
        {"nothing beyond the bleed", back, {407, 20}, paper},
    };
    EXPECT_FALSE(test::NearColour(front.pixel(red), front.pixel(green), 40));
    EXPECT_FALSE(test::NearColour(back.pixel(left), back.pixel(right), 40));
    for (const Probe& p : probes) {
        const QRgb expected = p.sameAs == paper ? qRgb(255, 255, 255) : p.page.pixel(p.sameAs);
        EXPECT_TRUE(test::NearColour(p.page.pixel(p.at), expected, 8))
            << p.where << ": " << std::hex << p.page.pixel(p.at) << " against " << expected;
    }
}

// At 600 DPI a 2.54 mm bleed is 60 pixels. A blue band touches the left and right edges, a
// striped picture the bottom edge and a circle the top edge: each runs on through the bleed as
// its mirror image at the trim, and nothing lies beyond the bleed's outer edge.
TEST(PrintShopPage, ArtworkTouchingTheEdgeContinuesMirroredToTheBleedsOuterEdge) {
    EnsureGuiApplication();
    CQuillonDoc doc;
    doc.SetCardSize(350, 200);
    auto band = std::make_unique<CRectangle>(QPoint(kO, kO + 20), QPoint(kO + 350, kO + 60));
    band->m_fillPattern = 1;
    band->m_fillColor = 0xFF1F3A68;
    band->m_lineWidth = 0;
    doc.AddElement(std::move(band));
    auto circle = std::make_unique<CCircle>(QPoint(kO + 250, kO), QPoint(kO + 300, kO + 50));
    circle->m_fillPattern = 1;
    circle->m_fillColor = 0xFFD9604C;
    circle->m_lineWidth = 0;
    doc.AddElement(std::move(circle));
    QImage stripes(100, 50, QImage::Format_ARGB32);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            stripes.setPixel(x, y, (y / 5) % 2 ? qRgb(240, 200, 0) : qRgb(0, 120, 60));
    doc.AddElement(Picture({100, 50}, {kO + 100, kO + 150, kO + 200, kO + 200}));
    static_cast<CBtImage&>(*doc.Elements().back()).m_picture = stripes;

    QTemporaryDir dir;
    PrintShopRequest request;
    request.outputPath = dir.filePath("card.pdf");
    request.bleedMm = 2.54;
    request.cropMarks = true;
    ASSERT_TRUE(ExportPrintShopPdf(doc, request, "Card", DisplayUnit::Inch).ok);
    const QImage page = test::RasterisePdfPage(request.outputPath, 1, 600);
    const double trim = 60 + 7 / 25.4 * 600;  // the bleed, and the crop marks' 7 mm beyond it
    ASSERT_NEAR(page.width(), 2 * trim + 2100, 1);
    const double right = trim + 2100, bottom = trim + 1200;
    // The pixel whose centre lies `d` pixels beyond the edge at `edge` (going the way of `out`),
    // and its mirror image on the card.
    const auto at = [](double edge, double d) { return static_cast<int>(std::floor(edge + d)); };
    const auto mirrored = [&](QPoint bleedPixel, QPoint cardPixel, const char* what) {
        EXPECT_TRUE(test::NearColour(page.pixel(bleedPixel), page.pixel(cardPixel), 12))
            << what << " at " << bleedPixel.x() << "," << bleedPixel.y() << ": " << std::hex
            << page.pixel(bleedPixel) << " against " << page.pixel(cardPixel);
    };
    const int bandY = static_cast<int>(trim) + 240, pictureX = static_cast<int>(trim) + 900,
              circleX = static_cast<int>(trim) + 1650;
    for (double d = 2; d < 58; d += 3.7) {
        mirrored({at(trim, -d), bandY}, {at(trim, d), bandY}, "the band in the left bleed");
        mirrored({at(right, d), bandY}, {at(right, -d), bandY}, "the band in the right bleed");
        mirrored({pictureX, at(bottom, d)}, {pictureX, at(bottom, -d)}, "the picture in the bottom bleed");
        mirrored({circleX, at(trim, -d)}, {circleX, at(trim, d)}, "the circle in the top bleed");
    }
    EXPECT_FALSE(test::NearColour(page.pixel(pictureX, at(bottom, 10)), page.pixel(pictureX, at(bottom, 40)), 40))
        << "the stripes, not one colour";
    for (const QPoint beyond : {QPoint(at(trim, -64), bandY), QPoint(pictureX, at(bottom, 64)), QPoint(circleX, at(trim, -64))})
        EXPECT_TRUE(test::NearColour(page.pixel(beyond), qRgb(255, 255, 255), 3)) << beyond.x() << "," << beyond.y();
}


}  // namespace
}  // namespace quillon
