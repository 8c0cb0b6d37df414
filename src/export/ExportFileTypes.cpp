/*
 * Looks export file types up in the shared table by extension in any letter case, and lists every
 * extension in table order, alternate spellings included.
 */
#include "export/ExportFileTypes.h"

#include <QFileInfo>

namespace quillon {

const ExportFileType* FindExportFileType(const QString& extension) {
    const QString lower = extension.toLower();
    for (const ExportFileType& type : kExportFileTypes)
        if (lower == QLatin1String(type.extension.data(), qsizetype(type.extension.size())))
            return &type;
    return nullptr;
}

const ExportFileType* ExportFileTypeOfPath(const QString& path) {
    // A name with no dot has an empty suffix, which matches no table entry, so the result is null.
    return FindExportFileType(QFileInfo(path).suffix());
}

QStringList ExportExtensions() {
    QStringList extensions;
    for (const ExportFileType& type : kExportFileTypes)
        extensions << QLatin1String(type.extension.data(), qsizetype(type.extension.size()));
    return extensions;
}

}  // namespace quillon
