#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The rules of the program's file choosers that are not widgets: the name filters, the folder a
// chooser opens in, and the file a name typed into a save chooser becomes.
namespace quillon {

// "Description|patterns|Description|patterns||" as Qt name filters "Description (patterns)";
// a "*.*" pattern becomes "*" so that names without a dot are listed too.
QStringList NameFilters(const QString& pairedFilter);

// The folder a chooser opens in for a remembered folder or file: that folder, the file's folder,
// or the nearest one above that exists; the home folder when none does.
QString StartFolder(const QString& remembered);

// The folder a save or export chooser opens in: that of the remembered file or folder (the last one
// the user saved or exported to), but never one of the program's own folders (its templates,
// samples); the user's Documents folder when there is none such.
QString SaveStartFolder(const QString& remembered);

// The question before a file is replaced.
QString ReplaceFileQuestion(const QString& path);

// One entry of a save chooser's type list.
struct SaveFileType {
    QString extension;                 // lower case; added to a name that needs one
    bool keepsTypedExtension = false;  // a name with any extension stays as typed ("All Files")
};

// The entries of a save chooser, in the order of its filters, and every extension it writes.
struct SaveChooserTypes {
    QStringList filters;  // Qt name filters
    QList<SaveFileType> types;
    QStringList known;  // lower case
};

struct ChosenFile {
    QString path;
    QString type;  // lower-case extension that decides what is written
};

// The file a name typed under `entry` becomes. A known extension (any letter case) stays as
// typed and decides the type; any other name gets the entry's extension added, unless the entry
// keeps typed extensions and the name has one. Trailing dots do not count as an extension.
ChosenFile CompleteChosenFile(const QString& typed, const SaveFileType& entry, const QStringList& known);

}  // namespace quillon
