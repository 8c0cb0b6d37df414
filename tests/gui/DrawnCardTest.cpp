/*
 * Tests how the design view paints the card. It counts whole card drawings with CardDrawCount and
 * compares grabbed viewport pictures with a picture drawn afresh after UpdateAllViews. The fixture
 * builds on ProgramWithDesignTest, sizes the main window to 1200 x 800 and sets 100 % zoom, so
 * logical points map to pixels. Its helpers add elements on the current side, find the text
 * element, and click or drag at logical points. Shown grabs the viewport, which renders it on the
 * spot, so tests call it after each change before reading the draw count or comparing pictures.
 */
#include "document/QuillonDoc.h"
#include "elements/BasicShapes.h"
#include "elements/TextElement.h"
#include "gui/ChildFrame.h"
#include "gui/CommandIds.h"
#include "gui/GuiTestSupport.h"
#include "gui/InPlaceTextBox.h"
#include "gui/MainFrame.h"
#include "gui/QuillonView.h"
#include "view/DesignEditor.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

using namespace quillon;
using namespace quillon::test;

namespace {

struct DrawnCardTest : ProgramWithDesignTest {
    void SetUp() override {
        ProgramWithDesignTest::SetUp();
        app->MainFrame().resize(1200, 800);
        app->MainFrame().RunCommand(cmd::kZoom100);
    }
    CQuillonDoc& doc() { return design->Document(); }
    QWidget* viewport() { return design->View().viewport(); }
    QImage Shown() { return viewport()->grab().toImage(); }
    // Each added element is put on the current side so it shows in the view; UpdateAllViews then
    // asks the views to repaint.
    CElement* Add(std::unique_ptr<CElement> element) {
        element->m_side = doc().CurrentSide();
        CElement* added = doc().AddElement(std::move(element));
        doc().UpdateAllViews();
        return added;
    }
    CElement* AddRect(QPoint from, QPoint to, QRgb fill) {
        auto rect = std::make_unique<CRectangle>(from, to);
        rect->m_fillColor = fill;
        return Add(std::move(rect));
    }
    // The centre of the element's rectangle in logical units, using integer division.
    QPoint Centre(const CElement& element) {
        const ElementRect r = element.GetRect();
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // Returns the first element of the text kind. If there is none, it throws, which fails the
    // running test.
    CElement& TheText() {
        for (const auto& e : doc().Elements())
            if (e->m_kind == CText::kKind) return *e;
        throw std::logic_error("no text");
    }
    void Click(QPoint logical) { QTest::mouseClick(viewport(), Qt::LeftButton, {}, ViewPoint(*design, logical)); }
    // The drag passes through a middle point, so the view sees movement before the release.
    void Drag(QPoint from, QPoint to) {
        QTest::mousePress(viewport(), Qt::LeftButton, {}, ViewPoint(*design, from));
        QTest::mouseMove(viewport(), ViewPoint(*design, (from + to) / 2));
        QTest::mouseMove(viewport(), ViewPoint(*design, to));
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, ViewPoint(*design, to));
    }
};

}  // namespace

