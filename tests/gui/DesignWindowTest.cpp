/*
 * Drives the main window end to end with real design files. It covers opening and reopening, side
 * tabs, zoom, the grid, bleed and proof views, card resizing, drag and drop, and the Window menu.
 * It also covers fit-to-window and wheel zoom, hidden panels, a dark palette and idle painting.
 * Most tests open a sample written by WriteSample into the sandbox. They check results by grabbing
 * the view's viewport and reading pixels at logical points through ViewPoint, or by reading status
 * bar panes and action states. Modal boxes raised by commands are answered by the fixture's
 * ModalAnswerer, which tests replace when a dialog needs a particular answer.
 */
#include "app/DisplayUnit.h"
#include "app/SettingsStore.h"
#include "document/DesignFile.h"
#include "document/QuillonDoc.h"
#include "elements/BasicShapes.h"
#include "gui/ChildFrame.h"
#include "gui/CommandIds.h"
#include "gui/CommandIcon.h"
#include "gui/CornerPanes.h"
#include "gui/GuiTestSupport.h"
#include "gui/MainFrame.h"
#include "gui/QuillonApp.h"
#include "gui/QuillonView.h"
#include "gui/properties/PropertySheetWidget.h"
#include "gui/TabView.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPalette>
#include <QDialog>
#include <QDockWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QWheelEvent>
#include <QMimeData>
#include <QUrl>
#include <QSignalSpy>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillon;
using namespace quillon::test;

namespace {

struct DesignWindowTest : ::testing::Test {
    Sandbox sandbox;
    std::unique_ptr<CSettingsStore> store;
    std::unique_ptr<CQuillonApp> app;
    std::unique_ptr<ModalAnswerer> answerer = std::make_unique<ModalAnswerer>();

    void SetUp() override {
        // Set before the app is created, so the status bar panes read in inches as the expected
        // strings assume.
        SetCurrentDisplayUnit(DisplayUnit::Inch);
        store = std::make_unique<CSettingsStore>();
        app = std::make_unique<CQuillonApp>(*store);
        app->MainFrame().resize(1000, 700);
        app->MainFrame().show();
    }
    void TearDown() override {
        CloseWithoutSaving(app);
    }
    CMainFrame& frame() { return app->MainFrame(); }

    // A design holding one red rectangle on the front and a blue one on the back.
    QString WriteSample(int sides) {
        CQuillonDoc doc;
        doc.SetSideCount(sides);
        // Sides are numbered from 1: side 1 gets red and any other side blue. Each rectangle spans
        // logical (100,100) to (200,200), so (150,150) is inside it on every side.
        for (int side = 1; side <= sides; ++side) {
            auto rect = std::make_unique<CRectangle>(QPoint(100, 100), QPoint(200, 200));
            rect->m_fillColor = side == 1 ? 0xFFFF0000 : 0xFF0000FF;
            rect->m_side = side;
            doc.AddElement(std::move(rect));
        }
        const QString path = sandbox.DataPath("Samples/sample.qcd");
        // The path is created as an empty file before SaveDesignFile writes to it.
        WriteFile(path, {});
        // EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in a function that
        // returns a value; the path is returned either way.
        EXPECT_TRUE(SaveDesignFile(path, doc).ok);
        return path;
    }
};

QRgb ViewPixel(CChildFrame& frame, QPoint logical) {
    const QImage image = frame.View().viewport()->grab().toImage();
    // ViewPoint gives viewport coordinates in logical pixels; scaling by devicePixelRatio finds
    // the same spot in the grabbed image, for example (40,30) at ratio 2 is image pixel (80,60).
    return image.pixel(ViewPoint(frame, logical) * image.devicePixelRatio());
}

}  // namespace

