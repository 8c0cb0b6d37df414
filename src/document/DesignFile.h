#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quillon {

class CQuillonDoc;

// The outcome of a file operation: on failure the message to show; the warnings (an
// early-version design) come first, whether the operation then succeeded or failed.
struct FileResult {
    bool ok = false;
    QString message;
    QStringList warnings;

    static FileResult Success(QStringList warnings = {}) { return {true, {}, std::move(warnings)}; }
    static FileResult Failure(QString message, QStringList warnings = {}) {
        return {false, std::move(message), std::move(warnings)};
    }
};

// Reads a design or template file into doc. On failure doc is untouched; an empty
// file gives a new design with the defaults.
FileResult LoadDesignFile(const QString& path, CQuillonDoc& doc);
// The same from bytes in memory.
FileResult LoadDesignBytes(const QByteArray& bytes, CQuillonDoc& doc);

// Writes the design atomically: the file is replaced only when the whole design was
// written, so a failed save leaves the previous file as it was.
FileResult SaveDesignFile(const QString& path, CQuillonDoc& doc);
// As SaveDesignFile without the background pictures.
FileResult SaveTemplateFile(const QString& path, CQuillonDoc& doc);
// The stored form of the design in memory.
QByteArray StoreDesignBytes(CQuillonDoc& doc);

// Save of the document to a path: on success the path becomes the document's path
// and the modified flag is cleared; on failure both stay.
FileResult SaveDocumentAs(const QString& path, CQuillonDoc& doc);

}  // namespace quillon