// Selecting with a click or Select All, the pointer passing over and a focus change repaint
// the marks over the card without drawing any element again; a change of the design draws
// the card again once.
TEST_F(DrawnCardTest, SelectingRepaintsTheMarksAlone) {
    // Adds 300 small rectangles in 30 columns by 10 rows, 10 units apart across and 15 down, so
    // the first one covers 60..68 by 60..72.
    for (int i = 0; i < 300; ++i) {
        const QPoint corner(60 + (i % 30) * 10, 60 + (i / 30) * 15);
        AddRect(corner, corner + QPoint(8, 12), 0xFF3060C0);
    }
    const QPoint inFirst(63, 65);
    Click(inFirst);  // the first selection brings the property window, which narrows the view
    // (400, 250) lies on no rectangle, so this click clears the selection. The grab then lets the
    // narrowed view settle before the draw count is taken.
    Click({400, 250});
    EXPECT_TRUE(doc().Selection().empty());
    Shown();
    const int drawn = design->View().CardDrawCount();

    Click(inFirst);
    ASSERT_EQ(doc().Selection().size(), 1u);
    const QImage selected = Shown();
    const auto marks = design->Editor().Tracker().Marks(design->View().Mapping());
    ASSERT_EQ(marks.size(), 1u);
    ASSERT_FALSE(marks[0].handles.empty());
    // The first handle's pixel is black, which shows the marks were painted over the card.
    EXPECT_EQ(selected.pixel(marks[0].handles[0].center() * selected.devicePixelRatio()) & 0xFFFFFF, 0u);
    QTest::mouseMove(viewport(), ViewPoint(*design, {300, 200}));
    design->View().clearFocus();
    Shown();
    design->View().setFocus();
    app->MainFrame().RunCommand(cmd::kSelectAll);
    EXPECT_EQ(doc().Selection().size(), 300u);
    Shown();
    // None of the selection, hover, focus or Select All steps drew the card again.
    EXPECT_EQ(design->View().CardDrawCount(), drawn);

    // Right arrow moves all 300 selected elements by one unit. That is a change to the design, so
    // the card is drawn exactly once more, and the first left edge goes from 60 to 61.
    QTest::keyClick(&design->View(), Qt::Key_Right);
    Shown();
    EXPECT_EQ(design->View().CardDrawCount(), drawn + 1);
    EXPECT_EQ(doc().Elements().front()->GetRect().left, 61);
}

// Each way a person changes the design shows in the window's next picture, the same as a
// picture drawn afresh.
TEST_F(DrawnCardTest, EveryChangeOfTheDesignShowsAtTheNextPaint) {
    // The steps run in order on what the previous ones left. For example, undo and redo follow the
    // delete, and paste uses what cut put on the clipboard.
    CElement* red = AddRect({100, 100}, {160, 140}, 0xFFFF0000);
    AddRect({140, 120}, {200, 170}, 0xFF00A000);
    auto owned = std::make_unique<CText>(QPoint(220, 180), QPoint(380, 220));
    owned->m_text = "Old";
    Add(std::move(owned));
    CMainFrame& frame = app->MainFrame();

    const struct {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        {"arrow key", [&] { Click(Centre(*red)); QTest::keyClick(&design->View(), Qt::Key_Down); }},
        {"mouse move", [&] { Drag(Centre(*red), Centre(*red) + QPoint(-20, 30)); }},
        {"handle drag", [&] {
             const auto marks = design->Editor().Tracker().Marks(design->View().Mapping());
             ASSERT_FALSE(marks.empty());
             // Handles are already in viewport coordinates, so they need no ViewPoint conversion;
             // the last handle of the first mark is dragged.
             const QPoint handle = marks[0].handles.back().center();
             QTest::mousePress(viewport(), Qt::LeftButton, {}, handle);
             QTest::mouseMove(viewport(), handle + QPoint(25, 15));
             QTest::mouseRelease(viewport(), Qt::LeftButton, {}, handle + QPoint(25, 15));
         }},
        {"to the front", [&] { frame.RunCommand(cmd::kFront); }},
        {"to the back", [&] { frame.RunCommand(cmd::kBack); }},
        {"rotate", [&] { frame.RunCommand(cmd::kRotateClockwise); }},
        {"duplicate", [&] { frame.RunCommand(cmd::kDuplicate); }},
        {"delete", [&] { frame.RunCommand(cmd::kDelete); }},
        {"undo", [&] { frame.RunCommand(cmd::kUndo); }},
        {"redo", [&] { frame.RunCommand(cmd::kRedo); }},
        {"typing in place", [&] {
             QTest::mouseDClick(viewport(), Qt::LeftButton, {}, ViewPoint(*design, Centre(TheText())));
             CInPlaceTextBox* box = design->View().TextBox();
             ASSERT_TRUE(box && box->isVisible());
             box->setPlainText(QStringLiteral("Zofia Łukasiewicz"));
             box->Finish();
         }},
        {"bold", [&] { Click(Centre(TheText())); frame.RunCommand(cmd::kBold); }},
        {"align", [&] { frame.RunCommand(cmd::kSelectAll); frame.RunCommand(cmd::kAlignLeft); }},
        {"cut", [&] { frame.RunCommand(cmd::kSelectAll); frame.RunCommand(cmd::kCut); }},
        {"paste", [&] { frame.RunCommand(cmd::kPaste); }},
        {"lock all", [&] { frame.RunCommand(cmd::kLockAll); }},
    };
    // Each step must change the picture. The picture after a forced whole drawing must then equal
    // it, so a partial or stale update shows up as a difference.
    for (const auto& step : steps) {
        const QImage before = Shown();
        step.change();
        const QImage after = Shown();
        EXPECT_NE(after, before) << step.name << " changed nothing to see";
        doc().UpdateAllViews();  // forces a fresh drawing
        EXPECT_EQ(Shown(), after) << step.name << " showed a stale card";
    }
}

