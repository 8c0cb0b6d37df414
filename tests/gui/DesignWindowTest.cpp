#include "app/DisplayUnit.h"
#include "app/SettingsStore.h"
#include "document/DesignFile.h"
#include "document/QuillonDoc.h"
#include "elements/BasicShapes.h"
#include "gui/ChildFrame.h"
#include "gui/CommandIds.h"
#include "gui/CornerPanes.h"
#include "gui/GuiTestSupport.h"
#include "gui/MainFrame.h"
#include "gui/QuillonApp.h"
#include "gui/QuillonView.h"
#include "gui/TabView.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QDialog>
#include <QMimeData>
#include <QUrl>
#include <QSignalSpy>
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
        for (int side = 1; side <= sides; ++side) {
            auto rect = std::make_unique<CRectangle>(QPoint(100, 100), QPoint(200, 200));
            rect->m_fillColor = side == 1 ? 0xFFFF0000 : 0xFF0000FF;
            rect->m_side = side;
            doc.AddElement(std::move(rect));
        }
        const QString path = sandbox.DataPath("Samples/sample.qcd");
        WriteFile(path, {});
        EXPECT_TRUE(SaveDesignFile(path, doc).ok);
        return path;
    }
};

QRgb ViewPixel(CChildFrame& frame, QPoint logical) {
    QWidget* viewport = frame.View().viewport();
    const QImage image = viewport->grab().toImage();
    const QPoint pixel(int(logical.x() * frame.View().Zoom()), int(logical.y() * frame.View().Zoom()));
    return image.pixel(pixel * image.devicePixelRatio());
}

}  // namespace

TEST_F(DesignWindowTest, OpeningASamplePaintsItsCurrentSide) {
    CChildFrame* design = app->OpenDesign(WriteSample(2));
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->Title(), "sample.qcd");
    EXPECT_EQ(qRed(ViewPixel(*design, {150, 150})), 255);
    EXPECT_EQ(ViewPixel(*design, {300, 200}), 0xFFFFFFFFu);  // white card outside the rectangle
    EXPECT_EQ(ViewPixel(*design, {10, 10}), 0xFFC0C0C0u);    // grey around the card

    // The back tab shows the back side and names it in the corner.
    QTest::mouseClick(&design->Tabs(), Qt::LeftButton, {}, CTabView::BackTabRect().center());
    EXPECT_EQ(design->Document().CurrentSide(), 2);
    EXPECT_EQ(design->SideLabel().SideText(), "Back");
    EXPECT_EQ(qBlue(ViewPixel(*design, {150, 150})), 255);

    // Opening the same file again activates its window.
    EXPECT_EQ(app->OpenDesign(design->Document().PathName()), design);
    EXPECT_EQ(frame().DesignWindows().size(), 1u);
    EXPECT_EQ(frame().RecentFiles().value(0), design->Document().PathName());
}

TEST_F(DesignWindowTest, TheDesignTakesTheStoredShadowDefaults) {
    CQuillonDoc saved;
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

    store->WriteInt("ShadowColor", 0x00332211);
    store->WriteInt("ShadowLength", 9);
    store->Sync();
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
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(design->Tabs().LinkText(1), "Add Card BackSide");
    EXPECT_EQ(design->Tabs().LinkText(5), "Set Background Pic");
}

TEST_F(DesignWindowTest, ZoomCommandsStepAndReportInTheStatusBar) {
    CChildFrame* design = app->OpenDesign(WriteSample(1));
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(frame().PaneText(1), "Card Size: 3.500 x 2.000 inch");
    EXPECT_EQ(frame().PaneText(3), "Zoom:100%");
    frame().RunCommand(cmd::kZoomIn);
    EXPECT_EQ(frame().PaneText(3), "Zoom:150%");
    EXPECT_TRUE(frame().Action(cmd::kZoom150)->isChecked());
    frame().RunCommand(cmd::kZoom300);
    EXPECT_FALSE(frame().Action(cmd::kZoomIn)->isEnabled());
    frame().RunCommand(cmd::kZoom25);
    EXPECT_FALSE(frame().Action(cmd::kZoomOut)->isEnabled());
    EXPECT_EQ(frame().PaneText(3), "Zoom:25%");
    EXPECT_EQ(qRed(ViewPixel(*design, {150, 150})), 255);  // still painted at the new zoom

    frame().RunCommand(cmd::kZoom100);
    QTest::mouseMove(design->View().viewport(), QPoint(50, 50));
    EXPECT_EQ(frame().PaneText(2), "Mouse: 0.00, 0.00 inch");
    EXPECT_EQ(frame().PaneText(4), " ");
}

TEST_F(DesignWindowTest, GridToggleChecksTheItemAndDrawsLines) {
    CChildFrame* design = app->OpenDesign(WriteSample(1));
    ASSERT_NE(design, nullptr);
    EXPECT_NE(ViewPixel(*design, {90, 60}), 0xFFE6E6E6u);
    frame().RunCommand(cmd::kGrid);
    EXPECT_TRUE(frame().Action(cmd::kGrid)->isChecked());
    EXPECT_EQ(ViewPixel(*design, {90, 60}), 0xFFE6E6E6u);  // the grid line 40 units right of the card edge
}

TEST_F(DesignWindowTest, ResizeCardLinkTurnsTheCard) {
    CChildFrame* design = app->OpenDesign(WriteSample(1));
    ASSERT_NE(design, nullptr);
    answerer = std::make_unique<ModalAnswerer>([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
    QTest::mouseClick(&design->Tabs(), Qt::LeftButton, {}, CTabView::Links()[2].rect.center());
    EXPECT_EQ(answerer->titles, QStringList({"Change Publication Size"}));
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
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&frame(), &enter);
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&frame(), &drop);
    EXPECT_EQ(frame().DesignWindows().size(), 2u);
    EXPECT_EQ(frame().windowTitle(), "Morvane Quillon  - [second.qcd]");
}
