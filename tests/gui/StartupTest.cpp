#include "app/SettingsStore.h"
#include "document/DesignFile.h"
#include "document/QuillonDoc.h"
#include "elements/BasicShapes.h"
#include "gui/ChildFrame.h"
#include "gui/FirstPaintQuit.h"
#include "gui/GuiTestSupport.h"
#include "gui/MainFrame.h"
#include "gui/NewCardWizard.h"
#include "gui/QuillonApp.h"
#include "gui/QuillonView.h"
#include "gui/RulerView.h"
#include "app/DisplayUnit.h"

#include <QDialog>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quillon;
using namespace quillon::test;

TEST(Startup, FirstStartShowsProfileThenTipThenWizard) {
    Sandbox sandbox;
    ModalAnswerer answerer;
    CSettingsStore store;
    CQuillonApp app(store);
    ASSERT_TRUE(app.Start(QString()));
    EXPECT_EQ(answerer.titles, QStringList({"User Profile", "Tip of the Day", "Business Card Templates"}));
    // No tips file and no templates in the empty data folder: both are reported.
    EXPECT_TRUE(answerer.messages.contains(
        "File could not be opened. \nIf it is opened by another application, please close it."));
    // A cancelled wizard makes no design: the program waits with File > New and File > Open.
    EXPECT_TRUE(app.MainFrame().DesignWindows().empty());
    app.MainFrame().close();
}

TEST(Startup, SwitchedOffDialogsDoNotAppearAndAFileSkipsTheWizard) {
    Sandbox sandbox;
    StoreReturningUserSettings();
    ModalAnswerer answerer;
    CSettingsStore store;
    CQuillonApp app(store);
    // A file that cannot be opened ends the start-up with its message.
    EXPECT_FALSE(app.Start(sandbox.DataPath("missing.qcd")));
    EXPECT_TRUE(answerer.titles.isEmpty());
    EXPECT_EQ(answerer.messages.size(), 1);
    EXPECT_TRUE(app.MainFrame().DesignWindows().empty());
}

TEST(Startup, UntickingTheTipSwitchStoresShowTipZero) {
    Sandbox sandbox;
    {
        CSettingsStore store;
        store.WriteInt("HideProfileDlg", 1);
        store.Sync();
    }
    ModalAnswerer answerer([](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        // A message the tip dialog asks is titled by it too: only the dialog has the switch.
        if (modal->windowTitle() == "Tip of the Day" && !qobject_cast<QMessageBox*>(modal))
            modal->findChild<QCheckBox*>()->setChecked(false);
        if (dialog) dialog->reject();
    });
    CSettingsStore store;
    CQuillonApp app(store);
    app.Start(QString());
    EXPECT_EQ(store.ReadInt("ShowTip", 1), 0);
    app.MainFrame().close();
}

// The wizard stores the unit before the first design window exists; that window and
// the next start keep it, and rulers, status bar and the program-wide unit agree.
TEST(Startup, ACentimetreSizeFromTheWizardKeepsCentimetresAcrossRestarts) {
    Sandbox sandbox;
    SetCurrentDisplayUnit(DisplayUnit::Inch);
    const auto inCentimetres = [](CQuillonApp& app) {
        CChildFrame* design = app.MainFrame().ActiveDesignWindow();
        ASSERT_NE(design, nullptr);
        EXPECT_EQ(CurrentDisplayUnit(), DisplayUnit::Centimetre);
        EXPECT_TRUE(design->Ruler(Qt::Horizontal).Centimetres());
        EXPECT_TRUE(design->Ruler(Qt::Vertical).Centimetres());
        design->View().RefreshStatus();
        EXPECT_TRUE(app.MainFrame().PaneText(1).endsWith(" cm")) << app.MainFrame().PaneText(1).toStdString();
    };
    {
        ModalAnswerer answerer([](QWidget* modal) {
            auto* wizard = qobject_cast<CNewCardWizard*>(modal);
            if (!wizard) {
                if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
                return;
            }
            QTest::mouseClick(wizard->OtherSize(), Qt::LeftButton, {}, QPoint(5, 5));
            for (QLineEdit* box : {wizard->WidthBox(), wizard->HeightBox()}) {
                box->selectAll();
                QTest::keyClicks(box, box == wizard->WidthBox() ? "8.5" : "5.5");
            }
            wizard->UnitList()->setFocus();
            QTest::keyClick(wizard->UnitList(), Qt::Key_Down);
            ASSERT_EQ(wizard->UnitList()->currentIndex(), 1);
            QPushButton* ok = wizard->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        CSettingsStore store;
        CQuillonApp app(store);
        ASSERT_TRUE(app.Start(QString()));
        EXPECT_TRUE(answerer.titles.contains("Business Card Templates"));
        inCentimetres(app);
        EXPECT_EQ(store.ReadUnitType(), 1);
        app.MainFrame().close();
    }
    SetCurrentDisplayUnit(DisplayUnit::Inch);  // as a new process starts
    {
        // The next start opens a design (a cancelled wizard makes none); its window reads the stored unit.
        const QString path = sandbox.DataPath("again.qcd");
        CQuillonDoc doc;
        ASSERT_TRUE(SaveDesignFile(path, doc).ok);
        ModalAnswerer answerer;
        CSettingsStore store;
        CQuillonApp app(store);
        ASSERT_TRUE(app.Start(path));
        inCentimetres(app);
        app.MainFrame().close();
    }
    SetCurrentDisplayUnit(DisplayUnit::Inch);
}

// The start-up benchmark's switch: the program ends by itself once the design it opened
// has been painted.
TEST(Startup, TheFirstPaintProbeQuitsOnceTheOpenedDesignIsPainted) {
    Sandbox sandbox;
    StoreReturningUserSettings();
    CQuillonDoc doc;
    doc.AddElement(std::make_unique<CRectangle>(QPoint(100, 100), QPoint(200, 200)));
    const QString path = sandbox.DataPath("probe.qcd");
    ASSERT_TRUE(SaveDesignFile(path, doc).ok);

    ModalAnswerer answerer;
    CSettingsStore store;
    CQuillonApp app(store);
    CFirstPaintQuit probe;
    ASSERT_TRUE(app.Start(path));
    QTimer guard;  // ends a loop that the probe never ends
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    guard.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(answerer.titles.isEmpty());
    app.MainFrame().close();
}
