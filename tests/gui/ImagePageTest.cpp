/*
 * Tests the Image property page and its picture effects through the whole program, then tests the
 * picture dialog, preview box and preview loader on their own. Each ImagePageTest fixture starts
 * the program in a sandbox, makes a new design with the wizard's defaults, saves a 30 x 20 test
 * picture and inserts it with Insert Picture, keeping a copy of its pixels in `original`. Tests
 * then click the page's radio buttons and effect labels, answer the slider and edge dialogs from a
 * ModalAnswerer handler, and compare pixels and undo-step counts before and after. After undo,
 * tests reach the picture through Picture(), because undo replaces the elements that `picture`
 * pointed at.
 */
#include "app/SettingsStore.h"
#include "document/QuillonDoc.h"
#include "elements/BasicShapes.h"
#include "elements/PictureElements.h"
#include "gui/ChildFrame.h"
#include "gui/CommandIds.h"
#include "gui/GuiTestSupport.h"
#include "gui/MainFrame.h"
#include "gui/QuillonApp.h"
#include "gui/QuillonView.h"
#include "gui/effects/BmpDialog.h"
#include "gui/properties/Label.h"
#include "gui/effects/EdgeEffectsDlg.h"
#include "gui/effects/EditorPictureRequests.h"
#include "gui/effects/EffectSliderRow.h"
#include "gui/effects/PicturePreviewBox.h"
#include "gui/effects/PicturePreviewLoader.h"
#include "gui/effects/PropImgEditWidget.h"
#include "gui/effects/SliderOneDlg.h"
#include "gui/properties/PropertySheetWidget.h"
#include "view/DesignEditor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>

using namespace quillon;
using namespace quillon::test;

namespace {

// A colourful opaque picture: no pixel is grey.
QImage TestPicture(int width, int height) {
    // Every pixel gets full alpha from qRgb, so the picture is opaque. Pixel (x, y) is red 40 +
    // 5x, green 200 - 4y and blue 90, so pixel (0, 0) is (40, 200, 90). In a 30 x 20 picture green
    // stays between 124 and 200, so it never equals the blue and no pixel is grey.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(40 + 5 * x, 200 - 4 * y, 90));
    return image;
}

// Keeps processing events while it polls, so asynchronous loads and queued signals can finish.
// Gives up after five seconds and returns false.
bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }

// Counts filled undo slots from slot 0 up to the first empty one. The count stops at kDepth. Tests
// compare it before and after an action to see whether the action added a step.
int UndoSteps(const CDesignEditor& editor) {
    int steps = 0;
    while (steps < int(CUndoHistory::kDepth) && editor.History().UndoSlot(steps)) ++steps;
    return steps;
}

// Members are built in declaration order, so the sandbox's empty folders exist before the settings
// store and the program are made.
struct ImagePageTest : ::testing::Test {
    Sandbox sandbox;
    std::unique_ptr<CSettingsStore> store = std::make_unique<CSettingsStore>();
    std::unique_ptr<CQuillonApp> app = std::make_unique<CQuillonApp>(*store);
    CChildFrame* design = nullptr;
    // The element made by InsertPicture. Undo or redo replaces it, so after either one Picture()
    // must be used instead.
    CBtImage* picture = nullptr;
    // A detached copy of the inserted pixels. Effects that change the element's picture in place
    // leave it as it was.
    QImage original;

    // The main window is shown at a fixed size before the design is made. A failed ASSERT here
    // stops the test before its body runs.
    void SetUp() override {
        frame().resize(1000, 700);
        frame().show();
        {
            design = NewDesignWithDefaults(*app);
        }
        ASSERT_NE(design, nullptr);
        const QString path = sandbox.DataPath("logo.png");
        ASSERT_TRUE(TestPicture(30, 20).save(path));
        InsertPicture(path);
    }
    // Closes without the save question, so the modified design never leaves a modal window open at
    // the end of the test.
    void TearDown() override {
        CloseWithoutSaving(app);
    }
    CMainFrame& frame() { return app->MainFrame(); }
    CDesignEditor& editor() { return design->Editor(); }

