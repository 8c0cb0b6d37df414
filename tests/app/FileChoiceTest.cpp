/*
 * Tests the file chooser helpers. NameFilters turns the program's pipe-separated filter strings
 * into dialog filter lines. StartFolder and SaveStartFolder pick the folder a chooser opens in.
 * CompleteChosenFile settles the saved path and type from the typed name and the chosen filter.
 * The folder tests work in temporary folders, and the save test sets the data-folder override that
 * SaveStartFolder compares against.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/FileChoice.h"
#include "app/ProgramFolders.h"
#include "document/DesignChoosers.h"

using namespace quillon;

TEST(NameFilters, PairedFilterBecomesDialogFilters) {
    // Each description|pattern pair becomes one entry with its patterns in parentheses, joined by
    // spaces. Semicolons and empty patterns are dropped, and the double pipe ends the list.
    EXPECT_EQ(NameFilters("All (jpg,bmp)|*.jpg; *.bmp; |Bitmap Files (*.bmp)|*.bmp||"),
              QStringList({"All (jpg,bmp) (*.jpg *.bmp)", "Bitmap Files (*.bmp) (*.bmp)"}));
    // A *.* pattern becomes *, and a single trailing pipe ends the list just as a double one does.
    EXPECT_EQ(NameFilters("Files (*.qcd)|*.qcd; |All Files (*.*)|*.*|"),
              QStringList({"Files (*.qcd) (*.qcd)", "All Files (*.*) (*)"}));
}

TEST(StartFolder, TheFolderItselfOrTheNearestExistingOneAbove) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("Graphics"));
    const QString graphics = QDir(root.path()).filePath("Graphics");
    // A missing path climbs to the nearest folder that exists, and a trailing slash or a file name
    // is stripped. An empty path gives the home folder.
    struct Case {
        const char* name;
        QString remembered;
        QString folder;
    } cases[] = {
        {"an existing folder", graphics, graphics},
        {"a folder with a trailing slash", graphics + "/", graphics},
        {"a file in it, existing or not", graphics + "/card.qcd", graphics},
        {"a missing folder below it", graphics + "/Gone/Deeper", graphics},
        {"nothing remembered", QString(), QDir::homePath()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartFolder(c.remembered), c.folder) << c.name;
}

// Save and export choosers open in the user's folders, never among the program's own files.
TEST(SaveStartFolder, TheRememberedFolderUnlessItIsTheProgramsElseDocuments) {
    QTemporaryDir data, user;
    // SaveStartFolder judges paths against the data folder, so it is pointed at a temporary one
    // here.
    ProgramFolders::SetDataFolderOverride(data.path());
    ASSERT_TRUE(QDir(data.path()).mkpath("Templates/Trades"));
    ASSERT_TRUE(QDir(data.path()).mkpath("Samples"));
    // The expected Documents folder also goes through StartFolder, so the test holds even where
    // Documents does not exist.
    QString documents = StartFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // The last case shows that whole folder names are compared. Templates-mine does not exist, so
    // the start climbs to the data folder itself, and that folder is kept rather than replaced by
    // Documents.
    const struct {
        const char* why;
        QString remembered;
        QString folder;
    } cases[] = {
        {"nothing saved yet", {}, documents},
        {"the user's folder", user.path() + "/card.pdf", user.path()},
        {"a shipped template", data.path() + "/Templates/Classic.qtp", documents},
        {"below the templates", data.path() + "/Templates/Trades/x.qtp", documents},
        {"a sample", data.path() + "/Samples", documents},
        {"a folder whose name only starts alike", data.path() + "/Templates-mine", data.path()},
    };
    for (const auto& c : cases) EXPECT_EQ(SaveStartFolder(c.remembered), c.folder) << c.why;
    // The override is emptied again so later tests in this process see the usual data folder.
    ProgramFolders::SetDataFolderOverride(QString());
}

TEST(CompleteChosenFile, SaveAsNamesFollowTheTypedExtensionThenTheFilter) {
    const SaveChooserTypes saveAs = design_choosers::SaveAs();
    // A known typed extension wins in any case. An unknown one such as .txt gets the filter's
    // extension appended, except under filter 2, which keeps any name that has an extension. A dot
    // in a folder name, or a trailing dot, does not count as an extension.
    struct Case {
        const char* typed;
        int filter;
        const char* path;
        const char* type;
    } cases[] = {
        {"/d/card", 0, "/d/card.qcd", "qcd"},
        {"/d/card.", 0, "/d/card.qcd", "qcd"},  // a trailing dot is no extension
        {"/d/card.txt", 0, "/d/card.txt.qcd", "qcd"},
        {"/d/card.QCD", 0, "/d/card.QCD", "qcd"},
        {"/d/card.pdf", 0, "/d/card.pdf", "pdf"},  // the typed extension decides
        {"/d/card", design_choosers::kSaveAsPdf, "/d/card.pdf", "pdf"},
        {"/d/card.qcd", design_choosers::kSaveAsPdf, "/d/card.qcd", "qcd"},
        {"/d.x/card", 2, "/d.x/card.qcd", "qcd"},  // any name: a bare one still becomes a design file
        {"/d/card.txt", 2, "/d/card.txt", "qcd"},
    };
    for (const Case& c : cases) {
        // The type is read from the result, so a typed .pdf under the design filter must switch
        // the type and not just keep the name.
        const ChosenFile chosen = CompleteChosenFile(c.typed, saveAs.types.value(c.filter), saveAs.known);
        EXPECT_EQ(chosen.path, c.path) << c.typed << " " << c.filter;
        EXPECT_EQ(chosen.type, c.type) << c.typed << " " << c.filter;
    }
}

TEST(CompleteChosenFile, SaveAndTemplateAddTheirExtensionOnlyToABareName) {
    const SaveChooserTypes save = design_choosers::Save(), templ = design_choosers::Template();
    EXPECT_EQ(CompleteChosenFile("/d/Untitled1", save.types[0], save.known).path, "/d/Untitled1.qcd");
    // Unlike Save As, Save and Template keep an unknown extension such as .bak as typed. They add
    // .qcd or .qtp only to a name with no extension, and they accept their own extension in upper
    // case.
    EXPECT_EQ(CompleteChosenFile("/d/card.bak", save.types[0], save.known).path, "/d/card.bak");
    EXPECT_EQ(CompleteChosenFile("/d/mine", templ.types[0], templ.known).path, "/d/mine.qtp");
    EXPECT_EQ(CompleteChosenFile("/d/mine.QTP", templ.types[0], templ.known).path, "/d/mine.QTP");
}
