/*
 * Tests the main window: its menus with and without a design, the menu keys of the menu tables in
 * every language, and item texts changed while a design runs. It also covers accelerators and
 * toolbars, toolbar toggles, enabled commands, the progress indicator, the status bar's lock
 * panes, arranging minimised windows and storing the window placement. AppFixture builds a
 * settings store and the program in a fresh sandbox before each test and closes the program
 * without saving after it. Menus are compared as flat lists from Flatten, whose entries carry the
 * command id from each action's data, so one expected list checks both texts and ids.
 */
#include "app/SettingsStore.h"
#include "app/UiLanguage.h"
#include "gui/Translators.h"
#include "gui/ChildFrame.h"
#include "gui/CommandIds.h"
#include "gui/GuiTestSupport.h"
#include "gui/MainFrame.h"
#include "gui/MenuTables.h"
#include "gui/ProgressBar.h"
#include "gui/QuillonApp.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace quillon;
using namespace quillon::test;

namespace {

// A menu as "text=id" entries, "-" for separators and "text>" for popups followed by
// their items and "<".
QStringList Flatten(const QList<QAction*>& actions) {
    // Recurses into popups, so the View menu's Zoom popup becomes "&Zoom>", its items, then "<".
    // Separators and popups are always listed, while plain items that are not visible are dropped.
    QStringList out;
    for (QAction* a : actions) {
        if (a->isSeparator()) out << "-";
        else if (a->menu()) out << a->text() + ">" << Flatten(a->menu()->actions()) << "<";
        else if (a->isVisible()) out << QStringLiteral("%1=%2").arg(a->text()).arg(a->data().toInt());
    }
    return out;
}

// The title must match exactly, mnemonic ampersand included. When no top menu matches, the list is
// empty.
QStringList TopMenu(QMenuBar* bar, const QString& title) {
    for (QAction* a : bar->actions())
        if (a->text() == title) return Flatten(a->menu()->actions());
    return {};
}

// The sandbox is built before SetUp makes the store, so the store reads and writes the sandbox's
// settings. The program is given the store, so the store is made first.
struct AppFixture : ::testing::Test {
    Sandbox sandbox;
    std::unique_ptr<CSettingsStore> store;
    std::unique_ptr<CQuillonApp> app;

    void SetUp() override {
        store = std::make_unique<CSettingsStore>();
        app = std::make_unique<CQuillonApp>(*store);
    }
    void TearDown() override {
        CloseWithoutSaving(app);
    }
    CMainFrame& frame() { return app->MainFrame(); }
    CChildFrame* NewDesign() {
        return NewDesignWithDefaults(*app);
    }
};

using MainFrameTest = AppFixture;

}  // namespace