    // Insert Picture, choosing the file in the picture dialog.
    void InsertPicture(const QString& path) {
        // The answerer must outlive RunCommand, because the picture dialog opens inside it. Only
        // the picture dialog is answered with the path; this handler leaves any other modal window
        // alone.
        ModalAnswerer answerer([path](QWidget* modal) {
            if (auto* dialog = qobject_cast<CBmpDialog*>(modal)) ChooseInFileDialog(*dialog, path);
        });
        frame().RunCommand(cmd::kInsertPicture);
        // Insertion selects the new element, so the selection must hold exactly that one picture.
        const auto& selection = design->Document().Selection();
        ASSERT_EQ(selection.size(), 1u);
        picture = dynamic_cast<CBtImage*>(selection.front());
        ASSERT_NE(picture, nullptr);
        original = picture->m_picture.copy();
    }
    // The picture after undo or redo replaced the elements with copies.
    CBtImage* Picture() {
        // Returns the first picture among the document's elements, or null when there is none.
        for (const auto& e : design->Document().Elements())
            if (auto* p = dynamic_cast<CBtImage*>(e.get())) return p;
        return nullptr;
    }
    CPropImgEditWidget* Page() {
        // Null when the property sheet shows no Image page, for example after undo has cleared the
        // selection.
        return qobject_cast<CPropImgEditWidget*>(frame().PropertySheet().PageWidget(PropertyPage::Image));
    }
    // Clicks every radio button on the page whose text matches exactly. When no button matches,
    // nothing happens.
    void ChooseGroup(const QString& text) {
        for (QRadioButton* radio : Page()->findChildren<QRadioButton*>())
            if (radio->text() == text) QTest::mouseClick(radio, Qt::LeftButton);
    }
    // Only the labels of the chosen group are shown, so the label must be visible before the click
    // means anything.
    void ClickEffect(int code) {
        CLabel* label = Page()->EffectLabel(code);
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(label->isVisible());
        QTest::mouseClick(label, Qt::LeftButton);
    }
};

}  // namespace

// The 1400 x 700 picture gets a rectangle 116 wide and 58 high, keeping its 2:1 shape. Its pixels
// keep their full size; only the rectangle is fitted.
TEST_F(ImagePageTest, ALargePictureIsFittedInsideTheCardKeepingItsProportions) {
    const QString path = sandbox.DataPath("wide.png");
    ASSERT_TRUE(TestPicture(1400, 700).save(path));
    InsertPicture(path);
    const ElementRect r = picture->GetRect();
    // A third of a 350-unit card, 2:1, in the first free corner inside the safety border.
    EXPECT_EQ(std::tuple(r.left, r.top, r.right, r.bottom), std::tuple(269, 65, 385, 123));
    EXPECT_EQ(picture->m_picture.size(), QSize(1400, 700));
}

// Each case puts the picture back to 30 x 20 at (60, 60) and tracks it alone. It presses on the
// bottom-right corner (90, 80) and releases at (150, 90), with the modifiers given only on the
// release. The drag is 60 across and 10 down, so with Shift the width wins. The width becomes 90,
// the height 90 * 20 / 30 = 60, and the bottom ends at 120.
TEST_F(ImagePageTest, ShiftOnACornerKeepsThePicturesProportions) {
    frame().RunCommand(cmd::kZoom100);
    QWidget* viewport = design->View().viewport();
    struct Case {
        const char* why;
        Qt::KeyboardModifiers modifiers;
        ElementRect expected;
    };
    // The 30 x 20 picture at (60, 60); its bottom-right corner dragged to (150, 90).
    for (const Case& c : {Case{"free", {}, {60, 60, 150, 90}},
                          Case{"Shift follows the farther direction", Qt::ShiftModifier, {60, 60, 150, 120}}}) {
        picture->SetRect(ElementRect{60, 60, 90, 80});
        design->Editor().TrackOnly(*picture);
        QTest::mousePress(viewport, Qt::LeftButton, {}, ViewPoint(*design, {90, 80}));
        QTest::mouseMove(viewport, ViewPoint(*design, {120, 85}));
        QTest::mouseRelease(viewport, Qt::LeftButton, c.modifiers, ViewPoint(*design, {150, 90}));
        const ElementRect r = picture->GetRect();
        EXPECT_EQ(std::tuple(r.left, r.top, r.right, r.bottom),
                  std::tuple(c.expected.left, c.expected.top, c.expected.right, c.expected.bottom))
            << c.why;
    }
}

