// Whole cards: the export renderer, the sample designs and the template preview.
#include "RenderTestSupport.h"
#include "document/DesignFile.h"
#include "document/NewDesign.h"
#include "document/QuillonDoc.h"
#include "elements/BasicShapes.h"
#include "export/CardRenderer.h"
#include <QDir>
#include <gtest/gtest.h>

namespace quillon {
namespace {

using test::Make;
using test::Near;

QString Resource(const QString& relative)
{
    return QDir(qEnvironmentVariable("QUILLON_RESOURCES")).filePath(relative);
}

TEST(CardRenderTest, CardBitmapSizeFormatAndResolution)
{
    CQuillonDoc doc;
    doc.SetCardSize(350, 200);
    const QImage card = RenderSide(doc, 1, 3.0);
    EXPECT_EQ(card.size(), QSize(1050, 600));
    EXPECT_EQ(card.format(), QImage::Format_RGB888);
    EXPECT_NEAR(card.dotsPerMeterX() * 0.0254, 300, 0.5);
    EXPECT_NEAR(card.dotsPerMeterY() * 0.0254, 300, 0.5);
    EXPECT_EQ(CardPixelSize(333, 211, 1.5), QSize(499, 316));
}

TEST(CardRenderTest, UnusableCardSizesGiveNoBitmap)
{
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
        auto shape = Make<CRectangle>(10 + side * 100, 10, 50, 50);
        shape->m_side = side;
        shape->m_fillColor = 0xFFFF0000;
        doc.AddElement(std::move(shape));
    }
    const QImage back = RenderSide(doc, 2, 1.0).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(Near(back.pixel(5, 5), 0xFF00FFFF));
    EXPECT_TRUE(Near(back.pixel(235, 35), 0xFFFF0000));
    EXPECT_TRUE(Near(back.pixel(135, 35), 0xFF00FFFF)) << "the front's rectangle is not drawn";
}

TEST(CardRenderTest, SampleDesignsRenderEverySide)
{
    const QStringList samples = QDir(Resource("Samples")).entryList({"*.qcd"});
    ASSERT_TRUE(samples.contains("Sampler.qcd"));
    for (const QString& name : samples) {
        CQuillonDoc doc;
        const FileResult loaded = LoadDesignFile(Resource("Samples/" + name), doc);
        ASSERT_TRUE(loaded.ok) << name.toStdString() << ": " << loaded.message.toStdString();
        for (int side = 1; side <= doc.SideCount(); ++side) {
            const QImage card = RenderSide(doc, side, 1.0).convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(card.isNull()) << name.toStdString();
            EXPECT_GT(test::InkBounds(card, card.pixel(0, 0)).width(), 100) << name.toStdString() << side;
        }
    }
}

TEST(CardRenderTest, TemplatePreviewDrawsTheMergedTemplate)
{
    const QStringList templates = QDir(Resource("Templates")).entryList({"*.qtp"});
    ASSERT_GE(templates.size(), 3);
    for (const QString& name : templates) {
        const TemplatePreview preview =
            RenderTemplatePreview(Resource("Templates/" + name), QString(), CUserProfile::FromStoredValues({}), DrawPreviewElement);
        ASSERT_FALSE(preview.picture.isNull()) << name.toStdString();
        EXPECT_EQ(preview.picture.size(), preview.cardSize);
        const QRect ink = test::InkBounds(preview.picture.convertToFormat(QImage::Format_RGB32));
        EXPECT_GT(ink.width(), preview.cardSize.width() / 3) << name.toStdString();
    }
}

}  // namespace
}  // namespace quillon