TEST_F(DesignWindowTest, OpeningASamplePaintsItsCurrentSide) {
    CChildFrame* design = app->OpenDesign(WriteSample(2));
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->Title(), "sample.qcd");
    EXPECT_EQ(qRed(ViewPixel(*design, {150, 150})), 255);
    EXPECT_EQ(ViewPixel(*design, {300, 200}), 0xFFFFFFFFu);  // white card outside the rectangle
    EXPECT_EQ(ViewPixel(*design, {30, 30}), 0xFFC0C0C0u);    // grey around the card

    // The back tab shows the back side and names it in the corner.
    QTest::mouseClick(&design->Tabs(), Qt::LeftButton, {}, CTabView::BackTabRect().center());
    // The click on the back tab switches the document to side 2, whose rectangle is blue.
    EXPECT_EQ(design->Document().CurrentSide(), 2);
    EXPECT_EQ(design->SideLabel().SideText(), "Back");
    EXPECT_EQ(qBlue(ViewPixel(*design, {150, 150})), 255);

    // Opening the same file again activates its window.
    EXPECT_EQ(app->OpenDesign(design->Document().PathName()), design);
    EXPECT_EQ(frame().DesignWindows().size(), 1u);
    // The reopened path sits first in the recent files list.
    EXPECT_EQ(frame().RecentFiles().value(0), design->Document().PathName());
}

TEST_F(DesignWindowTest, TheDesignTakesTheStoredShadowDefaults) {
    CQuillonDoc saved;
    // The document is saved with its own shadow, but an opened design takes the shadow from the
    // settings: grey 0xFFC0C0C0 and length 6 when nothing is stored.
    saved.SetShadow(0xFF010203, 2);
    const QString path = sandbox.DataPath("Samples/shadow.qcd");
    WriteFile(path, {});
    ASSERT_TRUE(SaveDesignFile(path, saved).ok);

    // First start: the settings' defaults, not the document's own.
    CChildFrame* first = app->OpenDesign(path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Document().ShadowColor(), 0xFFC0C0C0u);
    EXPECT_EQ(first->Document().ShadowLength(), 6);
    CloseWithoutSaving(app);

    // Stored as 0x00332211 and expected back as 0xFF112233: the stored int is read with its low
    // byte as red and its high byte as blue, and the alpha is made opaque.
    store->WriteInt("ShadowColor", 0x00332211);
    store->WriteInt("ShadowLength", 9);
    store->Sync();
    // The new app reads the same store that was just synced, so the stored shadow applies.
    app = std::make_unique<CQuillonApp>(*store);
    CChildFrame* second = app->OpenDesign(path);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Document().ShadowColor(), 0xFF112233u);
    EXPECT_EQ(second->Document().ShadowLength(), 9);
}

TEST_F(DesignWindowTest, OneSidedDesignIgnoresTheBackTabPlace) {
    CChildFrame* design = app->OpenDesign(WriteSample(1));
    ASSERT_NE(design, nullptr);
    QSignalSpy chosen(&design->Tabs(), &CTabView::sideChosen);
    QTest::mouseClick(&design->Tabs(), Qt::LeftButton, {}, CTabView::BackTabRect().center());
    // On a one-sided design the back tab place is not a tab, so the spy sees no sideChosen
    // emission.
    EXPECT_EQ(chosen.count(), 0);
    // Link 1 offers adding a back side and link 5 a background picture.
    EXPECT_EQ(design->Tabs().LinkText(1), "Add Card BackSide");
    EXPECT_EQ(design->Tabs().LinkText(5), "Set Background Pic");
}

TEST_F(DesignWindowTest, ZoomCommandsStepAndReportInTheStatusBar) {
    CChildFrame* design = app->OpenDesign(WriteSample(1));
    ASSERT_NE(design, nullptr);
    // The card is 350 x 200 units, as the resize test shows, and 100 units to the inch gives 3.500
    // x 2.000.
    EXPECT_EQ(frame().PaneText(1), "Card Size: 3.500 x 2.000 inch");
    frame().RunCommand(cmd::kZoom100);
    EXPECT_EQ(frame().PaneText(3), "Zoom:100%");
    // Zoom In from 100% steps to 150%, and the matching zoom item becomes checked.
    frame().RunCommand(cmd::kZoomIn);
    EXPECT_EQ(frame().PaneText(3), "Zoom:150%");
    EXPECT_TRUE(frame().Action(cmd::kZoom150)->isChecked());
    frame().RunCommand(cmd::kZoom300);
    // 300% and 25% are the ends of the range: Zoom In is disabled at the top and Zoom Out at the
    // bottom.
    EXPECT_FALSE(frame().Action(cmd::kZoomIn)->isEnabled());
    frame().RunCommand(cmd::kZoom25);
    EXPECT_FALSE(frame().Action(cmd::kZoomOut)->isEnabled());
    EXPECT_EQ(frame().PaneText(3), "Zoom:25%");
    EXPECT_EQ(qRed(ViewPixel(*design, {150, 150})), 255);  // still painted at the new zoom

    frame().RunCommand(cmd::kZoom100);
    // The card's top-left corner is at logical (50,50), as cardCentre below also uses, so the
    // pointer there reads 0.00, 0.00.
    QTest::mouseMove(design->View().viewport(), ViewPoint(*design, {50, 50}));
    EXPECT_EQ(frame().PaneText(2), "Mouse: 0.00, 0.00 inch");
    EXPECT_EQ(frame().PaneText(4), " ");
}