// Without a design only File, View and Help exist, and the recent-file item is disabled. A new
// design brings the full set of seven menus.
TEST_F(MainFrameTest, MenusFollowTheActiveDesignWindow) {
    frame().show();
    QStringList titles;
    for (QAction* a : frame().menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles, QStringList({"&File", "&View", "&Help"}));
    EXPECT_EQ(TopMenu(frame().menuBar(), "&File"),
              QStringList({"&New\tCtrl+N=57600", "&Open...\tCtrl+O=57601", "-", "&Explore Samples...=285", "-",
                           "P&rint Setup...=57606", "-", "Recent File=57616", "-", "E&xit\tCtrl+Q=57665"}));
    EXPECT_FALSE(frame().Action(cmd::kFileMru1)->isEnabled());

    NewDesign();
    titles.clear();
    for (QAction* a : frame().menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&View", "&Insert", "&Tools", "&Window", "&Help"}));
    EXPECT_EQ(TopMenu(frame().menuBar(), "&View"),
              QStringList({"&Zoom>", "&Zoom In\tCtrl+==250", "Z&oom Out\tCtrl+ -=251", "-", "&25%=228", "&50%=225",
                           "&75%=229", "&100%=230", "150&%=231", "20&0%=226", "&300%=232", "<", "&Fit Card\tCtrl+0=262",
                           "-", "&Grid=147", "Show &Bleed and Safe Area=266", "Proof &Colours=267", "-",
                           "&Toolbars>", "&Standard=59392", "S&hapes=253", "&Formatting=254",
                           "&Actions=257", "<", "Card Sides &Panel=263", "P&roperties Panel=265",
                           "&Status Bar=59393"}));
    const QStringList file = TopMenu(frame().menuBar(), "&File");
    EXPECT_TRUE(file.contains("&Explore Samples...=285"));
    EXPECT_TRUE(file.contains("Save As &Image...\tCtrl+I=152"));
    const QStringList tools = TopMenu(frame().menuBar(), "&Tools");
    // Five entries: the popup's header, its three items and the closing "<".
    EXPECT_EQ(tools.mid(tools.indexOf("&Text Font>"), 5),
              QStringList({"&Text Font>", "&Bold=245", "&Italics=246", "&Underlined=247", "<"}));
}

// Every item of a menu has a key of its own (the recent files and the design list are
// numbered), in every language; checked on the tables, so that items added to them are checked too.
namespace {
// Separators and the first recent-file item are skipped. Each call starts its own map, so keys
// only have to differ among the items of one menu level, and each popup's children are checked as
// a level of their own.
void ExpectOwnKeys(const std::vector<MenuNode>& items, const QString& where) {
    QHash<QChar, QString> taken;
    for (const MenuNode& node : items) {
        if (node.kind == MenuNode::Kind::Separator || node.id == cmd::kFileMru1) continue;
        const QString text = MenuText(node);
        const QChar key = MnemonicOf(text);
        EXPECT_FALSE(key.isNull()) << where.toStdString() << ": \"" << text.toStdString() << "\" has no key";
        if (!key.isNull() && taken.contains(key))
            ADD_FAILURE() << where.toStdString() << ": \"" << text.toStdString() << "\" and \""
                          << taken[key].toStdString() << "\" share the key " << QString(key).toStdString();
        taken.insert(key, text);
        if (node.kind == MenuNode::Kind::Popup) ExpectOwnKeys(node.children, where + " > " + text);
    }
}
}  // namespace

// Each language's translators stay in effect while its four tables are checked, so MenuText gives
// that language's texts.
TEST(MenuTables, EveryItemOfEveryMenuHasAKeyOfItsOwn) {
    struct Table { const char* name; const std::vector<MenuNode>& menu; };
    for (const UiLanguage& language : UiLanguages()) {
        const CTranslators translators(QString::fromLatin1(language.code));
        for (const Table& t : {Table{"no design", MenuNoDesign()}, Table{"design", MenuWithDesign()},
                               Table{"element popup", PopupMenu(kElementPopupMenu)},
                               Table{"view popup", PopupMenu(kViewPopupMenu)}})
            ExpectOwnKeys(t.menu, QString::fromLatin1(language.code) + ": " + QString::fromLatin1(t.name));
    }
}

// The texts a design changes while it runs keep the key of their menu text.
TEST_F(MainFrameTest, ChangedItemTextsKeepTheirKeys) {
    // UpdateCommandUI sets the texts a design changes. KeepMnemonic puts the old text's key letter
    // into the new text, so "Add/Remove Back &Side" gives "Remove Back &Side of Card". "Cancel"
    // has no 's', so it stays without a key.
    frame().show();
    CChildFrame* design = NewDesign();
    ASSERT_TRUE(design);
    frame().UpdateCommandUI();
    EXPECT_EQ(frame().Action(cmd::kBackSide)->text(), "Add Back &Side of Card");
    EXPECT_EQ(frame().Action(cmd::kSelectBackground)->text(), "Select &Background...");
    EXPECT_EQ(frame().Action(cmd::kRemoveBackground)->text(), "Re&move Background");
    EXPECT_EQ(KeepMnemonic("Remove Back Side of Card", "Add/Remove Back &Side"), "Remove Back &Side of Card");
    EXPECT_EQ(KeepMnemonic("Cancel", "&Save"), "Cancel");
}

// Each listed key sequence only has to be among the action's shortcuts, so Undo can have both
// Ctrl+Z and Alt+Backspace. In the Actions toolbar's id list, 0 stands for a separator. Every
// toolbar button other than a separator must have an icon.
TEST_F(MainFrameTest, AcceleratorsAndToolbarsFollowTheResourceTables) {
    struct Key { int id; const char* keys; };
    for (const Key& k : {Key{cmd::kUndo, "Ctrl+Z"}, Key{cmd::kUndo, "Alt+Backspace"},
                         Key{cmd::kCut, "Shift+Del"}, Key{cmd::kCopy, "Ctrl+Ins"},
                         Key{cmd::kPaste, "Shift+Ins"}, Key{cmd::kZoomIn, "Ctrl+="}, Key{cmd::kZoomOut, "Ctrl+-"},
                         Key{cmd::kSaveAsImage, "Ctrl+I"}, Key{cmd::kHelp, "F1"}, Key{cmd::kFitCard, "Ctrl+0"},
                         Key{cmd::kFileClose, "Ctrl+W"}, Key{cmd::kAppExit, "Ctrl+Q"}})
        EXPECT_TRUE(frame().Action(k.id)->shortcuts().contains(QKeySequence(k.keys))) << k.id << " " << k.keys;

    QStringList titles;
    for (QToolBar* bar : frame().ToolBars()) titles << bar->windowTitle();
    EXPECT_EQ(titles, QStringList({"Standard", "Formatting", "Shapebar", "More Shapebar", "Actions"}));
    QList<int> actions;
    for (QAction* a : frame().ToolBar(cmd::kToolbarActions)->actions()) actions << (a->isSeparator() ? 0 : a->data().toInt());
    EXPECT_EQ(actions, QList<int>({240, 241, 242, 243, 0, 143, 144}));
    EXPECT_EQ(frame().toolBarArea(frame().ToolBar(cmd::kToolbarShapes)), Qt::LeftToolBarArea);
    EXPECT_EQ(frame().Action(cmd::kAlignLeft)->toolTip(), "Align Left");
    EXPECT_EQ(frame().Action(cmd::kAlignLeft)->statusTip(), "Align selected items to left");
    for (QToolBar* bar : frame().ToolBars())
        for (QAction* a : bar->actions())
            if (!a->isSeparator()) EXPECT_FALSE(a->icon().isNull()) << a->data().toInt();
}

// Running a toolbar's command toggles both the bar's visibility and its menu item's check mark.
TEST_F(MainFrameTest, ToolbarTogglesHideTheirBarAndCheckTheItem) {
    frame().show();
    QToolBar* actions = frame().ToolBar(cmd::kToolbarActions);
    ASSERT_TRUE(actions->isVisible());
    frame().RunCommand(cmd::kToolbarActions);
    EXPECT_FALSE(actions->isVisible());
    EXPECT_FALSE(frame().Action(cmd::kToolbarActions)->isChecked());
    frame().RunCommand(cmd::kToolbarActions);
    EXPECT_TRUE(frame().Action(cmd::kToolbarActions)->isChecked());
}

// Checked right after a new design is made: the first two commands must be disabled, and the rest
// enabled.
TEST_F(MainFrameTest, UnbuiltCommandsAreDisabled) {
    NewDesign();
    for (int id : std::initializer_list<int>{cmd::kUndo, cmd::kAlignLeft})
        EXPECT_FALSE(frame().Action(id)->isEnabled()) << id;
    for (int id : {cmd::kFileNew, cmd::kFileSave, cmd::kZoomIn, cmd::kGrid, cmd::kEditProfile, cmd::kRectangle,
                   cmd::kFilePrint})
        EXPECT_TRUE(frame().Action(id)->isEnabled()) << id;
}

// Positions are capped at the count given to Start, so SetPosition(10) after Start(3) gives 3.
// After Close the indicator is no longer active.
TEST_F(MainFrameTest, ProgressIndicatorStepsAndCloses) {
    CProgressBar& progress = frame().Progress();
    progress.Start(3);
    progress.SetLabel("Processing");
    progress.Step();
    progress.Step();
    EXPECT_EQ(progress.Position(), 2);
    EXPECT_EQ(progress.Label(), "Processing");
    progress.SetPosition(10);
    EXPECT_EQ(progress.Position(), 3);
    progress.Close();
    EXPECT_FALSE(progress.Active());
}

// The panes are found by their texts. Each case sends a key release carrying native modifiers and
// checks the panes' enabled state: 0x02 enables only CAP, 0x10 only NUM, 0x12 both, and 0 neither.
TEST_F(MainFrameTest, LockPanesFollowTheKeyboardState) {
    QLabel* caps = nullptr;
    QLabel* num = nullptr;
    for (QLabel* pane : frame().statusBar()->findChildren<QLabel*>()) {
        if (pane->text() == "CAP") caps = pane;
        if (pane->text() == "NUM") num = pane;
    }
    ASSERT_TRUE(caps && num);
    struct Case {
        quint32 nativeModifiers;
        bool caps, num;
    };
    for (const Case& c : {Case{0x02, true, false}, Case{0x12, true, true}, Case{0x10, false, true}, Case{0, false, false}}) {
        QKeyEvent key(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, 0, 0, c.nativeModifiers);
        QApplication::sendEvent(&frame(), &key);
        EXPECT_EQ(caps->isEnabled(), c.caps) << c.nativeModifiers;
        EXPECT_EQ(num->isEnabled(), c.num) << c.nativeModifiers;
    }
}

// The window in normal state must keep its geometry. The minimised window must move to the left
// edge, with its bottom on the last row of the MDI viewport.
TEST_F(MainFrameTest, ArrangeIconsMovesOnlyMinimisedWindows) {
    frame().resize(900, 700);
    frame().show();
    CChildFrame* first = NewDesign();
    CChildFrame* second = NewDesign();
    ASSERT_TRUE(first && second);
    auto* minimised = qobject_cast<QMdiSubWindow*>(first->parentWidget());
    auto* open = qobject_cast<QMdiSubWindow*>(second->parentWidget());
    ASSERT_TRUE(minimised && open);
    open->showNormal();
    open->setGeometry(40, 30, 300, 200);
    minimised->showMinimized();
    frame().RunCommand(cmd::kWindowArrange);
    EXPECT_EQ(open->geometry(), QRect(40, 30, 300, 200));
    EXPECT_EQ(minimised->x(), 0);
    EXPECT_EQ(minimised->geometry().bottom(), frame().MdiArea()->viewport()->height() - 1);
}

// A fresh store reads the values back, so closing must have written the placement into the
// sandbox's settings.
TEST_F(MainFrameTest, ClosingStoresTheWindowPlacement) {
    frame().show();
    frame().setGeometry(40, 30, 600, 400);
    frame().close();
    CSettingsStore reread;
    EXPECT_EQ(reread.ReadInt("cs_cx", 0), 770);
    EXPECT_EQ(reread.ReadInt("cs_cy", 0), 530);
}
