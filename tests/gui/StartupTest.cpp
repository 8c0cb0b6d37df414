#include "app/SettingsStore.h"
#include "gui/ChildFrame.h"
#include "gui/GuiTestSupport.h"
#include "gui/MainFrame.h"
#include "gui/QuillonApp.h"

#include <QDialog>
#include <QCheckBox>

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
    // A cancelled wizard still gives a new 3.5 x 2 inch design.
    ASSERT_EQ(app.MainFrame().DesignWindows().size(), 1u);
    EXPECT_EQ(app.MainFrame().ActiveDesignWindow()->Title(), "Untitled1");
    app.MainFrame().close();
}

TEST(Startup, SwitchedOffDialogsDoNotAppearAndAFileSkipsTheWizard) {
    Sandbox sandbox;
    {
        CSettingsStore store;
        store.WriteInt("HideProfileDlg", 1);
        store.WriteInt("ShowTip", 0);
        store.Sync();
    }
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
        if (modal->windowTitle() == "Tip of the Day") modal->findChild<QCheckBox*>()->setChecked(false);
        if (dialog) dialog->reject();
    });
    CSettingsStore store;
    CQuillonApp app(store);
    app.Start(QString());
    EXPECT_EQ(store.ReadInt("ShowTip", 1), 0);
    app.MainFrame().close();
}
