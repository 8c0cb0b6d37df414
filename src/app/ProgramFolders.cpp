/*
 * Finds the program's data folder by trying, in order, a folder set through SetDataFolderOverride,
 * the QUILLON_RESOURCES variable, the executable's folder, ../share/quillon beside it, and the
 * source tree's resources when built with QUILLON_SOURCE_DIR, taking the first that holds data.
 * The named subfolders are built on that result, which is recomputed at every call. Per-user
 * folders come from XDG_DATA_HOME or ~/.local/share and are created at every call.
 */
#include "app/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quillon {
namespace {
// Empty means unset, so setting an empty folder brings back the search.
QString& Override() {
    static QString folder;
    return folder;
}

// Any one of these entries, file or folder, is enough.
bool HoldsData(const QString& folder) {
    for (const char* entry : {"/Samples", "/Templates", "/paperstock.lay", "/tips.dat"}) {
        if (QFileInfo::exists(folder + entry))
            return true;
    }
    return false;
}
}  // namespace

QString ProgramFolders::ProgramFolder() {
    // Without a QCoreApplication there is no executable path, so the working folder is used.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString ProgramFolders::DataFolder() {
    if (!Override().isEmpty())
        return Override();
    const QString fromEnv = qEnvironmentVariable("QUILLON_RESOURCES");
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QString program = ProgramFolder();
    if (HoldsData(program))
        return program;
    const QString shared = QDir::cleanPath(program + "/../share/quillon");
    if (HoldsData(shared))
        return shared;
#ifdef QUILLON_SOURCE_DIR
    // Running from a build tree: use the source tree's resources.
    const QString source = QStringLiteral(QUILLON_SOURCE_DIR) + "/resources";
    if (HoldsData(source))
        return source;
#endif
    // When no folder holds data, the executable's folder is still returned.
    return program;
}

QString ProgramFolders::Templates() { return DataFolder() + "/Templates"; }
QString ProgramFolders::Samples() { return DataFolder() + "/Samples"; }
QString ProgramFolders::Backgrounds() { return DataFolder() + "/Backgrounds"; }
QString ProgramFolders::Graphics() { return DataFolder() + "/Graphics"; }
QString ProgramFolders::HelpIndex() { return DataFolder() + "/help/index.html"; }

QString ProgramFolders::UserTemplates() {
    const QString folder = UserDataFolder() + "/Templates";
    // The path is returned whether or not mkpath succeeds.
    QDir().mkpath(folder);
    return folder;
}

QStringList ProgramFolders::TemplateFolders() { return {Templates(), UserTemplates()}; }

QString ProgramFolders::UserDataFolder() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + "/.local/share";
    const QString folder = base + "/quillon";
    QDir().mkpath(folder);
    return folder;
}

void ProgramFolders::SetDataFolderOverride(const QString& folder) { Override() = folder; }

}  // namespace quillon
