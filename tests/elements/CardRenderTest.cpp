// Whole cards: the export renderer, the sample designs and the template preview.
#include "RenderTestSupport.h"
#include "document/DesignFile.h"
#include "document/NewDesign.h"
#include "document/QuillonDoc.h"
#include "elements/BasicShapes.h"
#include "elements/graphics/Graphics.h"
#include "export/CardRenderer.h"
#include <QDir>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>

namespace quillon {
namespace {

using test::Make;
using test::Near;

// Resolves a path inside the directory named by the QUILLON_RESOURCES environment variable, where
// the samples and templates are looked up.
QString Resource(const QString& relative)
{
    return QDir(qEnvironmentVariable("QUILLON_RESOURCES")).filePath(relative);
}

TEST(CardRenderTest, CardBitmapSizeFormatAndResolution)
{
    CQuillonDoc doc;
    doc.SetCardSize(350, 200);
    // Factor 3 on a 350 x 200 card gives 1050 x 600 pixels at 300 dots per inch; dots per metre
    // times 0.0254 gives dots per inch.
    const QImage card = RenderSide(doc, 1, 3.0);
    EXPECT_EQ(card.size(), QSize(1050, 600));
    EXPECT_EQ(card.format(), QImage::Format_RGB888);
    EXPECT_NEAR(card.dotsPerMeterX() * 0.0254, 300, 0.5);
    EXPECT_NEAR(card.dotsPerMeterY() * 0.0254, 300, 0.5);
    // Sizes truncate: 333 * 1.5 = 499.5 gives 499 and 211 * 1.5 = 316.5 gives 316.
    EXPECT_EQ(CardPixelSize(333, 211, 1.5), QSize(499, 316));
}

TEST(CardRenderTest, UnusableCardSizesGiveNoBitmap)
{
    // A zero or negative side, or a product too large to hold, as 2e9 * 6, gives an empty size,
    // and rendering such a card gives a null image.
    EXPECT_TRUE(CardPixelSize(0, 200, 3).isEmpty());
    EXPECT_TRUE(CardPixelSize(350, -5, 3).isEmpty());
    EXPECT_TRUE(CardPixelSize(2000000000, 2000000000, 6).isEmpty());
    CQuillonDoc doc;
    doc.SetCardSize(350, 0);
    EXPECT_TRUE(RenderSide(doc, 1, 3.0).isNull());
}

TEST(CardRenderTest, OnlyTheChosenSideOnItsBackgroundColour)
{
    CQuillonDoc doc;
    doc.SetCardSize(350, 200);
    doc.SetSideCount(2);
    doc.SetBackgroundColor(1, 0xFFFFFF00);
    doc.SetBackgroundColor(2, 0xFF00FFFF);
    for (int side : {1, 2}) {
        // Side 1 gets a red square at x 110 and side 2 one at x 210, both 50 wide, so only side
        // 2's square lies under (235, 35).
        auto shape = Make<CRectangle>(10 + side * 100, 10, 50, 50);
        shape->m_side = side;
        shape->m_fillColor = 0xFFFF0000;
        doc.AddElement(std::move(shape));
    }
    // Converting to RGB32 makes pixel() return opaque colours that Near can compare with the
    // background values.
    const QImage back = RenderSide(doc, 2, 1.0).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(Near(back.pixel(5, 5), 0xFF00FFFF));
    EXPECT_TRUE(Near(back.pixel(235, 35), 0xFFFF0000));
    EXPECT_TRUE(Near(back.pixel(135, 35), 0xFF00FFFF)) << "the front's rectangle is not drawn";
}

TEST(CardRenderTest, SampleDesignsRenderEverySide)
{
    // The list must contain Sampler.qcd, so a wrong or empty resource directory fails instead of
    // passing with nothing checked.
    const QStringList samples = QDir(Resource("Samples")).entryList({"*.qcd"});
    ASSERT_TRUE(samples.contains("Sampler.qcd"));
    for (const QString& name : samples) {
        CQuillonDoc doc;
        const FileResult loaded = LoadDesignFile(Resource("Samples/" + name), doc);
        ASSERT_TRUE(loaded.ok) << name.toStdString() << ": " << loaded.message.toStdString();
        for (int side = 1; side <= doc.SideCount(); ++side) {
            const QImage card = RenderSide(doc, side, 1.0).convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(card.isNull()) << name.toStdString();
            // The drawing, measured against the top-left pixel's colour, must be wider than 100
            // pixels, which a blank side would not be.
            EXPECT_GT(test::InkBounds(card, card.pixel(0, 0)).width(), 100) << name.toStdString() << side;
        }
    }
}

// The largest difference of any channel of any pixel.
int LargestDifference(const QImage& a, const QImage& b)
{
    // Both pictures are taken to the same format and alpha is not compared; b must be at least as
    // large as a, since only a's size is walked.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// A large card is drawn in bands on several threads; the bands meet without a seam. A
// turned picture is sampled from a band's own origin, a level or two apart at most.
TEST(CardRenderTest, ABandedCardIsTheCardDrawnWhole)
{
    CQuillonDoc doc;
    ASSERT_TRUE(LoadDesignFile(Resource("Samples/Sampler.qcd"), doc).ok);
    for (int side = 1; side <= doc.SideCount(); ++side) {
        constexpr double kFactor = 6.0;
        // The reference is drawn in one piece at factor 6: the card is filled with the side's
        // background forced opaque, then each element of that side is drawn through a single
        // painter.
        QImage whole(CardPixelSize(doc.CardWidth(), doc.CardHeight(), kFactor), QImage::Format_RGB32);
        const QRgb background = doc.BackgroundColor(side);
        whole.fill(qRgb(qRed(background), qGreen(background), qBlue(background)));
        {
            // The painter lives in its own block so painting has ended before whole is compared.
            QPainter painter(&whole);
            CGraphics g(painter, kFactor);
            for (const auto& element : doc.Elements())
                if (element->m_side == side) element->DrawPlaced(g, Placement{1, 1, -0.5f, -0.5f, 0, 0, 0, 0});
        }
        const QImage banded = RenderSide(doc, side, kFactor);
        ASSERT_EQ(banded.size(), whole.size());
        // Banding may shift samples slightly, so up to 2 per channel is allowed.
        EXPECT_LE(LargestDifference(banded, whole), 2) << side;
    }
}

TEST(CardRenderTest, TemplatePreviewDrawsTheMergedTemplate)
{
    const QStringList templates = QDir(Resource("Templates")).entryList({"*.qtp"});
    ASSERT_GE(templates.size(), 3);
    for (const QString& name : templates) {
        // Each template's picture must match the card size the preview reports and must carry ink
        // across more than a third of its width.
        const TemplatePreview preview =
            RenderTemplatePreview(Resource("Templates/" + name), QString(), CUserProfile::Examples(), DrawPreviewElement);
        ASSERT_FALSE(preview.picture.isNull()) << name.toStdString();
        EXPECT_EQ(preview.picture.size(), preview.cardSize);
        const QRect ink = test::InkBounds(preview.picture.convertToFormat(QImage::Format_RGB32));
        EXPECT_GT(ink.width(), preview.cardSize.width() / 3) << name.toStdString();
    }
}

}  // namespace
}  // namespace quillon
