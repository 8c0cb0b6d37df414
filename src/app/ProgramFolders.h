#pragma once
#include <QString>
#include <QStringList>

namespace quillon {

// Where the program finds its installed data and where it writes its own files.
// The data folder is the executable's folder when it holds the data (a build
// tree or a portable copy), else ../share/quillon beside the executable.
// QUILLON_RESOURCES in the environment overrides it (tests use this).
class ProgramFolders {
public:
    static QString ProgramFolder();  // folder of the running executable
    static QString DataFolder();     // Templates, Samples, Backgrounds, Graphics, tips.dat, paperstock.lay
    static QString Templates();
    static QString Samples();
    static QString Backgrounds();
    static QString Graphics();
    static QString HelpIndex();  // the manual's first page
    // The user's own templates: (XDG data home)/quillon/Templates, created on demand.
    static QString UserTemplates();
    // Where the new design wizard finds templates: the installed ones, then the user's.
    static QStringList TemplateFolders();
    // Per-user writable folder (XDG data home)/quillon, created on demand.
    static QString UserDataFolder();
    // Tests and the CLI may point the data folder somewhere else.
    static void SetDataFolderOverride(const QString& folder);
};

}  // namespace quillon
