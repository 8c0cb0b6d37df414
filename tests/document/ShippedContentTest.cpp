// The content installed with the program: templates, backgrounds, clip-art and the manual.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>

#include "document/DesignFile.h"
#include "document/QuillonDoc.h"
#include "elements/TextElement.h"

using namespace quillon;

namespace {
// Every path below starts from this folder, taken from the environment variable QUILLON_RESOURCES.
QString Resources() { return qEnvironmentVariable("QUILLON_RESOURCES"); }
// Margin each template element must keep from every card edge, in the same units as CardWidth and
// CardHeight.
constexpr int kInnerBorder = 15;
}  // namespace

TEST(ShippedContent, TemplatesUseTheProfileAndStayInsideTheInnerBorder) {
    const QFileInfoList files = QDir(Resources() + "/Templates").entryInfoList({"*.qtp"}, QDir::Files);
    // At least 30 templates must be found, so an empty or wrong folder fails at once instead of
    // passing with nothing checked.
    ASSERT_GE(files.size(), 30);
    int vertical = 0, twoSided = 0;
    for (const QFileInfo& file : files) {
        const std::string name = file.fileName().toStdString();
        CQuillonDoc doc;
        ASSERT_TRUE(LoadDesignFile(file.filePath(), doc).ok) << name;
        // Counts cards taller than wide, and below those with two sides, so the set must keep at
        // least five of each.
        vertical += doc.CardWidth() < doc.CardHeight();
        twoSided += doc.SideCount() == 2;
        std::string texts;
        for (const auto& e : doc.Elements()) {
            // Element rectangles are placed relative to kCardOrigin; shifting by its negative
            // gives card coordinates that compare directly with the card width and height.
            const ElementRect r = e->GetRect().Translated(-CQuillonDoc::kCardOrigin, -CQuillonDoc::kCardOrigin);
            // One check covers both the left and the top margin.
            EXPECT_GE(std::min(r.left, r.top), kInnerBorder) << name << " " << e->ClassName();
            EXPECT_LE(r.right, doc.CardWidth() - kInnerBorder) << name << " " << e->ClassName();
            EXPECT_LE(r.bottom, doc.CardHeight() - kInnerBorder) << name << " " << e->ClassName();
            EXPECT_LE(e->m_side, doc.SideCount()) << name;
            // The text of all text elements is joined, so a placeholder may sit in any of them.
            if (e->m_kind == CText::kKind) texts += e->m_text;
        }
        // Each template must carry all five merge fields somewhere in its text; a missing one is
        // reported with the template's file name.
        for (const char* field : {"{{_NAME_}}", "{{_TITLE_}}", "{{_COMPANY_}}", "{{_WORKPHONE_}}", "{{_EMAIL_}}"})
            EXPECT_NE(texts.find(field), std::string::npos) << name << " lacks " << field;
    }
    EXPECT_GE(vertical, 5);
    EXPECT_GE(twoSided, 5);
}

// Each file must be under 400 KiB, decode as a picture and be 1050 by 600 pixels in either
// orientation, which at 300 dpi is 3.5 by 2 inches.
TEST(ShippedContent, BackgroundsAreSmallPicturesAtThreeHundredDpi) {
    const QFileInfoList files = QDir(Resources() + "/Backgrounds").entryInfoList(QDir::Files);
    ASSERT_GE(files.size(), 30);
    for (const QFileInfo& file : files) {
        EXPECT_LT(file.size(), 400 * 1024) << file.fileName().toStdString();
        const QImage image(file.filePath());
        ASSERT_FALSE(image.isNull()) << file.fileName().toStdString();
        EXPECT_TRUE(image.size() == QSize(1050, 600) || image.size() == QSize(600, 1050))
            << file.fileName().toStdString();
        // Qt keeps the resolution in dots per metre; multiplying by 0.0254 gives dots per inch,
        // e.g. 11811 per metre is about 300.0, within the allowed 1.
        EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, 300, 1) << file.fileName().toStdString();
    }
}

TEST(ShippedContent, ClipArtIsSortedIntoThemeFolders) {
    int pictures = 0;
    for (QDirIterator it(Resources() + "/Graphics", {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        // The folder holding each PNG must differ from the Graphics root, so a picture left
        // directly in the root fails.
        EXPECT_NE(QFileInfo(path).dir(), QDir(Resources() + "/Graphics")) << "not in a theme folder: "
                                                                           << path.toStdString();
        EXPECT_TRUE(QImageReader(path).canRead()) << path.toStdString();
        ++pictures;
    }
    EXPECT_GE(pictures, 150);
    EXPECT_TRUE(QFile::exists(Resources() + "/Graphics/README"));
}

TEST(ShippedContent, EveryLinkAndPictureOfTheManualResolves) {
    QFile index(Resources() + "/help/index.html");
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(index.readAll());
    // Captures the double-quoted value of every src or href attribute in the page.
    const QRegularExpression reference(R"#((?:src|href)="([^"]+)")#");
    for (auto it = reference.globalMatch(html); it.hasNext();) {
        const QString target = it.next().captured(1);
        // A target starting with # jumps inside the page and needs an element with that id; any
        // other target must name a file relative to the help folder.
        if (target.startsWith('#'))
            EXPECT_TRUE(html.contains("id=\"" + target.mid(1) + "\"")) << target.toStdString();
        else
            EXPECT_TRUE(QFile::exists(Resources() + "/help/" + target)) << target.toStdString();
    }
}
