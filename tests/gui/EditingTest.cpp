/*
 * Drives the whole program as a person would, and checks the document, its selection, its undo
 * history and what the view shows. It uses tool commands, mouse drags and clicks at logical card
 * points, key presses, popup menus and the system clipboard. Each test gets a fresh sandbox,
 * settings store and application, whose main window is shown at 1000 x 700. TearDown closes the
 * designs without saving, so no save prompt blocks. NewDesign sets 100 % zoom, so one logical unit
 * is one pixel and ViewPoint turns card points into viewport points. Keyboard tests first make the
 * window active and focus the view.
 */
#include "app/SettingsStore.h"
#include "document/QuillonDoc.h"
#include "gui/ChildFrame.h"
#include "gui/CommandIds.h"
#include "gui/GuiEditorHost.h"
#include "gui/GuiTestSupport.h"
#include "gui/InPlaceTextBox.h"
#include "elements/TextElement.h"
#include "gui/MainFrame.h"
#include "gui/QuillonApp.h"
#include "gui/QuillonView.h"
#include "gui/SystemClipboard.h"
#include "view/DesignEditor.h"
#include "view/HandleGeometry.h"
#include "view/ViewMapping.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QFileDialog>
#include <QMenu>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace quillon;
using namespace quillon::test;

namespace {

struct EditingTest : ::testing::Test {
    Sandbox sandbox;
    // The store is declared before the app that keeps a reference to it; members are destroyed in
    // reverse order, so the app goes first.
    std::unique_ptr<CSettingsStore> store = std::make_unique<CSettingsStore>();
    std::unique_ptr<CQuillonApp> app = std::make_unique<CQuillonApp>(*store);

    void SetUp() override {
        app->MainFrame().resize(1000, 700);
        // The window is shown so the view has its size and can be clicked, focused and grabbed.
        app->MainFrame().show();
    }
    void TearDown() override {
        CloseWithoutSaving(app);
    }
    CMainFrame& frame() { return app->MainFrame(); }
    // A new design shown at 100 %, so that logical distances are pixels.
    CChildFrame* NewDesign() {
        CChildFrame* design = NewDesignWithDefaults(*app);
        if (design) frame().RunCommand(cmd::kZoom100);
        return design;
    }
    // A left-button drag in the view between two logical points.
    static void Drag(CChildFrame& design, QPoint from, QPoint to) {
        QWidget* viewport = design.View().viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, ViewPoint(design, from));
        QTest::mouseMove(viewport, ViewPoint(design, (from + to) / 2));
        QTest::mouseMove(viewport, ViewPoint(design, to));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, ViewPoint(design, to));
    }
    static void Click(CChildFrame& design, QPoint logical, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(design.View().viewport(), Qt::LeftButton, modifiers, ViewPoint(design, logical));
    }
    static ElementRect Rect(const CElement& e) { return e.GetRect(); }
};

// Compares all four edges as one tuple, so a failure prints every edge at once.
void ExpectRect(const ElementRect& r, int left, int top, int right, int bottom) {
    EXPECT_EQ(std::tuple(r.left, r.top, r.right, r.bottom), std::tuple(left, top, right, bottom));
}

}  // namespace

