/*
 * Tests the print-shop PDF/X-4 export and the CMYK converter behind it. FillCard builds a
 * one-sided card with text, a filled rectangle, a zero-width line and a half-transparent picture.
 * The first test exports that card with crop marks and reads the file back through libqpdf and the
 * structure probes. It checks the version, output intent, XMP and Info metadata, the absence of
 * device RGB, black drawn as K alone, the registration separation and the thinnest stroke. The
 * second test checks how the converter maps black, white, grey and a blue, and that the profile
 * loader refuses an RGB profile.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "document/QuillonDoc.h"
#include "elements/BasicShapes.h"
#include "elements/LineElements.h"
#include "elements/PictureElements.h"
#include "elements/TextElement.h"
#include "printing/PrintTestApplication.h"
#include "export/PdfStructureProbe.h"
#include "export/printshop/CmykProfile.h"
#include "export/printshop/PrintShopExport.h"

namespace quillon {
namespace {

// Element rectangles are offset by the card's origin in working coordinates.
constexpr int kO = CQuillonDoc::kCardOrigin;

using test::EnsureGuiApplication;

// Builds the element from two corners and puts it on side 1. It returns a reference to the copy
// the document now owns, so later field changes reach the exported card.
template <class Kind>
Kind& Add(CQuillonDoc& doc, ElementRect r) {
    auto element = std::make_unique<Kind>(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
    element->m_side = 1;
    return static_cast<Kind&>(*doc.AddElement(std::move(element)));
}

// Black text, a blue rectangle with a gradient, a hairline, a half-transparent picture.
void FillCard(CQuillonDoc& doc) {
    // 350 x 200 hundredths of an inch, a 3.5 x 2 inch card.
    doc.SetCardSize(350, 200);
    auto& text = Add<CText>(doc, {kO + 40, kO + 40, kO + 300, kO + 80});
    text.m_text = "Black ink only";
    text.m_font.faceName = "DejaVu Sans";
    text.m_textColor = 0xFF000000;
    auto& box = Add<CRectangle>(doc, {kO + 40, kO + 100, kO + 200, kO + 160});
    box.m_fillPattern = 1;
    box.m_fillColor = 0xFF1F3A68;
    // Width 0 makes the line a hairline, which the export must widen to at least 0.25 pt, as
    // checked by the stroke-width test below.
    box.m_lineWidth = 0;
    auto& line = Add<CLine>(doc, {kO + 220, kO + 120, kO + 320, kO + 121});
    line.m_lineType = CLine::kHorizontal;
    line.m_lineWidth = 0;
    line.m_lineColor = 0xFFD9604C;
    auto picture = std::make_unique<CBtImage>();
    picture->m_picture = QImage(40, 40, QImage::Format_ARGB32);
    // Alpha 128 gives the export a transparent object, which PDF/X-4 permits.
    picture->m_picture.fill(QColor(0, 160, 80, 128));
    picture->m_rect = {kO + 220, kO + 130, kO + 260, kO + 170};
    picture->m_side = 1;
    doc.AddElement(std::move(picture));
}

QPDFObjectHandle Get(QPDFObjectHandle h, const char* key) { return h.getKey(key); }

TEST(PdfX4, PrintShopFileNamesTheStandardCarriesACmykIntentAndNoDeviceRgb) {
    EnsureGuiApplication();
    CQuillonDoc doc;
    FillCard(doc);
    QTemporaryDir dir;
    PrintShopRequest request;
    request.outputPath = dir.filePath("card.pdf");
    request.cropMarks = true;
    // The ampersand in the title must appear escaped in the XMP and unescaped in /Info.
    const PrintShopResult result = ExportPrintShopPdf(doc, request, "Card & Co", DisplayUnit::Inch);
    ASSERT_TRUE(result.ok) << result.message.toStdString();

    QPDF pdf;
    pdf.processFile(request.outputPath.toLocal8Bit().constData());
    EXPECT_EQ(pdf.getPDFVersion(), "1.6");
    QPDFObjectHandle root = pdf.getRoot();

    // OutputIntent yields empty strings unless there is exactly one intent; bytes 16 to 19 of an
    // ICC header hold the data colour space.
    EXPECT_EQ(test::OutputIntent(pdf), (std::pair<std::string, std::string>{"/GTS_PDFX", "CMYK"}));
    QPDFObjectHandle profile = Get(Get(root, "/OutputIntents").getArrayItem(0), "/DestOutputProfile");
    EXPECT_EQ(Get(profile.getDict(), "/N").getIntValue(), 4);
    // Bytes 12 to 15 of an ICC header hold the device class, and "prtr" marks an output profile.
    EXPECT_EQ(test::StreamText(profile).substr(12, 4), "prtr") << "an output profile";

    const std::string xmp = test::StreamText(Get(root, "/Metadata"));
    EXPECT_NE(xmp.find("<pdfxid:GTS_PDFXVersion>PDF/X-4</pdfxid:GTS_PDFXVersion>"), std::string::npos) << xmp;
    EXPECT_NE(xmp.find("Card &amp; Co"), std::string::npos);
    QPDFObjectHandle info = pdf.getTrailer().getKey("/Info");
    EXPECT_TRUE(Get(info, "/Trapped").isNameAndEquals("/False"));
    for (const char* key : {"/CreationDate", "/ModDate"})
        EXPECT_EQ(Get(info, key).getUTF8Value().substr(0, 2), "D:") << key;
    EXPECT_EQ(Get(info, "/Title").getUTF8Value(), "Card & Co");
    EXPECT_FALSE(pdf.getTrailer().getKey("/ID").isNull());

    EXPECT_EQ(test::DeviceRgbUses(pdf), std::vector<std::string>{});
    const std::vector<std::string> contents = test::ContentStreams(pdf);
    bool blackInk = false, registration = false;
    for (const std::string& content : contents) {
        const std::vector<std::string> words = test::Words(content);
        for (size_t i = 0; i < words.size(); ++i) {
            // Four operands 0 0 0 1 before scn set a CMYK colour with only the K channel; the i >=
            // 4 guard keeps the look-back in range.
            if (i >= 4 && words[i] == "scn" && words[i - 4] == "0" && words[i - 3] == "0" && words[i - 2] == "0" &&
                words[i - 1] == "1")
                blackInk = true;
            // Selects the registration colour space as the stroking colour space, which the crop
            // marks use.
            if (i >= 1 && words[i] == "CS" && words[i - 1] == "/QuillonAll")
                registration = true;
        }
        // Widths are scaled by the CTM: "0.5 0 0 0.5 0 0 cm 0.5 w ... S" gives 0.5 * sqrt(0.25) =
        // 0.25 pt, just passing.
        for (double width : test::StrokeWidthsPoints(content))
            EXPECT_GE(width, 0.25 - 1e-6) << "a hairline";
    }
    EXPECT_TRUE(blackInk) << "black as K only";
    EXPECT_TRUE(registration) << "crop marks in the registration colour";
    QPDFObjectHandle spaces =
        QPDFPageDocumentHelper(pdf).getAllPages().front().getAttribute("/Resources", false).getKey("/ColorSpace");
    QPDFObjectHandle all = spaces.getKey("/QuillonAll");
    ASSERT_TRUE(all.isArray());
    // A Separation named All puts ink on every plate, as registration marks need.
    EXPECT_TRUE(all.getArrayItem(0).isNameAndEquals("/Separation"));
    EXPECT_TRUE(all.getArrayItem(1).isNameAndEquals("/All"));
}

TEST(PdfX4, ConverterPrintsGreysWithBlackInkAloneAndColoursThroughTheProfile) {
    const auto loaded = ChosenCmykProfile({});
    // The variant holds either the loaded profile or an error message, which is printed on
    // failure.
    ASSERT_TRUE(std::holds_alternative<CmykProfile>(loaded)) << std::get<QString>(loaded).toStdString();
    const CmykConverter converter(std::get<CmykProfile>(loaded));
    ASSERT_TRUE(converter.IsValid());
    const auto black = converter.Convert(qRgb(0, 0, 0));
    // Exact equality: pure black must map to K alone and white to no ink at all.
    EXPECT_EQ(black, (std::array<double, 4>{0, 0, 0, 1}));
    const auto white = converter.Convert(qRgb(255, 255, 255));
    EXPECT_EQ(white, (std::array<double, 4>{0, 0, 0, 0}));
    const auto grey = converter.Convert(qRgb(128, 128, 128));
    // A neutral grey must use no C, M or Y, with its darkness carried by K alone.
    EXPECT_EQ(grey[0] + grey[1] + grey[2], 0);
    EXPECT_GT(grey[3], 0.3);
    EXPECT_LT(grey[3], 0.8);
    // The rectangle fill used in FillCard; a dark blue should come out mostly cyan.
    const auto blue = converter.Convert(qRgb(0x1F, 0x3A, 0x68));
    EXPECT_GT(blue[0], blue[1]) << "more cyan than magenta";
    EXPECT_GT(blue[0], 0.5);
    EXPECT_LT(blue[2], blue[0]);

    // An RGB profile must be refused with a message rather than loaded.
    const auto refused = LoadCmykProfile("/usr/share/color/icc/ghostscript/srgb.icc");
    ASSERT_TRUE(std::holds_alternative<QString>(refused));
    EXPECT_TRUE(std::get<QString>(refused).endsWith("is no CMYK output profile."));
    bool foundDefault = false;
    for (const CmykProfile& p : FindCmykProfiles())
        foundDefault |= p.path == DefaultCmykProfilePath();
    EXPECT_TRUE(foundDefault);
}

}  // namespace
}  // namespace quillon
