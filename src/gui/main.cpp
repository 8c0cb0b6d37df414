/*
 * Starts the application. It installs interrupt cleanup, creates the QApplication and sets its
 * identity, and reads the command line. It then removes stale scratch folders and loads the
 * settings, the interface language and the display unit before CQuillonApp starts with the first
 * file. Further file arguments open as extra designs. A failed start returns exit code 1 without
 * entering the event loop.
 */
#include <QApplication>
#include <QCommandLineParser>

#include "app/DisplayUnit.h"
#include "app/SettingsStore.h"
#include "app/UiLanguage.h"
#include "core/Leftovers.h"
#include "core/ScratchFolder.h"
#include "document/FileMessages.h"
#include "gui/CommandIcon.h"
#include "gui/FirstPaintQuit.h"
#include "gui/MessageBox.h"
#include "gui/QuillonApp.h"
#include "gui/Translators.h"

#include <QLocale>

#include <clocale>

int main(int argc, char** argv) {
    quillon::InstallInterruptCleanup();
    QApplication::setAttribute(Qt::AA_DontShowIconsInMenus, false);
    QApplication app(argc, argv);
    // Numbers the C library reads and writes (PDF operators, parsed values) never follow the locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Quillon");
    QApplication::setOrganizationName("Morvane");
    QApplication::setApplicationVersion(QStringLiteral(QUILLON_VERSION));
    QApplication::setDesktopFileName("quillon");
    QApplication::setWindowIcon(quillon::ApplicationIcon());

    QCommandLineParser parser;
    parser.setApplicationDescription("Business card designer");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("file", "A design to open (.qcd).", "[file]");
    QCommandLineOption quitAfterFirstPaint("quit-after-first-paint",
                                           "Quit as soon as the first design window is painted (for timing start-up).");
    quitAfterFirstPaint.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(quitAfterFirstPaint);
    // process() ends the program itself for --help, --version or a command-line error.
    parser.process(app);
    quillon::RemoveStaleScratchFolders();
    // The watcher is parented to the application, which owns and deletes it.
    if (parser.isSet(quitAfterFirstPaint)) new quillon::CFirstPaintQuit(&app);

    quillon::CSettingsStore store;
    // The handler captures the store by reference; both the store and the handler live until main
    // returns.
    store.SetWriteFailureHandler([&store](quillon::WriteFailure failure) {
        namespace messages = quillon::file_messages;
        quillon::ShowMessage(QApplication::activeWindow(),
                             messages::WriteFailureMessage(failure, store.Path(), messages::kWriteFailed),
                             QMessageBox::Warning);
    });
    // The translators object is kept for the whole run, until main returns.
    const quillon::CTranslators translators(
        quillon::ChooseUiLanguage(quillon::StoredUiLanguage(store), QLocale::system().uiLanguages()));
    quillon::SetCurrentDisplayUnit(quillon::DisplayUnitFromStored(store.ReadUnitType()));
    quillon::CQuillonApp quillonApp(store);
    const QStringList files = parser.positionalArguments();
    // files.value(0) is an empty string when no file is given.
    if (!quillonApp.Start(files.value(0))) return 1;
    for (qsizetype i = 1; i < files.size(); ++i) quillonApp.OpenDesign(files[i]);
    return app.exec();
}