TEST_F(DesignWindowTest, GridToggleChecksTheItemAndDrawsLines) {
    CChildFrame* design = app->OpenDesign(WriteSample(1));
    ASSERT_NE(design, nullptr);
    frame().RunCommand(cmd::kZoom100);
    // Before the toggle this point is not the grid colour; afterwards a grid line passes through
    // it.
    EXPECT_NE(ViewPixel(*design, {90, 60}), 0xFFE6E6E6u);
    frame().RunCommand(cmd::kGrid);
    EXPECT_TRUE(frame().Action(cmd::kGrid)->isChecked());
    EXPECT_EQ(ViewPixel(*design, {90, 60}), 0xFFE6E6E6u);  // the grid line 40 units right of the card edge
}

// View > Show Bleed and Safe Area tints the 3 mm beyond the card; View > Proof Colours shows the
// red rectangle as the CMYK press prints it, less saturated, and white paper stays white.
TEST_F(DesignWindowTest, BleedAndProofItemsOfTheViewMenuChangeWhatTheViewShows) {
    CChildFrame* design = app->OpenDesign(WriteSample(1));
    ASSERT_NE(design, nullptr);
    frame().RunCommand(cmd::kZoom100);
    // Finds an item under "&View" by its exact text, mnemonic included, triggers it and returns
    // its checked state after the toggle; a missing item fails the test and returns false.
    const auto trigger = [&](const QString& text) {
        for (QAction* menu : frame().menuBar()->actions())
            if (menu->text() == "&View")
                for (QAction* item : menu->menu()->actions())
                    if (item->text() == text) {
                        item->trigger();
                        return item->isChecked();
                    }
        ADD_FAILURE() << "no item " << text.toStdString();
        return false;
    };
    // With the card's left edge at x=50 and 3 mm being about 12 units, x=46 lies 4 units out,
    // inside the bleed, and x=30 lies 20 units out, beyond it.
    const QPoint inBleed(46, 150), beyondBleed(30, 150), red(150, 150), paper(300, 200);
    EXPECT_EQ(ViewPixel(*design, inBleed), 0xFFC0C0C0u);
    EXPECT_TRUE(trigger("Show &Bleed and Safe Area"));
    const QRgb tinted = ViewPixel(*design, inBleed);
    // "Tinted" means red exceeds green by more than 20.
    EXPECT_GT(qRed(tinted), qGreen(tinted) + 20) << std::hex << tinted;
    EXPECT_EQ(ViewPixel(*design, beyondBleed), 0xFFC0C0C0u);

    EXPECT_EQ(ViewPixel(*design, red), 0xFFFF0000u);
    EXPECT_TRUE(trigger("Proof &Colours"));
    const QRgb proofed = ViewPixel(*design, red);
    EXPECT_NE(proofed, 0xFFFF0000u);
    EXPECT_GT(qRed(proofed), 180);
    // Proofing makes pure red less saturated: red stays above 180 while green plus blue rise above
    // 10.
    EXPECT_GT(qGreen(proofed) + qBlue(proofed), 10) << std::hex << proofed;
    EXPECT_GT(qGreen(ViewPixel(*design, paper)), 245);
    // A second trigger turns proofing off and the exact red returns.
    EXPECT_FALSE(trigger("Proof &Colours"));
    EXPECT_EQ(ViewPixel(*design, red), 0xFFFF0000u);
}