TEST_F(EditingTest, DrawSelectMoveUndoAndPasteIntoAnotherDesign) {
    CChildFrame* first = NewDesign();
    ASSERT_NE(first, nullptr);
    CQuillonDoc& doc = first->Document();
    const std::size_t before = doc.Elements().size();

    frame().RunCommand(cmd::kRectangle);
    // Choosing the rectangle tool checks its action and unchecks the pointer.
    EXPECT_TRUE(frame().Action(cmd::kRectangle)->isChecked());
    EXPECT_FALSE(frame().Action(cmd::kPointer)->isChecked());
    Drag(*first, {120, 110}, {220, 170});
    ASSERT_EQ(doc.Elements().size(), before + 1);
    CElement* drawn = doc.Elements().back().get();
    // A drag from (120, 110) to (220, 170) gives a rectangle with exactly those edges.
    ExpectRect(Rect(*drawn), 120, 110, 220, 170);
    EXPECT_TRUE(frame().Action(cmd::kUndo)->isEnabled());

    // A click beside it clears the selection; a click inside selects it and draws its marks.
    frame().RunCommand(cmd::kPointer);
    Click(*first, {330, 230});
    EXPECT_TRUE(doc.Selection().empty());
    Click(*first, {170, 140});
    ASSERT_EQ(doc.Selection().size(), 1u);
    EXPECT_EQ(doc.Selection().front(), drawn);
    EXPECT_TRUE(frame().Action(cmd::kCopy)->isEnabled());
    // The status pane shows the 100 x 60 unit element as 1.00 x 0.60, in hundredths of an inch per
    // unit.
    EXPECT_TRUE(frame().PaneText(4).startsWith("Selected Object: 1.00 x 0.60")) << frame().PaneText(4).toStdString();
    const QImage marks = first->View().viewport()->grab().toImage();
    const auto drawnMarks = first->Editor().Tracker().Marks(first->View().Mapping());
    ASSERT_EQ(drawnMarks.size(), 1u);
    ASSERT_FALSE(drawnMarks[0].handles.empty());
    const QPoint handle = drawnMarks[0].handles[0].center();
    // The first handle's pixel is black, so the selection marks were drawn.
    EXPECT_EQ(marks.pixel(handle * marks.devicePixelRatio()) & 0xFFFFFF, 0u);

    // Dragging from inside the element by (30, 20) moves all four edges by that offset.
    Drag(*first, {170, 140}, {200, 160});
    ExpectRect(Rect(*drawn), 150, 130, 250, 190);
    frame().RunCommand(cmd::kUndo);
    ASSERT_EQ(doc.Elements().size(), before + 1);
    ExpectRect(Rect(*doc.Elements().back()), 120, 110, 220, 170);
    EXPECT_TRUE(frame().Action(cmd::kRedo)->isEnabled());

    // Copy travels through the system clipboard under the program's own type.
    Click(*first, {170, 140});
    frame().RunCommand(cmd::kCopy);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(CSystemClipboard::kElementsMimeType));

    CChildFrame* second = NewDesign();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    const std::size_t secondBefore = second->Document().Elements().size();
    EXPECT_EQ(frame().ActiveDesignWindow(), second);
    // Paste goes to the active window, which is now the second design.
    frame().RunCommand(cmd::kPaste);
    ASSERT_EQ(second->Document().Elements().size(), secondBefore + 1);
    const CElement& pasted = *second->Document().Elements().back();
    EXPECT_EQ(pasted.m_kind, drawn->m_kind);
    // The pasted element keeps the copied size; its position is not checked.
    EXPECT_EQ(Rect(pasted).width(), 100);
    EXPECT_EQ(Rect(pasted).height(), 60);
}

TEST(SystemClipboard, ReadsTextAndImagesOfOtherPrograms) {
    CSystemClipboard clipboard;
    QGuiApplication::clipboard()->setText(QStringLiteral("Caf\u00e9"));
    // Text from another program comes back as UTF-8 with a closing zero byte: "Café" is 5 bytes
    // plus the zero, 6 in all.
    EXPECT_EQ(clipboard.TextBlock(), QByteArray("Caf\xc3\xa9\0", 6));
    EXPECT_FALSE(clipboard.PrivateData());
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(image);
    ASSERT_TRUE(clipboard.Bitmap());
    // An RGB32 image set by another program is read back as ARGB32, with its size kept.
    EXPECT_EQ(clipboard.Bitmap()->format(), QImage::Format_ARGB32);
    EXPECT_EQ(clipboard.Bitmap()->size(), QSize(4, 3));
    clipboard.SetPrivateData("block");
    EXPECT_EQ(clipboard.PrivateData(), QByteArray("block"));
    // Once private data is set, the clipboard offers no text block.
    EXPECT_FALSE(clipboard.TextBlock());
}

