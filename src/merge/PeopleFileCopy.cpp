/*
 * Copies a people file that is neither a regular file nor a folder into a temporary folder, in 1
 * MiB chunks, so later passes can read it again. Path points at the copy from the moment the copy
 * starts. Error carries the file name when copying fails or the stream exceeds kMaxStreamBytes.
 */
#include "merge/PeopleFileCopy.h"

#include <QFile>
#include <QFileInfo>

namespace quillon {

PeopleFileCopy::PeopleFileCopy(const QString& path) : m_path(path) {
    const QFileInfo info(path);
    // Missing paths, regular files and folders keep the path as given, with no error.
    if (!info.exists() || info.isFile() || info.isDir())
        return;  // the readers give the message for a missing or unreadable file
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return;
    m_folder.emplace();
    m_path = m_folder->filePath(info.fileName());
    QFile out(m_path);
    const QString name = info.fileName();
    if (!m_folder->isValid() || !out.open(QIODevice::WriteOnly)) {
        m_error = name + QStringLiteral(": the file cannot be read");
        return;
    }
    constexpr qint64 kChunk = 1 << 20;
    qint64 total = 0;
    for (;;) {
        const QByteArray chunk = in.read(kChunk);
        if (chunk.isEmpty())
            break;
        total += chunk.size();
        // The size is checked before writing, so no more than kMaxStreamBytes is ever written to
        // the copy.
        if (total > kMaxStreamBytes) {
            m_error = name + QStringLiteral(": the file is larger than %1 MB").arg(kMaxStreamBytes >> 20);
            return;
        }
        if (out.write(chunk) != chunk.size()) {
            m_error = name + QStringLiteral(": the file cannot be read");
            return;
        }
    }
    // A read fault ends the loop just like the end of the stream, so it is told apart here.
    if (in.error() != QFileDevice::NoError || !out.flush())
        m_error = name + QStringLiteral(": the file cannot be read");
}

}  // namespace quillon
