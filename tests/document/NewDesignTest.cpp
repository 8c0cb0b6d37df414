/*
 * Tests NewDesignFromChoice, MergeProfile and RenderTemplatePreview against a fixture. The fixture
 * writes a settings file, a 4 x 4 blue PNG and a four-element template into a temporary directory.
 * A NewDesignChoice names the template, background, card size in inches, sides and whether to
 * start blank. Template elements are scaled to the chosen card about the card corner at 50,50, and
 * merge fields in text elements are filled from the profile.
 */
#include "document/NewDesign.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/SettingsStore.h"
#include "app/UserProfile.h"
#include "document/QuillonDoc.h"
#include "elements/BasicShapes.h"
#include "elements/LineElements.h"
#include "elements/PictureElements.h"
#include "elements/TextElement.h"
#include "wizard/NewDesignChoice.h"

using namespace quillon;

namespace {

class NewDesign : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_settings = std::make_unique<CSettingsStore>(m_dir.filePath("settings.conf"));
        m_templatePath = m_dir.filePath("card.qtp");
        m_backgroundPath = m_dir.filePath("back.png");
        QImage background(4, 4, QImage::Format_ARGB32);
        background.fill(0xFF0000FF);
        ASSERT_TRUE(background.save(m_backgroundPath));

        // A 3.5 x 2 inch template with a full-card rectangle, a box, a text with a
        // merge field and a freeform line.
        CQuillonDoc tmpl;
        // A shadow of length 17 set in the template, so a new design taking its shadow from the
        // settings shows the template's was not used.
        tmpl.SetShadow(0xFF010203, 17);
        tmpl.AddElement(std::make_unique<CRectangle>(QPoint(50, 50), QPoint(400, 250)));
        tmpl.AddElement(std::make_unique<CRectangle>(QPoint(100, 100), QPoint(200, 150)));
        auto text = std::make_unique<CText>(QPoint(60, 60), QPoint(160, 90));
        text->m_text = std::string("Hello ") + ProfileFieldInfoOf(ProfileField::Name).token;
        tmpl.AddElement(std::move(text));
        auto curve = std::make_unique<CFreehandLine>(QPoint(50, 50), QPoint(50, 50));
        curve->AddPoint(QPointF(50, 50));
        curve->AddPoint(QPointF(120, 70));
        curve->RecomputeBounds();
        tmpl.AddElement(std::move(curve));
        ASSERT_TRUE(SaveTemplateFile(m_templatePath, tmpl).ok);
    }

    CUserProfile Profile() const {
        ProfileValues values;
        // Only the name field is set; the merge token in the template text is replaced by it.
        values[static_cast<std::size_t>(ProfileField::Name)] = "Ada";
        return CUserProfile(values);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CSettingsStore> m_settings;
    QString m_templatePath;
    QString m_backgroundPath;
};

TEST_F(NewDesign, TemplateIsScaledToTheChosenCardAboutItsCorner) {
    CQuillonDoc doc(Profile());
    NewDesignChoice choice;
    choice.templatePath = m_templatePath;
    choice.widthInches = 2.0f;
    choice.heightInches = 3.5f;
    choice.templateWidth = 350;
    choice.templateHeight = 200;
    ASSERT_TRUE(NewDesignFromChoice(doc, choice, *m_settings).ok);

    EXPECT_EQ(doc.CardWidth(), 200);
    EXPECT_EQ(doc.CardHeight(), 350);
    EXPECT_EQ(doc.ExactCardWidth(), 200000);
    EXPECT_EQ(doc.ExactCardHeight(), 350000);
    ASSERT_EQ(doc.Elements().size(), 4u);
    // The full-card rectangle, 0,0,350,200 relative to the corner, scales to 0,0,200,350, plus 50
    // gives 50,50,250,400.
    EXPECT_EQ(doc.Elements()[0]->GetRect(), (ElementRect{50, 50, 250, 400}));
    // x by 200/350 and y by 350/200, truncated: 50 * 0.571 = 28, 50 * 1.75 = 87.5.
    EXPECT_EQ(doc.Elements()[1]->GetRect(), (ElementRect{78, 137, 135, 225}));
    EXPECT_EQ(doc.Elements()[2]->m_text, "Hello Ada");
    const auto& curve = static_cast<const CFreehandLine&>(*doc.Elements()[3]);
    EXPECT_NEAR(curve.m_points[1].x(), 50 + 70 * 200.0 / 350, 1e-3) << "curves scale with their rectangle";
    EXPECT_NEAR(curve.m_points[1].y(), 50 + 20 * 1.75, 1e-3);

    // Shadow defaults come from the settings, not the template's color and length 17.
    EXPECT_EQ(doc.ShadowColor(), m_settings->ReadShadowColor()) << "shadow defaults come from the settings";
    EXPECT_EQ(doc.ShadowLength(), m_settings->ReadShadowLength());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.CurrentTool(), 100);
}