TEST_F(EditingTest, ShiftClickAddsAndPasteNeedsSomethingToPaste) {
    CChildFrame* design = NewDesign();
    ASSERT_NE(design, nullptr);
    CQuillonDoc& doc = design->Document();
    frame().RunCommand(cmd::kRectangle);
    Drag(*design, {70, 70}, {130, 120});
    frame().RunCommand(cmd::kRectangle);
    Drag(*design, {200, 150}, {280, 220});
    frame().RunCommand(cmd::kPointer);
    Click(*design, {100, 95});
    ASSERT_EQ(doc.Selection().size(), 1u);
    // Shift adds the second rectangle to the selection instead of replacing it.
    Click(*design, {240, 180}, Qt::ShiftModifier);
    EXPECT_EQ(doc.Selection().size(), 2u);
    // (330, 70) lies on no element, so the click clears the whole selection.
    Click(*design, {330, 70});
    EXPECT_TRUE(doc.Selection().empty());

    QGuiApplication::clipboard()->clear();
    // UpdateCommandUI refreshes the actions at once after the clipboard is emptied.
    frame().UpdateCommandUI();
    EXPECT_FALSE(frame().Action(cmd::kPaste)->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("Jo Smith"));  // another program copies a text
    // Without any call from the test, Paste follows changes to the clipboard; the wait allows up
    // to 2 s for that.
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame().Action(cmd::kPaste)->isEnabled(); }, 2000));
    QGuiApplication::clipboard()->clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame().Action(cmd::kPaste)->isEnabled(); }, 2000));
    frame().RunCommand(cmd::kCopy);
    // After Copy, Paste is enabled at once, with no wait.
    EXPECT_TRUE(frame().Action(cmd::kPaste)->isEnabled());
}

TEST_F(EditingTest, DoubleClickEditsATextInPlace) {
    CChildFrame* design = NewDesign();
    ASSERT_NE(design, nullptr);
    CQuillonDoc& doc = design->Document();
    auto owned = std::make_unique<CText>(QPoint(100, 100), QPoint(250, 140));
    owned->m_text = "Old";
    owned->m_side = doc.CurrentSide();
    CText* text = owned.get();
    doc.AddElement(std::move(owned));
    // The element is added straight to the document, so the viewport is asked to repaint by hand.
    design->View().viewport()->update();

    // A double click inside the text's rectangle opens the in-place box filled with its current
    // text.
    QTest::mouseDClick(design->View().viewport(), Qt::LeftButton, {}, ViewPoint(*design, {150, 120}));
    CInPlaceTextBox* box = design->View().TextBox();
    ASSERT_TRUE(box && box->isVisible());
    EXPECT_EQ(box->toPlainText(), "Old");
    box->setPlainText(QStringLiteral("Caf\u00e9 \u0141\u00f3d\u017a"));
    // Finish writes the typed text into the element as one undoable change, which undo then
    // reverts to "Old".
    box->Finish();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(text->m_text, "Café Łódź");
    EXPECT_TRUE(doc.IsModified());
    frame().RunCommand(cmd::kUndo);
    ASSERT_FALSE(doc.Elements().empty());
    EXPECT_EQ(doc.Elements().back()->m_text, "Old");
}

TEST_F(EditingTest, SelectionOutlineIsASolidLine) {
    CChildFrame* design = NewDesign();
    ASSERT_NE(design, nullptr);
    frame().RunCommand(cmd::kZoom100);
    frame().RunCommand(cmd::kRectangle);
    Drag(*design, {120, 110}, {220, 170});
    ASSERT_EQ(design->Document().Selection().size(), 1u);
    QWidget* viewport = design->View().viewport();
    const QImage image = viewport->grab().toImage();
    // Pixel positions are multiplied by the device pixel ratio, because the grabbed image can be
    // larger than the widget on high-DPI screens.
    const qreal ratio = image.devicePixelRatio();
    // The outline runs one pixel outside the element's left edge.
    for (int y = 118; y <= 162; ++y)
        EXPECT_LT(qGray(image.pixel((ViewPoint(*design, {120, y}) - QPoint(1, 0)) * ratio)), 40) << y;
}

