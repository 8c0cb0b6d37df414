/*
 * Makes a randomly named folder with mode 0700 in the temporary folder and holds a non-blocking
 * flock on it until the destructor removes it. The sweep of stale folders takes the same lock, so
 * a folder it can lock is held by no live process.
 */
#include "core/ScratchFolder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "core/Leftovers.h"

namespace quillon {

namespace {
const QString kPrefix = QStringLiteral("quillon-pages-");
constexpr int kNameAttempts = 16;
// A folder this young may still be between its making and its lock.
constexpr time_t kYoungestStaleSeconds = 60;

// The folder's descriptor with its lock held, or -1 when another process holds it.
int LockFolder(const QString& path) {
    // O_NOFOLLOW makes a link in the folder's place fail to open, so it is never locked or
    // removed.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}
}  // namespace

ScratchFolder::ScratchFolder() {
    const QString base = QDir::tempPath() + "/" + kPrefix;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        // Base 36 of a random 32-bit number; EEXIST takes another draw, up to 16, and any other
        // error leaves the folder invalid.
        const QString path = base + QString::number(QRandomGenerator::global()->generate(), 36);
        // Listed before mkdir, so an interrupt between the two still removes the folder.
        ListLeftover(path);
        if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0) {
            UnlistLeftover(path);
            if (errno == EEXIST)
                continue;
            return;
        }
        // A failed lock leaves m_lock at -1 while the folder stays valid and listed.
        m_lock = LockFolder(path);
        m_path = path;
        return;
    }
}

ScratchFolder::~ScratchFolder() {
    if (m_path.isEmpty())
        return;
    QDir(m_path).removeRecursively();
    UnlistLeftover(m_path);
    if (m_lock >= 0)
        ::close(m_lock);
}

int RemoveStaleScratchFolders(const QString& tempFolder) {
    int removed = 0;
    const QStringList names = QDir(tempFolder).entryList({kPrefix + "*"}, QDir::Dirs | QDir::Hidden | QDir::System);
    const time_t now = std::time(nullptr);
    for (const QString& name : names) {
        const QString path = tempFolder + "/" + name;
        struct stat info {};
        // Skips anything that is not a directory under lstat, another user's, or changed within 60
        // seconds, since it may not be locked yet.
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            info.st_uid != ::getuid() || now - info.st_mtime < kYoungestStaleSeconds)
            continue;
        const int lock = LockFolder(path);
        if (lock < 0)
            continue;
        if (QDir(path).removeRecursively())
            ++removed;
        ::close(lock);
    }
    return removed;
}

int RemoveStaleScratchFolders() { return RemoveStaleScratchFolders(QDir::tempPath()); }

}  // namespace quillon
