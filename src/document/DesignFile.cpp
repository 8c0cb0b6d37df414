#include "document/DesignFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <new>

#include "core/Archive.h"
#include "document/FileMessages.h"
#include "document/QuillonDoc.h"

QString qt_error_string(int errorCode);

namespace quillon {

namespace {

using namespace file_messages;

QString FileMessage(const char* pattern, const QString& path) { return QString::fromLatin1(pattern).arg(path); }

QString ArchiveLoadMessage(const CArchiveException& e) {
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
    if (info.isDir() || !info.isReadable()) return FileMessage(kAccessDenied, path);
    return FileMessage(kUnexpectedAccessError, path);
}

// The message for a file that could not be created or written.
QString WriteMessage(const QFileDevice& file, const QString& path) {
    const QFileInfo info(path);
    if (!info.dir().exists()) return FileMessage(kIncorrectPath, path);
    if (info.isDir() || (info.exists() && !info.isWritable()))
        return FileMessage(kAccessDenied, path);
    if (file.errorString() == qt_error_string(ENOSPC)) return FileMessage(kDiskFull, path);
    if (file.errorString() == qt_error_string(EACCES)) return FileMessage(kAccessDenied, path);
    return QString();
}

FileResult LoadFromArchive(CArchive& ar, qint64 size, CQuillonDoc& doc) {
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const QString message = WriteMessage(file, path);
        return FileResult::Failure(message.isEmpty() ? QString::fromLatin1(kFailedToSave) : message);
    }
    try {
        CArchive ar(&file, CArchive::kStore);
        doc.Store(ar, withBackgrounds);
        ar.Close();
    } catch (const CArchiveException& e) {
        const QString message = e.cause() == CArchiveException::kGeneric ? WriteMessage(file, path) : QString();
        file.cancelWriting();
        return FileResult::Failure(message.isEmpty() ? QString::fromLatin1(kFailedToSave) : message);
    }
    if (!file.commit()) {
        const QString message = WriteMessage(file, path);
        return FileResult::Failure(message.isEmpty() ? QString::fromLatin1(kFailedToSave) : message);
    }
    return FileResult::Success();
}

}  // namespace

FileResult LoadDesignFile(const QString& path, CQuillonDoc& doc) {
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) return FileResult::Failure(OpenReadMessage(path));
    CArchive ar(&file, CArchive::kLoad);
    return LoadFromArchive(ar, file.size(), doc);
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
