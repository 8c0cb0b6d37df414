#include <QAction>
#include <QFile>
#include <QLocale>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include "app/SettingsStore.h"
#include "app/UiLanguage.h"
#include "gui/ChildFrame.h"
#include "gui/CommandIds.h"
#include "gui/GuiTestSupport.h"
#include "gui/MainFrame.h"
#include "gui/QuillonApp.h"
#include "gui/Translators.h"

namespace quillon::test {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opens `path` in the whole program and saves it with File > Save; the main window's menu
// titles, for a look at the language.
QStringList OpenAndSave(const QString& path) {
    ModalAnswerer answerer;
    CSettingsStore store;
    auto app = std::make_unique<CQuillonApp>(store);
    EXPECT_TRUE(app->Start(path));
    EXPECT_TRUE(app->RunCommand(cmd::kFileSave));
    QStringList titles;
    for (QAction* menu : app->MainFrame().menuBar()->actions()) titles << menu->text();
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join('\n').toStdString();
    CloseWithoutSaving(app);
    return titles;
}

// A German start: German menus, German messages and numbers shown the German way, and the same
// design file as the English program writes.
TEST(Language, AGermanStartShowsGermanMenusAndWritesTheSameFiles) {
    Sandbox sandbox;
    StoreReturningUserSettings();
    const QString english = sandbox.DataPath("english.qcd"), german = sandbox.DataPath("german.qcd");
    ASSERT_TRUE(QFile::copy(QUILLON_RESOURCES_DIR "/Samples/Greenleaf.qcd", english));
    ASSERT_TRUE(QFile::copy(QUILLON_RESOURCES_DIR "/Samples/Greenleaf.qcd", german));
    QFile::setPermissions(english, QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(german, QFile::ReadOwner | QFile::WriteOwner);

    EXPECT_EQ(OpenAndSave(english).value(0), "&File");
    {
        const CTranslators translators(ChooseUiLanguage(QString(), {"de-DE", "en-US"}));
        EXPECT_GE(translators.ProgramFiles(), 1);
        EXPECT_EQ(QLocale().toString(1.5), "1,5");
        EXPECT_EQ(OpenAndSave(german), QStringList({"&Datei", "&Bearbeiten", "&Ansicht", "&Einfügen", "E&xtras",
                                                     "&Fenster", "&Hilfe"}));
        // An engine message with a file's path is shown in German, the path kept.
        ModalAnswerer answerer;
        CSettingsStore store;
        CQuillonApp app(store);
        EXPECT_FALSE(app.Start(sandbox.DataPath("missing.qcd")));
        EXPECT_EQ(answerer.messages, QStringList{sandbox.DataPath("missing.qcd") + " wurde nicht gefunden."});
        // Buttons of the toolbars have German names, those with no menu item too.
        QToolBar* shapes = app.MainFrame().ToolBar(cmd::kToolbarShapes);
        ASSERT_NE(shapes, nullptr);
        EXPECT_EQ(shapes->windowTitle(), "Formen");
        EXPECT_EQ(app.MainFrame().Action(cmd::kPointer)->text(), "Mauszeiger");
        app.MainFrame().close();
    }
    EXPECT_EQ(QLocale().toString(1.5), QLocale::system().toString(1.5));  // back as it was
    const QByteArray written = ReadAll(english);
    ASSERT_FALSE(written.isEmpty());
    EXPECT_TRUE(written == ReadAll(german)) << "the German program wrote a different file";
}

TEST(Language, EveryLanguageLoadsItsTranslationsAndEnglishNone) {
    for (const UiLanguage& language : UiLanguages()) {
        const CTranslators translators(QString::fromLatin1(language.code));
        EXPECT_EQ(translators.ProgramFiles() > 0, QLatin1String(language.code) != QLatin1String("en")) << language.code;
    }
}

}  // namespace
}  // namespace quillon::test
