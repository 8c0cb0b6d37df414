/*
 * Tests where ProgramFolders points: with a data-folder override, each shipped subfolder is a path
 * below it, and the user's folder follows XDG_DATA_HOME.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/ProgramFolders.h"

using quillon::ProgramFolders;

TEST(ProgramFolders, OverrideNamesEveryDataSubfolder) {
    ProgramFolders::SetDataFolderOverride("/opt/q");
    EXPECT_EQ(ProgramFolders::Templates(), "/opt/q/Templates");
    EXPECT_EQ(ProgramFolders::Samples(), "/opt/q/Samples");
    EXPECT_EQ(ProgramFolders::Backgrounds(), "/opt/q/Backgrounds");
    EXPECT_EQ(ProgramFolders::Graphics(), "/opt/q/Graphics");
    EXPECT_EQ(ProgramFolders::HelpIndex(), "/opt/q/help/index.html");
    // The override is emptied so other tests in this process are unaffected.
    ProgramFolders::SetDataFolderOverride({});
}

TEST(ProgramFolders, UserDataFolderFollowsXdgDataHome) {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    EXPECT_EQ(ProgramFolders::UserDataFolder(), home.path() + "/quillon");
    EXPECT_EQ(ProgramFolders::TemplateFolders().value(1), home.path() + "/quillon/Templates");
    // Asking for the user folder creates it.
    EXPECT_TRUE(QDir(home.path() + "/quillon").exists());
}
