/*
 * Drives the picture edit panel through its effect requests, using a scripted dialog and a fake
 * undo recorder, and checks that previews, OK and Cancel leave the right pixels, backup and
 * history. The fixture adds a three-by-one picture to the document, selects it and keeps a copy of
 * its opening pixels. OnEffectClicked runs the dialog, whose preview callback applies each value;
 * on OK the requests record one undo step. Further tests cover the panel's group captions and
 * labels, the edge dialog set-ups and where effect dialogs are placed on the desktop.
 */
#include <gtest/gtest.h>

#include "elements/BasicShapes.h"
#include "elements/PictureElements.h"
#include "properties/EffectDialogSettings.h"
#include "properties/PictureRequests.h"
#include "properties/PropImgEdit.h"
#include "properties/PropertyTestSupport.h"

namespace quillon {
namespace {

// A dialog that previews each of the given values, then closes with the last one or cancels.
class ScriptedDialog final : public IEffectDialogRunner {
public:
    // Values passed to the preview callback in order; the last one is also the result on OK.
    std::vector<EffectParams> moves;
    bool ok = true;
    // The parameters the panel opened the dialog with, kept so that a test can check the starting
    // values.
    EffectParams opened;
    std::optional<EffectParams> Run(int, const EffectParams& start,
                                    const std::function<void(const EffectParams&)>& preview) override {
        opened = start;
        for (const EffectParams& p : moves)
            preview(p);
        // An empty script counts as Cancel even when ok is set.
        if (!ok || moves.empty())
            return std::nullopt;
        return moves.back();
    }
};

struct PictureFixture : ::testing::Test {
    PictureFixture() {
        QImage image(3, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgb(100, 100, 100));
        image.setPixel(1, 0, qRgb(10, 200, 30));
        image.setPixel(2, 0, qRgb(250, 0, 128));
        auto element = std::make_unique<CBtImage>(QPoint(50, 50), image, 1000, 1000, false);
        picture = static_cast<CBtImage*>(doc.AddElement(std::move(element)));
        doc.Selection().push_back(picture);
        // A deep copy, so later edits to m_picture leave this reference unchanged.
        original = picture->m_picture.copy();
    }
    EffectParams Brightness(int v) {
        EffectParams p;
        p.value1 = v;
        return p;
    }