TEST_F(EditingTest, InPlaceEditingKeepsLineBreaksAndTheCellHeight) {
    CChildFrame* design = NewDesign();
    ASSERT_NE(design, nullptr);
    CQuillonDoc& doc = design->Document();
    auto owned = std::make_unique<CText>(QPoint(100, 100), QPoint(250, 160));
    // The element stores line breaks as "\r\n", the box shows them as "\n", and Finish turns them
    // back.
    owned->m_text = "One\r\nTwo";
    owned->m_font.height = 20;
    owned->m_side = doc.CurrentSide();
    CText* text = owned.get();
    doc.AddElement(std::move(owned));
    // Clears the modified flag, so the later check shows that an unchanged edit does not set it.
    doc.SetModified(false);
    frame().RunCommand(cmd::kZoom100);

    QTest::mouseDClick(design->View().viewport(), Qt::LeftButton, {}, ViewPoint(*design, {150, 120}));
    CInPlaceTextBox* box = design->View().TextBox();
    ASSERT_TRUE(box && box->isVisible());
    EXPECT_EQ(box->toPlainText(), "One\nTwo");
    // At 100 % the box's cell height is the element's height plus 7 pixels.
    const QFontMetricsF metrics(box->font());
    EXPECT_NEAR(metrics.ascent() + metrics.descent(), 27, 1.5);

    // Finishing without a change leaves the document unmodified and adds nothing to undo.
    box->Finish();
    EXPECT_EQ(text->m_text, "One\r\nTwo");
    EXPECT_FALSE(doc.IsModified()) << "an edit that changes nothing";
    EXPECT_FALSE(design->Editor().History().CanUndo());

    QTest::mouseDClick(design->View().viewport(), Qt::LeftButton, {}, ViewPoint(*design, {150, 120}));
    ASSERT_TRUE(box->isVisible());
    // Keeps the height before the edit to check that the element grows to fit three lines.
    const int heightBefore = text->GetRect().height();
    box->setPlainText(QStringLiteral("One\nTwo\nThree"));
    box->Finish();
    EXPECT_EQ(text->m_text, "One\r\nTwo\r\nThree");
    EXPECT_TRUE(doc.IsModified());
    // The box grew by a line while typing, and the element grew with it, so no line is trimmed.
    EXPECT_GT(text->GetRect().height(), heightBefore);
}

namespace {

// Opens the view's popup menu with a right click and reads its items; `choose`
// (a text without its "&") is triggered, otherwise the menu is closed.
QStringList RightClickMenu(CChildFrame& design, QPoint at, const QString& choose = {}) {
    QStringList items;
    // The menu runs its own modal loop, so a zero-delay timer reads it once it is open. Each item
    // drops its "&" and the shortcut after the tab. The menu is closed before the chosen action is
    // triggered, so the action runs with no popup open.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            const QString text = action->text().remove('&').section('\t', 0, 0);
            items << text;
            if (text == choose) chosen = action;
        }
        menu->close();
        if (chosen) chosen->trigger();
    });
    QWidget* viewport = design.View().viewport();
    const QPoint window = ViewPoint(design, at);
    // The right click selects what lies under the pointer. QTest's mouse click sends no
    // context-menu event, so the request is sent to the viewport explicitly.
    QTest::mouseClick(viewport, Qt::RightButton, {}, window);
    QContextMenuEvent request(QContextMenuEvent::Mouse, window, viewport->mapToGlobal(window));
    QApplication::sendEvent(viewport, &request);
    return items;
}

}  // namespace

TEST_F(EditingTest, RightClickShowsTheElementOrTheViewPopupMenu) {
    CChildFrame* design = NewDesign();
    ASSERT_NE(design, nullptr);
    CQuillonDoc& doc = design->Document();
    frame().RunCommand(cmd::kRectangle);
    Drag(*design, {120, 110}, {220, 170});
    const std::size_t count = doc.Elements().size();

    // Over the element the element menu opens; over empty card space the view menu opens.
    EXPECT_EQ(RightClickMenu(*design, {170, 140}),
              QStringList({"Cut", "Copy", "Paste", "Delete", "Move To", "Lock", "Unlock", "Properties..."}));
    EXPECT_EQ(RightClickMenu(*design, {400, 240}),
              QStringList({"Undo", "Redo", "Paste", "Select Background...", "Remove Background", "Zoom In",
                           "Zoom Out", "Select All", "Options..."}));
    // Choosing Delete from the element menu removes exactly that element.
    RightClickMenu(*design, {170, 140}, QStringLiteral("Delete"));
    EXPECT_EQ(doc.Elements().size(), count - 1);
}