// A freshly inserted picture opens the property sheet on its Image page, with the Edge Effects
// group showing. Choosing "Color Adjustment" swaps which effect labels are visible and retitles
// the box.
TEST_F(ImagePageTest, InsertedPictureShowsTheImagePageWithTheEdgeEffects) {
    EXPECT_EQ(picture->m_pixelWidth, 30);
    EXPECT_EQ(picture->m_picture.size(), QSize(30, 20));
    QTabWidget* tabs = frame().PropertySheet().Tabs();
    ASSERT_TRUE(tabs->isVisible());
    EXPECT_EQ(tabs->tabText(0), "Image");
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(tabs->currentWidget(), Page());
    EXPECT_EQ(Page()->EffectsBox()->title(), "Edge Effects");
    EXPECT_TRUE(Page()->EffectLabel(kEffectTornEdges)->isVisible());
    EXPECT_FALSE(Page()->EffectLabel(kEffectGrey)->isVisible());

    ChooseGroup("Color Adjustment");
    EXPECT_EQ(Page()->EffectsBox()->title(), "Adjust Colors");
    EXPECT_TRUE(Page()->EffectLabel(kEffectGrey)->isVisible());
    EXPECT_EQ(Page()->EffectLabel(kEffectBlackAndWhite)->text(), " Make Black & White");
    EXPECT_FALSE(Page()->EffectLabel(kEffectTornEdges)->isVisible());
}

// Clearing the modified flag first means IsModified afterwards reflects only the grey effect. The
// effect must add exactly one undo step, and undoing it must give back the original pixels.
TEST_F(ImagePageTest, GreyChangesThePixelsAndUndoRestoresThem) {
    const int stepsBefore = UndoSteps(editor());
    design->Document().SetModified(false);
    ChooseGroup("Color Adjustment");
    ClickEffect(kEffectGrey);
    const QRgb p = picture->m_picture.pixel(3, 4);
    EXPECT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
    EXPECT_NE(picture->m_picture, original);
    EXPECT_TRUE(design->Document().IsModified());
    EXPECT_EQ(UndoSteps(editor()), stepsBefore + 1);

    frame().RunCommand(cmd::kUndo);
    ASSERT_NE(Picture(), nullptr);
    EXPECT_EQ(Picture()->m_picture, original);

    // Undo clears the selection, and the property window goes back to its tips.
    EXPECT_EQ(frame().PropertySheet().Tabs()->count(), 0);
}

// Each slider move previews from the picture as it was when the dialog opened, not from the
// previous preview. At brightness 100, red 40 at (0, 0) becomes 40 * 255 / 155 = 65. Cancel must
// restore the pixels, leave no backup and add no undo step.
TEST_F(ImagePageTest, SliderDialogPreviewsFromTheOpeningPictureAndCancelRestoresIt) {
    const int stepsBefore = UndoSteps(editor());
    ChooseGroup("Color Adjustment");
    QImage previewed, previewedAgain;
    ModalAnswerer answerer([&](QWidget* modal) {
        auto* dialog = qobject_cast<CSliderOneDlg*>(modal);
        if (!dialog) return;
        EXPECT_EQ(dialog->Row(2), nullptr);
        dialog->Row(1)->Slider()->setValue(100);
        previewed = picture->m_picture.copy();
        dialog->Row(1)->Slider()->setValue(-50);
        previewedAgain = picture->m_picture.copy();
        dialog->reject();
    });
    ClickEffect(kEffectBrightness);
    EXPECT_EQ(answerer.titles, QStringList({"Image  Edit"}));
    EXPECT_EQ(qRed(previewed.pixel(0, 0)), 40 * 255 / 155);  // brightness 100: f = 255 / 155
    EXPECT_LT(qRed(previewedAgain.pixel(0, 0)), qRed(original.pixel(0, 0)));
    EXPECT_EQ(picture->m_picture, original);
    EXPECT_EQ(picture->m_hasBackup, 0);
    EXPECT_EQ(UndoSteps(editor()), stepsBefore);
}