TEST_F(DesignWindowTest, ResizeCardLinkTurnsTheCard) {
    CChildFrame* design = app->OpenDesign(WriteSample(1));
    ASSERT_NE(design, nullptr);
    // Accepting the Change Publication Size dialog as it opens is what turns the card.
    answerer = std::make_unique<ModalAnswerer>([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
    // Link 2 is the resize-card link.
    QTest::mouseClick(&design->Tabs(), Qt::LeftButton, {}, CTabView::Links()[2].rect.center());
    EXPECT_EQ(answerer->titles, QStringList({"Change Publication Size"}));
    // Width and height swap, 350 x 200 becoming 200 x 350, shown as 2.000 x 3.500 inch.
    EXPECT_EQ(design->Document().CardWidth(), 200);
    EXPECT_EQ(design->Document().CardHeight(), 350);
    EXPECT_EQ(frame().PaneText(1), "Card Size: 2.000 x 3.500 inch");
}

TEST_F(DesignWindowTest, DroppedFilesOpenOneWindowEach) {
    const QString first = WriteSample(1);
    const QString second = sandbox.DataPath("second.qcd");
    ASSERT_TRUE(QFile::copy(first, second));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
    // The enter event goes first, as in a real drag, so the frame can accept it before the drop.
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&frame(), &enter);
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&frame(), &drop);
    EXPECT_EQ(frame().DesignWindows().size(), 2u);
    // The last dropped file's window is active and gives the title; "[*]" is Qt's placeholder for
    // the modified marker.
    EXPECT_EQ(frame().windowTitle(), QStringLiteral("second.qcd[*] \u2013 Morvane Quillon"));
}

TEST_F(DesignWindowTest, RemovingTheBackSideWhileItIsShownShowsTheFront) {
    CChildFrame* design = app->OpenDesign(WriteSample(2));
    ASSERT_NE(design, nullptr);
    QTest::mouseClick(&design->Tabs(), Qt::LeftButton, {}, CTabView::BackTabRect().center());
    ASSERT_EQ(design->SideLabel().SideText(), "Back");
    // ASSERT inside this void lambda only leaves the lambda; Yes confirms removing the back side.
    answerer = std::make_unique<ModalAnswerer>([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_TRUE(box);
        box->button(QMessageBox::Yes)->click();
    });
    frame().RunCommand(cmd::kBackSide);
    // `messages` holds the message boxes the answerer saw, so exactly one was shown.
    EXPECT_EQ(answerer->messages.size(), 1);
    EXPECT_EQ(design->Document().SideCount(), 1);
    EXPECT_EQ(design->SideLabel().SideText(), "Front");
    // The tabs and the side label follow the document back to side 1.
    EXPECT_EQ(design->Tabs().ChosenSide(), 1);
    EXPECT_EQ(qRed(ViewPixel(*design, {150, 150})), 255);
}