TEST_F(EditingTest, EscapeInTheTextBoxKeepsTheTypedText) {
    CChildFrame* design = NewDesign();
    ASSERT_NE(design, nullptr);
    CQuillonDoc& doc = design->Document();
    auto owned = std::make_unique<CText>(QPoint(100, 100), QPoint(250, 140));
    owned->m_side = doc.CurrentSide();
    CText* text = owned.get();
    doc.AddElement(std::move(owned));

    QTest::mouseDClick(design->View().viewport(), Qt::LeftButton, {}, ViewPoint(*design, {150, 120}));
    CInPlaceTextBox* box = design->View().TextBox();
    ASSERT_TRUE(box && box->isVisible());
    QTest::keyClicks(box, QStringLiteral("Typed"));
    // Escape closes the box but keeps the typed text, and the text stays selected.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(text->m_text, "Typed");
    ASSERT_EQ(doc.Selection().size(), 1u);
    EXPECT_EQ(doc.Selection().front(), text);
}

TEST_F(EditingTest, SavedDesignReopensWithItsElements) {
    CChildFrame* design = NewDesign();
    ASSERT_NE(design, nullptr);
    frame().RunCommand(cmd::kRectangle);
    Drag(*design, {120, 110}, {220, 170});
    const std::size_t count = design->Document().Elements().size();
    const QString path = sandbox.DataPath("saved.qcd");
    {
        // Save on an untitled design opens a file dialog, and the answerer picks the sandbox path.
        ModalAnswerer answerer([&](QWidget* modal) {
            if (auto* files = qobject_cast<QFileDialog*>(modal)) ChooseInFileDialog(*files, path);
        });
        frame().RunCommand(cmd::kFileSave);
    }
    EXPECT_FALSE(design->Document().IsModified());
    EXPECT_EQ(design->Title(), "saved.qcd");
    frame().RunCommand(cmd::kFileClose);
    // Lets the queued work of closing run before the list of design windows is read.
    QApplication::processEvents();
    EXPECT_TRUE(frame().DesignWindows().empty());

    CChildFrame* reopened = app->OpenDesign(path);
    ASSERT_NE(reopened, nullptr);
    ASSERT_EQ(reopened->Document().Elements().size(), count);
    ExpectRect(Rect(*reopened->Document().Elements().back()), 120, 110, 220, 170);
}

namespace {

// The program's window active and its design view focused, as a user at the keyboard finds it.
bool TakeTheKeyboard(CChildFrame& design) {
    QApplication::setActiveWindow(design.window());
    // Returns false if the window does not become active, so the test fails instead of typing into
    // nothing.
    if (!QTest::qWaitForWindowActive(design.window())) return false;
    design.View().setFocus();
    return true;
}

// Presses a key where the keyboard's input goes: an open menu, else the focused widget.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    // An open popup gets the key first, otherwise the focused widget does; with neither, the test
    // fails.
    QWidget* target = QApplication::activePopupWidget();
    if (!target) target = QApplication::focusWidget();
    ASSERT_TRUE(target) << "no widget takes the keyboard";
    QTest::keyClick(target, key, modifiers);
}

}  // namespace