// A red value of -250 scales red at (5, 5) from 40 + 25 = 65 down to 65 * 5 / 255 = 1, and leaves
// green alone. OK adds one undo step, and undo restores the pixels.
TEST_F(ImagePageTest, SliderDialogOkAppliesOnceAndUndoRestoresThePicture) {
    const int stepsBefore = UndoSteps(editor());
    ChooseGroup("Color Adjustment");
    ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<CSliderOneDlg*>(modal)) {
            // Colour balance: red in the middle row, green above, blue below.
            ASSERT_NE(dialog->Row(3), nullptr);
            dialog->Row(1)->Slider()->setValue(-250);
            dialog->accept();
        }
    });
    ClickEffect(kEffectColourBalance);
    EXPECT_EQ(qRed(picture->m_picture.pixel(5, 5)), 1);  // 65 * 5 / 255
    EXPECT_EQ(qGreen(picture->m_picture.pixel(5, 5)), qGreen(original.pixel(5, 5)));
    EXPECT_EQ(UndoSteps(editor()), stepsBefore + 1);
    frame().RunCommand(cmd::kUndo);
    EXPECT_EQ(Picture()->m_picture, original);
}

// The dialog previews as soon as it opens, taking its back colour from the design's background,
// with value 20 and all four edges on. Unticking the left edge previews again and puts that column
// back to its original pixels; cancel restores the whole picture.
TEST_F(ImagePageTest, EdgeDialogPreviewsOnOpeningWithTheSideColourAndCancelRestores) {
    design->Document().SetBackgroundColor(1, 0xFF0000FF);
    const int stepsBefore = UndoSteps(editor());
    QImage previewed;
    EffectParams opened;
    ModalAnswerer answerer([&](QWidget* modal) {
        auto* dialog = qobject_cast<CEdgeEffectsDlg*>(modal);
        if (!dialog) return;
        opened = dialog->Params();
        previewed = picture->m_picture.copy();
        EXPECT_FALSE(dialog->ShadowBox()->isEnabled());
        dialog->EdgeBox(0)->click();  // left edge off: a new preview
        EXPECT_EQ(picture->m_picture.pixel(0, 10), original.pixel(0, 10));
        dialog->reject();
    });
    ClickEffect(kEffectFadeEdges);
    EXPECT_EQ(opened.value1, 20);
    EXPECT_EQ(opened.backColour, 0x00FF0000u);  // blue in 0x00BBGGRR
    EXPECT_EQ(opened.left + opened.top + opened.right + opened.bottom, 4);
    EXPECT_EQ(previewed.pixel(0, 10), qRgb(0, 0, 255));  // the left column takes the back colour
    EXPECT_EQ(picture->m_picture, original);
    EXPECT_EQ(UndoSteps(editor()), stepsBefore);
}

// With a rectangle selected instead of the picture, Backup and ApplyEffect do nothing. The effect
// reports Ignored, and the document flag, the undo history and the picture's pixels and backup all
// stay unchanged.
TEST_F(ImagePageTest, RequestsOnAnotherKindOfElementChangeNothing) {
    CQuillonDoc& doc = design->Document();
    CElement* rect = doc.AddElement(std::make_unique<CRectangle>(QPoint(100, 100), QPoint(200, 150)));
    doc.Selection() = {rect};
    doc.SetModified(false);
    const int stepsBefore = UndoSteps(editor());
    CEditorPictureRequests requests(editor(), &frame());
    requests.Backup(1);
    EXPECT_EQ(requests.ApplyEffect(kEffectInvert, {}), EffectStatus::Ignored);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(UndoSteps(editor()), stepsBefore);
    EXPECT_EQ(picture->m_hasBackup, 0);
    EXPECT_EQ(picture->m_picture, original);
}