// A crowded card is drawn in bands of rows at once: together they show what one whole drawing
// shows. Here 3,000 small elements hide under a red rectangle over most of the card, so the
// crowded card looks exactly like the rectangle alone, which is drawn whole.
TEST_F(DrawnCardTest, ACrowdedCardDrawnInBandsShowsWhatAWholeDrawingShows) {
    // The red rectangle covers 60..390 across and 60..240 down.
    AddRect({60, 60}, {390, 240}, 0xFFFF0000);
    const QImage whole = Shown();
    ElementList& elements = doc().Elements();
    // Adds 3,000 rectangles of 4 x 2 units, 5 apart across and 3 down, in 60 columns by 50 rows.
    // They span 70..369 by 70..219, all inside the red rectangle. Each one is inserted at the
    // front of the list, so the red rectangle, now last, stays on top.
    for (int i = 0; i < 3000; ++i) {
        const QPoint corner(70 + (i % 60) * 5, 70 + (i / 60) * 3);
        auto hidden = std::make_unique<CRectangle>(corner, corner + QPoint(4, 2));
        hidden->m_side = doc().CurrentSide();
        elements.insert(elements.begin(), std::move(hidden));
    }
    doc().UpdateAllViews();
    const QImage banded = Shown();
    EXPECT_EQ(banded, whole);
    // The point (200, 220) lies below the last row of hidden rectangles and near the bottom of the
    // red one. It checks that a lower band still shows red.
    const QPoint lower = ViewPoint(*design, {200, 220}) * banded.devicePixelRatio();
    EXPECT_EQ(banded.pixel(lower), 0xFFFF0000u);
}

// Scrolling keeps what stays in sight and draws only the strips that come into it: after every
// step the window shows exactly what a whole drawing of the same view shows.
TEST_F(DrawnCardTest, ScrollingShowsWhatAWholeDrawingShows) {
    // At 300 % the card outgrows the window, so both scroll bars get a range of more than 200.
    app->MainFrame().RunCommand(cmd::kZoom300);
    for (int i = 0; i < 12; ++i) {
        auto ellipse =
            std::make_unique<CCircle>(QPoint(20 + i * 25, 20 + i * 12), QPoint(120 + i * 20, 110 + i * 10));
        // Each ellipse gets its own fill colour: the base multiplied by i + 1, with the alpha byte
        // forced to opaque.
        ellipse->m_fillColor = 0xFF000000u | (0x1F3F7Fu * (i + 1));
        Add(std::move(ellipse));
    }
    QScrollBar* across = design->View().horizontalScrollBar();
    QScrollBar* down = design->View().verticalScrollBar();
    ASSERT_GT(across->maximum(), 200);
    ASSERT_GT(down->maximum(), 200);
    const struct {
        int dx, dy;
    } steps[] = {{0, 37}, {53, 0}, {-20, -11}, {7, 90}, {0, -1}, {-3, 0}, {400, 300}};
    for (const auto& step : steps) {
        across->setValue(across->value() + step.dx);
        down->setValue(down->value() + step.dy);
        const int drawsBefore = design->View().CardDrawCount();
        const QImage scrolled = Shown();
        // A scroll costs exactly one card drawing, counted once when the next picture is made.
        EXPECT_EQ(design->View().CardDrawCount(), drawsBefore + 1);
        doc().UpdateAllViews();  // a new revision: drawn whole
        EXPECT_EQ(Shown(), scrolled) << step.dx << "," << step.dy;
    }
}
