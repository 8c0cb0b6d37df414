#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include "gui/AccessibilityCheck.h"
#include "gui/ChildFrame.h"
#include "gui/CommandIds.h"
#include "gui/GuiTestSupport.h"
#include "gui/MainFrame.h"
#include "gui/MessageBox.h"
#include "gui/properties/OptionsDlg.h"
#include "properties/OptionsGeneral.h"

namespace quillon::test {
namespace {

// The items of `menu` and its submenus that a screen reader has no name for.
QStringList UnnamedItems(QMenu* menu, const QString& where) {
    QStringList unnamed;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible()) continue;
        const QString name = QString(action->text()).remove('&');
        if (name.trimmed().isEmpty()) unnamed << where + " > (item " + QString::number(action->data().toInt()) + ")";
        if (action->menu()) unnamed << UnnamedItems(action->menu(), where + " > " + name);
    }
    return unnamed;
}

using AccessibilityMain = ProgramWithDesignTest;

// Every menu item and every toolbar button (most show an icon only) has a name.
TEST_F(AccessibilityMain, MenusAndToolbarButtonsHaveNames) {
    CMainFrame& frame = app->MainFrame();
    QStringList unnamed;
    for (QAction* top : frame.menuBar()->actions()) {
        EXPECT_FALSE(QString(top->text()).remove('&').isEmpty());
        unnamed << UnnamedItems(top->menu(), top->text());
    }
    for (QToolBar* bar : frame.findChildren<QToolBar*>()) {
        EXPECT_FALSE(bar->windowTitle().isEmpty()) << bar->objectName().toStdString();
        for (QToolButton* button : bar->findChildren<QToolButton*>()) {
            if (!button->defaultAction() || button->defaultAction()->isSeparator()) continue;
            if (AccessibleName(button).trimmed().isEmpty())
                unnamed << bar->windowTitle() + " > button " + QString::number(button->defaultAction()->data().toInt());
        }
    }
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join('\n').toStdString();
}

// The windows the main window opens itself: each checked as it is shown, with where focus starts.
TEST_F(AccessibilityMain, TheProgramsOwnBoxesAreUsableWithTheKeyboard) {
    QStringList problems;
    QString focused;
    auto check = [&](QWidget* modal) {
        problems << AccessibilityProblems(modal);
        focused = modal->focusWidget() ? AccessibleName(modal->focusWidget()) : QString();
        modal->close();
    };
    {
        ModalAnswerer answerer(check);
        AskToSave(&app->MainFrame(), "Untitled1");
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    EXPECT_EQ(focused, "Save");
    problems.clear();
    {
        ModalAnswerer answerer(check);
        app->RunCommand(cmd::kAppAbout);
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    EXPECT_EQ(focused, "OK");
}

// The Language row of the Options dialog: a list named by its label that starts on the stored choice.
TEST(AccessibilityMainOptions, TheLanguageListIsNamedAndShowsTheChoice) {
    COptionsGeneral page;
    page.uiLanguage = "pl";
    COptionsDlg dialog(page);
    dialog.show();
    QComboBox* list = dialog.UiLanguageList();
    ASSERT_NE(list, nullptr);
    auto* label = qobject_cast<QLabel*>(list->parentWidget()->findChild<QLabel*>());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->buddy(), list);  // the screen reader's name for the list
    EXPECT_EQ(label->text(), "&Language:");
    EXPECT_EQ(list->currentText(), "Polski");
    EXPECT_EQ(list->itemData(0).toString(), QString());  // the system's language comes first
    list->setCurrentIndex(list->findData("de"));
    EXPECT_EQ(page.uiLanguage, "de");
}

}  // namespace
}  // namespace quillon::test
