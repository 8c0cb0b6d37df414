/*
 * Loads and saves designs through CArchive and turns each failure into a message for the user.
 * Loading reads into a fresh CQuillonDoc and moves it into doc only on success, so a throw leaves
 * doc unchanged. Saving streams into an AtomicFile and commits only after the archive has closed.
 * Warnings gathered while loading come back with success and failure alike.
 */
#include "document/DesignFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <new>

#include "core/Archive.h"
#include "core/AtomicFile.h"
#include "document/FileMessages.h"
#include "document/QuillonDoc.h"

namespace quillon {

namespace {

using namespace file_messages;

QString FileMessage(const char* pattern, const QString& path) { return QString::fromLatin1(pattern).arg(path); }

QString ArchiveLoadMessage(const CArchiveException& e) {
    // End of file and a bad index, class, schema or text mean the bytes are not a design; any
    // other cause is reported as a plain failure to open.
    switch (e.cause()) {
        case CArchiveException::kEndOfFile:
        case CArchiveException::kBadIndex:
        case CArchiveException::kBadClass:
        case CArchiveException::kBadSchema:
        case CArchiveException::kBadText:
            return QString::fromLatin1(kUnexpectedFormat);
        default:
            return QString::fromLatin1(kFailedToOpen);
    }
}

// The message for a file that could not be opened for reading.
QString OpenReadMessage(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return FileMessage(kNotFound, path);
    // A folder or an unreadable file is access denied; a file that exists and looks readable but
    // still failed to open gets the unexpected-error message.
    if (info.isDir() || !info.isReadable()) return FileMessage(kAccessDenied, path);
    return FileMessage(kUnexpectedAccessError, path);
}

QString WriteMessage(const AtomicFile& file) { return WriteFailureMessage(file.Failure(), file.Path(), kFailedToSave); }

FileResult LoadFromArchive(CArchive& ar, qint64 size, CQuillonDoc& doc) {
    // Size 0 means only an empty regular file or empty bytes; a sequential device passes -1 and is
    // loaded normally.
    if (size == 0) {
        doc.ReplaceDesign(CQuillonDoc(doc.Profile()));
        return FileResult::Success();
    }
    CQuillonDoc loaded(doc.Profile());
    QStringList warnings;
    try {
        loaded.Load(ar, warnings);
    } catch (const DesignRefused& e) {
        return FileResult::Failure(e.message(), std::move(warnings));
    } catch (const CArchiveException& e) {
        return FileResult::Failure(ArchiveLoadMessage(e), std::move(warnings));
    } catch (const std::bad_alloc&) {
        return FileResult::Failure(QString::fromLatin1(kFailedToOpen), std::move(warnings));
    }
    doc.ReplaceDesign(std::move(loaded));
    return FileResult::Success(std::move(warnings));
}

FileResult SaveToFile(const QString& path, CQuillonDoc& doc, bool withBackgrounds) {
    AtomicFile file(path);
    if (!file.Open()) return FileResult::Failure(WriteMessage(file));
    try {
        CArchive ar(&file.Device(), CArchive::kStore);
        doc.Store(ar, withBackgrounds);
        ar.Close();
    } catch (const CArchiveException& e) {
        // Only a generic archive error is reported with the file's write failure reason; any other
        // cause gets the plain save-failed message. Either way nothing is committed, so the target
        // stays as it was.
        if (e.cause() != CArchiveException::kGeneric) return FileResult::Failure(QString::fromLatin1(kFailedToSave));
        file.Discard();
        return FileResult::Failure(WriteMessage(file));
    }
    // Commit also flushes, syncs and closes, so a write error noticed only there still fails the
    // save.
    if (!file.Commit()) return FileResult::Failure(WriteMessage(file));
    return FileResult::Success();
}

}  // namespace

FileResult LoadDesignFile(const QString& path, CQuillonDoc& doc) {
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) return FileResult::Failure(OpenReadMessage(path));
    CArchive ar(&file, CArchive::kLoad);
    // Only an empty regular file is a new design: a device or pipe reports no size at all.
    return LoadFromArchive(ar, file.isSequential() ? -1 : file.size(), doc);
}

FileResult LoadDesignBytes(const QByteArray& bytes, CQuillonDoc& doc) {
    CArchive ar(bytes);
    return LoadFromArchive(ar, bytes.size(), doc);
}

FileResult SaveDesignFile(const QString& path, CQuillonDoc& doc) { return SaveToFile(path, doc, true); }

FileResult SaveTemplateFile(const QString& path, CQuillonDoc& doc) { return SaveToFile(path, doc, false); }

QByteArray StoreDesignBytes(CQuillonDoc& doc) {
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::kStore);
    doc.Store(ar);
    ar.Close();
    return bytes;
}

FileResult SaveDocumentAs(const QString& path, CQuillonDoc& doc) {
    FileResult result = SaveDesignFile(path, doc);
    if (result.ok) {
        doc.SetPathName(path);
        doc.SetModified(false);
    }
    return result;
}

}  // namespace quillon