// Every drawing tool of the Insert menu, chosen and placed with the keyboard alone: Alt+I, the
// item's key, Enter. The element lands at its click size in the middle of the card and is
// selected; arrow keys move it.
TEST_F(EditingTest, EveryInsertToolPlacesItsElementFromTheKeyboard) {
    CChildFrame* design = NewDesign();
    ASSERT_NE(design, nullptr);
    CQuillonDoc& doc = design->Document();
    ASSERT_TRUE(TakeTheKeyboard(*design));
    const struct {
        Qt::Key key;
        const char* kind;
    } tools[] = {{Qt::Key_R, "CRectangle"}, {Qt::Key_O, "CRectRound"}, {Qt::Key_C, "CCircle"},
                 {Qt::Key_D, "CRhombus"},   {Qt::Key_N, "CTriangle"},  {Qt::Key_S, "CLine"},
                 {Qt::Key_F, "CFreehandLine"}, {Qt::Key_L, "CClosedCurve"}};
    // The card centre is the card origin plus half the card's width and height.
    const QPoint cardCentre(CQuillonDoc::kCardOrigin + doc.CardWidth() / 2,
                            CQuillonDoc::kCardOrigin + doc.CardHeight() / 2);
    for (const auto& tool : tools) {
        SCOPED_TRACE(tool.kind);
        const std::size_t before = doc.Elements().size();
        PressKey(Qt::Key_I, Qt::AltModifier);
        ASSERT_TRUE(QApplication::activePopupWidget()) << "Alt+I opens no menu";
        PressKey(tool.key);
        // The item's key chooses the tool and closes the menu.
        EXPECT_FALSE(QApplication::activePopupWidget());
        // Enter places the element at its click size in the card's middle.
        PressKey(Qt::Key_Return);
        ASSERT_EQ(doc.Elements().size(), before + 1);
        CElement* placed = doc.Elements().back().get();
        EXPECT_STREQ(placed->ClassName(), tool.kind);
        EXPECT_EQ(doc.Selection(), std::vector<CElement*>{placed});
        // Normalized puts the corners in order, since some elements can hold reversed corners.
        const ElementRect r = Normalized(placed->GetRect());
        // The centre must be within 2 units of the card centre, which allows for halving odd
        // sizes.
        EXPECT_LE(std::abs((r.left + r.right) / 2 - cardCentre.x()), 2);
        EXPECT_LE(std::abs((r.top + r.bottom) / 2 - cardCentre.y()), 2);
        // Right arrow moves the selected element one unit to the right.
        PressKey(Qt::Key_Right);
        EXPECT_EQ(Normalized(placed->GetRect()).left, r.left + 1);
    }
}

// Insert > Text from the keyboard opens the new text for typing; Escape keeps what was typed,
// and the arrow keys then move the text.
TEST_F(EditingTest, ATextPlacedFromTheKeyboardOpensForTypingAndEscapeKeepsIt) {
    CChildFrame* design = NewDesign();
    ASSERT_NE(design, nullptr);
    CQuillonDoc& doc = design->Document();
    ASSERT_TRUE(TakeTheKeyboard(*design));
    PressKey(Qt::Key_I, Qt::AltModifier);
    PressKey(Qt::Key_T);
    PressKey(Qt::Key_Return);
    CInPlaceTextBox* box = design->View().TextBox();
    ASSERT_TRUE(box && box->isVisible());
    // The new text opens straight for typing, with the keyboard focus in the box.
    EXPECT_EQ(QApplication::focusWidget(), box);
    QTest::keyClicks(box, QStringLiteral("Lea Martin"));  // QTest types ASCII only
    // Records the one-line height to show that the box grows as lines are added.
    const int oneLine = box->height();
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("Paris"));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("France"));
    EXPECT_GT(box->height(), oneLine) << "the box grows with its lines";
    // The box is at least as tall as its text document, so no line is hidden.
    EXPECT_GE(box->height(), int(box->document()->size().height()));
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(box->isVisible());
    ASSERT_EQ(doc.Elements().size(), 1u);
    CElement* text = doc.Elements().back().get();
    // Return in the box gives line breaks that are stored as "\r\n".
    EXPECT_EQ(text->m_text, "Lea Martin\r\nParis\r\nFrance");
    EXPECT_EQ(doc.Selection(), std::vector<CElement*>{text});
    const int left = Normalized(text->GetRect()).left;
    PressKey(Qt::Key_Right);
    EXPECT_EQ(Normalized(text->GetRect()).left, left + 1);
}