    CQuillonDoc doc;
    CBtImage* picture = nullptr;
    QImage original;
    test::FakeUndo undo;
    CPictureEffects effects;
    // Declared after doc, undo and effects, so those members are already built when the requests
    // object takes them.
    CPictureRequests requests{doc, undo, effects};
    CPropImgEdit panel;
    ScriptedDialog dialog;
};

TEST_F(PictureFixture, PreviewsStartFromTheOpeningPictureAndOkLeavesOneUndoStep) {
    dialog.moves = {Brightness(100), Brightness(-50)};
    panel.OnEffectClicked(kEffectBrightness, requests, dialog);

    // The expected picture gets Brightness(-50) once, applied to the original. A match shows that
    // the +100 preview did not pile up under the final value.
    CBtImage expected(QPoint(50, 50), original, 1000, 1000, false);
    ASSERT_EQ(effects.Apply(expected, kEffectBrightness, Brightness(-50)), EffectStatus::Applied);
    EXPECT_EQ(picture->m_picture, expected.m_picture);
    EXPECT_EQ(undo.steps, std::vector<bool>{true});  // one step, with copied pixels
    EXPECT_EQ(picture->m_hasBackup, 0);
    EXPECT_TRUE(picture->m_backup.isNull());
}

TEST_F(PictureFixture, CancelLeavesThePictureAndHistoryUntouched) {
    dialog.moves = {Brightness(100)};
    dialog.ok = false;
    panel.OnEffectClicked(kEffectBrightness, requests, dialog);
    // Cancel brings back the opening pixels even though a +100 preview was shown.
    EXPECT_EQ(picture->m_picture, original);
    EXPECT_TRUE(undo.steps.empty());
    EXPECT_EQ(picture->m_hasBackup, 0);
}

TEST_F(PictureFixture, TurnsSwapPixelSizeAndKeepTheRectangle) {
    const ElementRect rect = picture->GetRect();
    panel.OnEffectClicked(kEffectRotateRight, requests, dialog);
    // Turning 3 by 1 pixels right gives 1 by 3, while the element rectangle stays as it was.
    EXPECT_EQ(picture->m_pixelWidth, 1);
    EXPECT_EQ(picture->m_pixelHeight, 3);
    EXPECT_EQ(picture->GetRect(), rect);
    EXPECT_EQ(undo.steps.size(), 1u);
}

TEST_F(PictureFixture, EdgeDialogOpensWithAllEdgesAndTheSideColour) {
    panel.SetDefaultBackColour(0x00123456);
    panel.OnEffectClicked(kEffectTornEdges, requests, dialog);
    // The edge dialog starts at value 15, with all four edge flags set and the panel's default
    // back colour.
    EXPECT_EQ(dialog.opened.value1, 15);
    EXPECT_EQ(dialog.opened.backColour, 0x00123456u);
    EXPECT_EQ(dialog.opened.left + dialog.opened.top + dialog.opened.right + dialog.opened.bottom, 4);
    EXPECT_EQ(EdgeDialogFor(kEffectTornEdges).heading, "Torn Edge Setting:");
    EXPECT_FALSE(EdgeDialogFor(kEffectBevelledEdges).edgesAndColourEnabled);
    EXPECT_FALSE(EdgeDialogFor(kEffectFadeEdges).shadowEnabled);
    EXPECT_TRUE(EdgeDialogFor(kEffectWaveEdges).shadowEnabled);
}

TEST_F(PictureFixture, RequestsOnOtherSelectionsApplyNothing) {
    CRectangle* rect = test::AddTo<CRectangle>(doc, {100, 100, 200, 200});
    doc.Selection() = {rect};
    EXPECT_EQ(requests.ApplyEffect(kEffectInvert, {}), EffectStatus::Ignored);
    EXPECT_TRUE(doc.IsModified());
    doc.Selection().clear();
    doc.SetModified(false);
    // With nothing selected, neither Backup nor ApplyEffect touches the picture, the modified flag
    // or the history.
    requests.Backup(1);
    EXPECT_EQ(requests.ApplyEffect(kEffectInvert, {}), EffectStatus::Ignored);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(picture->m_picture, original);
    EXPECT_TRUE(undo.steps.empty());
}

TEST(PictureEditPanel, GroupsListTheirLabels) {
    CPropImgEdit panel;
    EXPECT_EQ(panel.Caption(), "Edge Effects");
    EXPECT_EQ(panel.Labels().front().code, kEffectFadeEdges);
    panel.OnGroupChosen(CPropImgEdit::Group::ColorAdjustment);
    EXPECT_EQ(panel.Caption(), "Adjust Colors");
    const auto labels = panel.Labels();
    ASSERT_EQ(labels.size(), 6u);
    // In Qt labels "&&" shows as a single ampersand.
    EXPECT_STREQ(labels[5].text, " Make Black && White");
    EXPECT_EQ(labels[1].rect, QRect(20, 157, 150, 22));
    EXPECT_EQ(SliderDialogFor(kEffectColourBalance).count, 3);
    EXPECT_EQ(DialogStartParams(kEffectBlackAndWhite, 0).value1, 100);
}

TEST(PictureEditPanel, DialogsKeepRoomOnTheDesktop) {
    const QRect desktop(0, 0, 1000, 800);
    // A point well inside the desktop only moves 20 down.
    EXPECT_EQ(EffectDialogPosition(QPoint(100, 100), desktop), QPoint(100, 120));
    // Near the bottom-right corner the position is pulled back to 700, 500, which leaves 300 of
    // desktop across and 300 down.
    EXPECT_EQ(EffectDialogPosition(QPoint(950, 790), desktop), QPoint(700, 500));
}

}  // namespace
}  // namespace quillon