// The filter string and the sandbox's data folder are passed to the dialog directly; no program is
// running. currentChanged is emitted by hand to stand for a user's selection. Previews load
// asynchronously, hence every WaitFor.
TEST(BmpDialog, PreviewShowsTheSizeOfTheSelectedPicture) {
    Sandbox sandbox;
    const QString path = sandbox.DataPath("wide.png");
    ASSERT_TRUE(TestPicture(370, 21).save(path));
    WriteFile(sandbox.DataPath("broken.png"), "not a picture");

    CBmpDialog dialog(nullptr, "Pictures (png)|*.png||", sandbox.DataPath(QString()));
    dialog.show();
    ASSERT_TRUE(dialog.ShowPreviewBox()->isChecked());
    Q_EMIT dialog.currentChanged(path);
    ASSERT_TRUE(WaitFor([&] { return !dialog.Line(1)->text().isEmpty(); }));
    EXPECT_EQ(dialog.Line(1)->text(), "Width: 370 pixels");
    EXPECT_EQ(dialog.Line(2)->text(), "Height: 21 pixels");
    EXPECT_TRUE(dialog.PreviewBox()->HasPicture());

    // A file that cannot be decoded empties the lines; unticking empties the box.
    Q_EMIT dialog.currentChanged(sandbox.DataPath("broken.png"));
    ASSERT_TRUE(WaitFor([&] { return dialog.Line(1)->text().isEmpty(); }));
    EXPECT_FALSE(dialog.PreviewBox()->HasPicture());
    Q_EMIT dialog.currentChanged(path);
    ASSERT_TRUE(WaitFor([&] { return dialog.PreviewBox()->HasPicture(); }));
    dialog.ShowPreviewBox()->click();
    EXPECT_FALSE(dialog.PreviewBox()->HasPicture());
    EXPECT_TRUE(dialog.Line(2)->text().isEmpty());
    dialog.ShowPreviewBox()->click();  // ticking previews the selection again
    EXPECT_TRUE(WaitFor([&] { return dialog.PreviewBox()->HasPicture(); }));
    dialog.reject();
}

// A 40 x 20 picture fits the 160 box and keeps its size. A 370 x 21 picture shrinks to width 160.
// A 100 x 400 picture shrinks to 40 x 160 and is centred across, at x = (160 - 40) / 2 = 60.
TEST(PicturePreviewBox, SmallPicturesKeepTheirSizeLargerOnesFit) {
    const QRect box(0, 0, 160, 160);
    EXPECT_EQ(CPicturePreviewBox::PlacePicture({40, 20}, box).size(), QSize(40, 20));
    EXPECT_EQ(CPicturePreviewBox::PlacePicture({370, 21}, box).width(), 160);
    EXPECT_EQ(CPicturePreviewBox::PlacePicture({100, 400}, box), QRect(60, 0, 40, 160));
}


// Three requests are made in a row before any answer arrives, and only the last one is answered.
// The answer reports the file's full 300 x 100 size, with a picture reduced to fit 64 x 64 keeping
// its shape: 64 x 100 * 64 / 300 = 64 x 21.
TEST(PicturePreviewLoader, OnlyTheLatestRequestIsAnsweredAndLargePicturesAreReduced) {
    Sandbox sandbox;
    for (const char* name : {"a.png", "b.png", "c.png"}) ASSERT_TRUE(TestPicture(300, 100).save(sandbox.DataPath(name)));
    CPicturePreviewLoader loader(QSize(64, 64));
    std::vector<PicturePreview> answers;
    QObject::connect(&loader, &CPicturePreviewLoader::loaded, [&](const PicturePreview& p) { answers.push_back(p); });
    for (const char* name : {"a.png", "b.png", "c.png"}) loader.Request(sandbox.DataPath(name));
    ASSERT_TRUE(WaitFor([&] { return !loader.IsBusy(); }));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].path, sandbox.DataPath("c.png"));
    EXPECT_EQ(answers[0].size, QSize(300, 100));
    EXPECT_EQ(answers[0].picture.size(), QSize(64, 21));
}