// Tabs, the title with its unsaved-changes marker and the Window menu's list.
TEST_F(DesignWindowTest, DesignsAreClosableMovableTabsListedInTheWindowMenu) {
    const QString first = WriteSample(1);
    const QString second = sandbox.DataPath("second.qcd");
    ASSERT_TRUE(QFile::copy(first, second));
    CChildFrame* one = app->OpenDesign(first);
    CChildFrame* two = app->OpenDesign(second);
    ASSERT_TRUE(one && two);
    QMdiArea* area = frame().MdiArea();
    EXPECT_EQ(area->viewMode(), QMdiArea::TabbedView);
    EXPECT_TRUE(area->tabsClosable() && area->tabsMovable());
    EXPECT_EQ(frame().windowTitle(), QStringLiteral("second.qcd[*] \u2013 Morvane Quillon"));
    EXPECT_FALSE(frame().isWindowModified());
    // Select All and Rotate act on the active design, the second one opened, so only its window
    // and the frame become modified.
    frame().RunCommand(cmd::kSelectAll);
    frame().RunCommand(cmd::kRotateClockwise);
    EXPECT_TRUE(frame().isWindowModified());
    EXPECT_TRUE(two->isWindowModified());
    EXPECT_FALSE(one->isWindowModified());

    QMenu* window = nullptr;
    for (QAction* top : frame().menuBar()->actions())
        if (top->text() == "&Window") window = top->menu();
    ASSERT_NE(window, nullptr);
    // Emitted by hand so that the menu rebuilds its window list without being opened.
    Q_EMIT window->aboutToShow();
    QStringList entries;
    QAction* firstEntry = nullptr;
    for (QAction* action : window->actions()) {
        // Window list entries are the actions whose text starts with '&' and a digit; a trailing "
        // *" marks the unsaved design.
        if (action->text().startsWith('&') && action->text().at(1).isDigit()) {
            entries << action->text();
            if (!firstEntry) firstEntry = action;
        }
    }
    EXPECT_EQ(entries, QStringList({"&1 sample.qcd", "&2 second.qcd *"}));
    ASSERT_NE(firstEntry, nullptr);
    firstEntry->trigger();
    EXPECT_EQ(frame().ActiveDesignWindow(), one);
    EXPECT_EQ(frame().windowTitle(), QStringLiteral("sample.qcd[*] \u2013 Morvane Quillon"));

    // Tile leaves the tabs; the Tabs item brings them back.
    frame().RunCommand(cmd::kWindowTile);
    EXPECT_EQ(area->viewMode(), QMdiArea::SubWindowView);
    EXPECT_FALSE(frame().Action(cmd::kWindowTabs)->isChecked());
    frame().RunCommand(cmd::kWindowTabs);
    EXPECT_EQ(area->viewMode(), QMdiArea::TabbedView);
}