TEST_F(NewDesign, MergeFieldsAreFilledInTextElementsOnly) {
    const CQuillonDoc doc(Profile());
    const std::string typed = std::string("Hello ") + ProfileFieldInfoOf(ProfileField::Name).token;
    CText text(QPoint(60, 60), QPoint(160, 90));
    CRectangle box(QPoint(100, 100), QPoint(200, 150));
    text.m_text = box.m_text = typed;
    doc.MergeProfile(text);
    doc.MergeProfile(box);
    EXPECT_EQ(text.m_text, "Hello Ada");
    EXPECT_EQ(box.m_text, typed);
}

TEST_F(NewDesign, BackgroundGoesToTheHeadAndSidesFollowTheChoice) {
    CQuillonDoc doc(Profile());
    NewDesignChoice choice;
    choice.templatePath = m_templatePath;
    choice.backgroundPath = m_backgroundPath;
    choice.widthInches = 3.0f;
    choice.twoSided = true;
    ASSERT_TRUE(NewDesignFromChoice(doc, choice, *m_settings).ok);
    // The background picture plus the template's four elements.
    ASSERT_EQ(doc.Elements().size(), 5u);
    const auto* background = dynamic_cast<const CBkgImage*>(doc.Elements()[0].get());
    ASSERT_TRUE(background);
    EXPECT_EQ(background->GetRect(), (ElementRect{0, 0, 300, 200}));
    EXPECT_EQ(background->m_side, 1);
    EXPECT_EQ(background->m_picture.size(), QSize(4, 4));
    EXPECT_EQ(doc.SideCount(), 2);
    // The width of 3 inches scales the template's 350 by 300/350, so 50+350 becomes 50+300; the
    // height in this case stays 200.
    EXPECT_EQ(doc.Elements()[1]->GetRect(), (ElementRect{50, 50, 350, 250})) << "template size read from the file";
}

TEST_F(NewDesign, BlankIgnoresTemplateAndBackground) {
    CQuillonDoc doc(Profile());
    NewDesignChoice choice;
    choice.templatePath = m_templatePath;
    choice.backgroundPath = m_backgroundPath;
    choice.blank = true;
    // 3.33 inches becomes 333 hundredths and 333000 exact; a blank design is not marked modified.
    choice.widthInches = 3.33f;
    ASSERT_TRUE(NewDesignFromChoice(doc, choice, *m_settings).ok);
    EXPECT_TRUE(doc.Elements().empty());
    EXPECT_EQ(doc.CardWidth(), 333);
    EXPECT_EQ(doc.ExactCardWidth(), 333000);
    EXPECT_FALSE(doc.IsModified());
}

// A missing template fails with the path in the message, and the card keeps its default 350.
TEST_F(NewDesign, UnreadableTemplateIsReportedAndLeavesTheDocument) {
    CQuillonDoc doc;
    NewDesignChoice choice;
    choice.templatePath = m_dir.filePath("gone.qtp");
    const FileResult result = NewDesignFromChoice(doc, choice, *m_settings);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, choice.templatePath + " was not found.");
    EXPECT_EQ(doc.CardWidth(), 350);
}

TEST_F(NewDesign, PreviewDrawsTheFrontOfTheTemplateFromTheCardCorner) {
    std::vector<ElementRect> painted;
    std::vector<std::string> texts;
    const TemplatePreview preview =
        RenderTemplatePreview(m_templatePath, QString(), Profile(), [&](QImage& picture, CElement& element) {
            EXPECT_EQ(picture.size(), QSize(350, 200));
            painted.push_back(element.GetRect());
            texts.push_back(element.m_text);
        });
    EXPECT_EQ(preview.cardSize, QSize(350, 200));
    EXPECT_EQ(preview.picture.pixel(10, 10), 0xFFFFFFFFu);
    ASSERT_EQ(painted.size(), 4u);
    EXPECT_EQ(painted[0], (ElementRect{0, 0, 350, 200}));
    EXPECT_EQ(texts[2], "Hello Ada");

    // With no template, the preview uses a new design's card size and draws the background picture
    // over it.
    const TemplatePreview withBackground = RenderTemplatePreview(QString(), m_backgroundPath, Profile());
    EXPECT_EQ(withBackground.picture.size(), QSize(350, 200)) << "a new design's card";
    EXPECT_EQ(withBackground.picture.pixel(100, 100), 0xFF0000FFu);
}

}  // namespace
