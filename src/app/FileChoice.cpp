/*
 * Helpers for the program's file dialogs. They turn paired filter strings into Qt name filters and
 * find a start folder from a remembered path. They pick a save folder outside the shipped program
 * folders and finish a typed save name with an extension.
 */
#include "app/FileChoice.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/ProgramFolders.h"

namespace quillon {

// Reads label and pattern pairs split by '|' and stops at an empty label or an unpaired last part;
// "Designs|*.qcd;*.*|" gives "Designs (*.qcd *)".
QStringList NameFilters(const QString& pairedFilter) {
    const QStringList parts = pairedFilter.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            const QString pattern = p.trimmed();
            if (!pattern.isEmpty())
                patterns << (pattern == "*.*" ? QStringLiteral("*") : pattern);
        }
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(' '));
    }
    return filters;
}

// Climbs from the remembered path to the nearest existing folder, at most 256 levels, and
// otherwise returns the home folder.
QString StartFolder(const QString& remembered) {
    if (!remembered.isEmpty()) {
        QFileInfo info(QDir::cleanPath(QFileInfo(remembered).absoluteFilePath()));
        for (int depth = 0; depth < 256; ++depth) {
            if (info.isDir())
                return info.absoluteFilePath();
            const QString parent = info.absolutePath();
            // At the root a path is its own parent, so the climb ends here.
            if (parent == info.absoluteFilePath())
                break;
            info = QFileInfo(parent);
        }
    }
    return QDir::homePath();
}

QString ReplaceFileQuestion(const QString& path) {
    return QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName());
}

// An empty remembered path, or one inside a shipped folder, falls back to the nearest existing
// folder of Documents.
QString SaveStartFolder(const QString& remembered) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString fallback = StartFolder(documents);
    if (remembered.isEmpty())
        return fallback;
    const QString folder = StartFolder(remembered);
    const auto inside = [&folder](const QString& programFolder) {
        if (programFolder.isEmpty())
            return false;
        const QString root = QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath());
        // Adding '/' keeps a sibling such as "Templates2" from counting as inside "Templates".
        return folder == root || folder.startsWith(root + '/');
    };
    for (const QString& shipped : {ProgramFolders::Templates(), ProgramFolders::Samples(), ProgramFolders::Backgrounds(),
                                   ProgramFolders::Graphics(), ProgramFolders::ProgramFolder()})
        if (inside(shipped))
            return fallback;
    return folder;
}

// Trailing dots are dropped first. A known extension is kept. With a typed unknown extension and
// keepsTypedExtension, the name stays as typed but reports the entry's type. Otherwise the entry's
// extension is appended, so "card.txt" becomes "card.txt.qcd".
ChosenFile CompleteChosenFile(const QString& typed, const SaveFileType& entry, const QStringList& known) {
    QString path = typed;
    while (path.endsWith('.'))
        path.chop(1);
    const QString name = QFileInfo(path).fileName();
    const QString extension = name.contains('.') ? QFileInfo(path).suffix().toLower() : QString();
    if (!extension.isEmpty() && known.contains(extension))
        return {path, extension};
    if (!extension.isEmpty() && entry.keepsTypedExtension)
        return {path, entry.extension};
    return {path + '.' + entry.extension, entry.extension};
}

}  // namespace quillon