// A new design fits its card into the window, centred; a chosen zoom ends that,
// Ctrl+0 brings it back and Ctrl+wheel zooms around the pointer.
TEST_F(DesignWindowTest, TheCardFitsCentredAndCtrlWheelZoomsAroundThePointer) {
    CChildFrame* design = app->OpenDesign(WriteSample(1));
    ASSERT_NE(design, nullptr);
    CQuillonView& view = design->View();
    // The card spans 350 x 200 units from (50,50), so its centre is (225,150).
    const QPoint cardCentre(50 + 175, 50 + 100);
    const auto expectCentred = [&] {
        const QPoint offset = ViewPoint(*design, cardCentre) - view.viewport()->rect().center();
        // The card centre must be within 3 pixels of the viewport centre, measured as |dx| + |dy|.
        EXPECT_LE(offset.manhattanLength(), 3) << offset.x() << "," << offset.y();
    };
    EXPECT_TRUE(view.Fitting());
    // The fit zoom is not there at once, so the test waits up to 2 s for the zoom to pass 100%.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.Zoom() > 1.0f; }, 2000)) << view.Zoom();
    expectCentred();

    frame().RunCommand(cmd::kZoom100);
    EXPECT_FALSE(view.Fitting());
    expectCentred();  // smaller than the window: centred too

    // The frame is made active and the view focused before Ctrl+0 is sent.
    frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    view.setFocus();
    QTest::keyClick(view.viewport(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_TRUE(view.Fitting());
    expectCentred();

    const QPoint pointer = ViewPoint(*design, {120, 90});
    const float before = view.Zoom();
    // One upward notch of 120 angle-delta units with Ctrl held zooms in around the pointer.
    QWheelEvent wheel(QPointF(pointer), QPointF(view.viewport()->mapToGlobal(pointer)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    EXPECT_GT(view.Zoom(), before);
    EXPECT_FALSE(view.Fitting());
    // As far as the scroll range allows: a design area still smaller than the window stays centred.
    const QPoint under = view.WindowToLogical(pointer);
    // The point under the pointer may drift by up to 12 units, which allows for the clamping of
    // the scroll range.
    EXPECT_LE((under - QPoint(120, 90)).manhattanLength(), 12) << under.x() << "," << under.y();
}

TEST_F(DesignWindowTest, SidePanelsHideToGiveTheViewRoomAndStayHidden) {
    CChildFrame* design = app->OpenDesign(WriteSample(1));
    ASSERT_NE(design, nullptr);
    QApplication::processEvents();
    const int width = design->View().width();
    EXPECT_TRUE(frame().Action(cmd::kSidePanel)->isChecked());
    frame().RunCommand(cmd::kSidePanel);
    QApplication::processEvents();
    EXPECT_FALSE(design->Tabs().isVisible());
    EXPECT_FALSE(design->SideLabel().isVisible());
    EXPECT_GT(design->View().width(), width);
    EXPECT_FALSE(frame().Action(cmd::kSidePanel)->isChecked());
    // Hides the properties dock as well; both choices must come back after a restart.
    frame().RunCommand(cmd::kPropertiesPanel);
    EXPECT_TRUE(frame().PropertiesDock()->isHidden());

    CloseWithoutSaving(app);
    // The new app reads the same store, so the hidden panels and unchecked items come from the
    // saved settings.
    app = std::make_unique<CQuillonApp>(*store);
    frame().show();
    CChildFrame* again = app->OpenDesign(WriteSample(1));
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->Tabs().isVisible());
    EXPECT_FALSE(frame().Action(cmd::kSidePanel)->isChecked());
    EXPECT_TRUE(frame().PropertiesDock()->isHidden());
    EXPECT_FALSE(frame().Action(cmd::kPropertiesPanel)->isChecked());
}

namespace {

// Lightness is the HSL lightness, from 0 to 255.
int Lightness(QRgb c) { return QColor::fromRgb(c).lightness(); }

}  // namespace

// Under a dark palette the side panel, the Tips panel and the drawn letter icons follow it.
TEST_F(DesignWindowTest, PanelsAndDrawnIconsFollowADarkPalette) {
    // The desktop's palette is there before the program starts.
    CloseWithoutSaving(app);
    // The dark palette is in place for the rest of the test, before the app and its widgets are
    // built.
    DarkPalette dark;
    app = std::make_unique<CQuillonApp>(*store);
    app->MainFrame().show();
    CChildFrame* design = NewDesignWithDefaults(*app);
    ASSERT_NE(design, nullptr);
    const QImage tabs = design->Tabs().grab().toImage();
    // This pixel sits mid-width, 200 logical pixels down, in the common tasks area; a lightness
    // below 80 counts as dark.
    EXPECT_LT(Lightness(tabs.pixel(tabs.width() / 2, 200 * tabs.devicePixelRatio())), 80) << "the common tasks";

    QWidget* tips = nullptr;
    for (auto* label : frame().PropertySheet().findChildren<QLabel*>())
        if (label->text().contains("double click")) tips = label;
    ASSERT_NE(tips, nullptr);
    tips->ensurePolished();
    const QImage tipsImage = tips->grab().toImage();
    // A pixel 2 in from the bottom-right corner, taken as panel background rather than text.
    EXPECT_LT(Lightness(tipsImage.pixel(tipsImage.width() - 2, tipsImage.height() - 2)), 80) << "the Tips panel";

    for (int id : {cmd::kBold, cmd::kItalic, cmd::kUnderline}) {
        const QImage icon = CommandIcon(id).pixmap(16, 16).toImage();
        int lightest = 0;
        // Only pixels more than half opaque count; the lightest of them must exceed 150 for the
        // letter to stand out.
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                if (qAlpha(icon.pixel(x, y)) > 128) lightest = std::max(lightest, Lightness(icon.pixel(x, y)));
        EXPECT_GT(lightest, 150) << "the letter of icon " << id << " is lost on a dark bar";
    }
}

namespace {
// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // Returning false lets the paint reach the widget; the filter only counts.
        return false;
    }
};
}  // namespace

// A design window with nothing happening paints no more: a paint that asked for the next one
// would keep a core busy for as long as the design is open.
TEST_F(DesignWindowTest, AnIdleDesignWindowStopsPainting) {
    CChildFrame* design = app->OpenDesign(WriteSample(1));
    ASSERT_NE(design, nullptr);
    QWidget* viewport = design->View().viewport();
    PaintCounter counter;
    viewport->installEventFilter(&counter);
    // One forced repaint, then 300 ms of event processing in 20 ms slices; a window that kept
    // scheduling paints would far exceed the two allowed.
    viewport->repaint();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_LE(counter.paints, 2);
}
