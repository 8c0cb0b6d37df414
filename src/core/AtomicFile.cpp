/*
 * Replaces a file in one step: Open creates a hidden temporary in the target's folder, the caller
 * writes through Device, and Commit closes it and renames it over the target, so the target holds
 * either the old content or the whole new one. The Writer device buffers writes and sends them
 * with pwrite at its own position, keeping its first error. Failures are reduced to a WriteFailure
 * and only the first is kept. An AtomicFile destroyed uncommitted removes its temporary, whose
 * name is listed as a leftover from before creation until it is renamed or removed.
 */
#include "core/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/Leftovers.h"

namespace quillon {

namespace {
constexpr qsizetype kBufferBytes = 256 * 1024;
constexpr int kNameAttempts = 16;

// Sorts an errno into a failure kind, such as ENOSPC into DiskFull; codes not named here fall to
// Other.
WriteFailure FailureOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return WriteFailure::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return WriteFailure::AccessDenied;
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
        return WriteFailure::IncorrectPath;
    default:
        return WriteFailure::Other;
    }
}
}  // namespace

// A write-only device over the temporary file's descriptor: bytes gather in a buffer and go out
// in large blocks at the device's position (libtiff seeks back to patch its header). The first
// failing or short write is kept; every write after it is refused.
class AtomicFile::Writer final : public QIODevice {
public:
    // Opened unbuffered on the Qt side because the class does its own buffering in m_block.
    explicit Writer(int fd) : m_fd(fd) { QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    ~Writer() override { CloseDescriptor(); }

    bool isSequential() const override { return false; }
    // Counts bytes still waiting in the block: 10 bytes flushed plus 5 pending gives 15.
    qint64 size() const override { return std::max(m_end, m_blockAt + m_block.size()); }
    bool seek(qint64 pos) override {
        // Pending bytes go out at their old position before the position moves; a failed flush
        // refuses the seek.
        if (pos < 0 || !Flush())
            return false;
        m_blockAt = pos;
        return QIODevice::seek(pos);
    }

    int Error() const { return m_error; }

    bool Flush() {
        const char* data = m_block.constData();
        qsizetype left = m_block.size();
        while (left > 0 && m_error == 0) {
            // pwrite writes at m_blockAt without moving the descriptor's offset, so a seek costs
            // no system call.
            const ssize_t n = ::pwrite(m_fd, data, size_t(left), off_t(m_blockAt));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // A write of zero bytes is taken as ENOSPC so the loop cannot spin.
                m_error = n < 0 ? errno : ENOSPC;  // no progress at all: the disk took nothing
                break;
            }
            data += n;
            left -= n;
            m_blockAt += n;
            m_end = std::max(m_end, m_blockAt);
        }
        // The block is dropped even after an error, since every later write is refused anyway.
        m_block.clear();
        return m_error == 0;
    }

    // Flush, sync and close; the first error of any of them is kept.
    bool Close(bool sync) {
        Flush();
        // Synced only when asked, with a descriptor still open and no earlier error.
        if (sync && m_fd >= 0 && m_error == 0 && ::fsync(m_fd) != 0)
            m_error = errno;
        // The descriptor is closed even after an earlier error.
        if (!CloseDescriptor() && m_error == 0)
            m_error = errno;
        QIODevice::close();
        return m_error == 0;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override {
        if (m_error != 0 || m_fd < 0)
            return -1;
        m_block.append(data, qsizetype(len));
        // Once the block reaches 256 KiB it goes out; a failure then turns this write into -1.
        if (m_block.size() >= kBufferBytes && !Flush())
            return -1;
        return len;
    }

private:
    bool CloseDescriptor() {
        if (m_fd < 0)
            return true;
        const int fd = m_fd;
        // Cleared before close, so the destructor never closes the same descriptor twice.
        m_fd = -1;
        return ::close(fd) == 0;
    }

    int m_fd;
    int m_error = 0;
    QByteArray m_block;
    qint64 m_blockAt = 0;  // where the block goes in the file
    qint64 m_end = 0;      // the file's size so far
};

AtomicFile::AtomicFile(QString path, Durability durability) : m_path(std::move(path)), m_durability(durability) {}

AtomicFile::~AtomicFile() {
    if (!m_committed)
        Discard();
}

bool AtomicFile::Open() {
    // One use only: an AtomicFile already opened, committed or holding a temporary refuses to open
    // again.
    if (m_writer || m_committed || !m_temporary.isEmpty())
        return false;
    const QFileInfo given(m_path);
    // Through a symbolic link the rename replaces the file the link points to, leaving the link in
    // place.
    m_target = given.isSymLink() ? given.symLinkTarget() : given.absoluteFilePath();
    const QFileInfo target(m_target);
    struct stat existing {};
    const bool exists = ::stat(QFile::encodeName(m_target).constData(), &existing) == 0;
    // An existing directory is reported as EISDIR, any other non-regular file as EACCES.
    if (exists && !S_ISREG(existing.st_mode)) {
        Fail(S_ISDIR(existing.st_mode) ? EISDIR : EACCES);
        return false;
    }
    if (exists && ::access(QFile::encodeName(m_target).constData(), W_OK) != 0) {
        Fail(errno);
        return false;
    }
    // An existing file's permission and special bits are kept; a new file starts from 0666.
    const mode_t mode = exists ? (existing.st_mode & 07777) : 0666;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString name = target.absolutePath() + "/." + target.fileName() + "." +
                             QString::number(QRandomGenerator::global()->generate(), 36) + ".part";
        ListLeftover(name);
        const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            const int error = errno;
            UnlistLeftover(name);
            if (error == EEXIST)
                continue;
            Fail(error);
            return false;
        }
        // An existing file keeps its permissions; a new one gets the usual ones under the umask.
        if (exists) {
            ::fchmod(fd, mode);
        } else {
            // umask can only be read by setting it, so it is set to 0 and restored at once.
            const mode_t mask = ::umask(0);
            ::umask(mask);
            ::fchmod(fd, mode & ~mask);
        }
        m_temporary = name;
        m_writer = std::make_unique<Writer>(fd);
        return true;
    }
    Fail(EEXIST);
    return false;
}

// Valid only after Open succeeded; m_writer is null otherwise.
QIODevice& AtomicFile::Device() { return *m_writer; }

bool AtomicFile::Finish() {
    // Already finished: true only while the temporary still exists and nothing has failed, which
    // lets Commit call Finish again after CommitAll has.
    if (!m_writer)
        return !m_temporary.isEmpty() && m_failure == WriteFailure::None;
    const bool closed = m_writer->Close(m_durability == Durability::Synced);
    const int error = m_writer->Error();
    m_writer.reset();
    if (!closed) {
        Fail(error);
        RemoveTemporary();
        return false;
    }
    return true;
}

bool AtomicFile::Commit() {
    if (m_committed)
        return true;
    if (!Finish())
        return false;
    // The temporary sits in the target's folder, so the rename does not cross filesystems.
    if (::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_target).constData()) != 0) {
        Fail(errno);
        RemoveTemporary();
        return false;
    }
    UnlistLeftover(m_temporary);
    m_temporary.clear();
    m_committed = true;
    return true;
}

void AtomicFile::Discard() {
    // Records the writer's error before destroying it; destruction closes the descriptor without
    // syncing.
    if (m_writer && m_writer->Error() != 0)
        Fail(m_writer->Error());
    m_writer.reset();
    RemoveTemporary();
}

void AtomicFile::Fail(int error) {
    // Only the first failure is kept; later ones do not replace it.
    if (m_failure == WriteFailure::None)
        m_failure = FailureOf(error);
}

void AtomicFile::RemoveTemporary() {
    if (m_temporary.isEmpty())
        return;
    ::unlink(QFile::encodeName(m_temporary).constData());
    UnlistLeftover(m_temporary);
    m_temporary.clear();
}

bool CommitAll(std::vector<std::unique_ptr<AtomicFile>>& files) {
    // Every file is closed, and synced when asked, before any rename, so a failure at that stage
    // replaces no target.
    for (const std::unique_ptr<AtomicFile>& file : files)
        if (!file->Finish())
            return false;
    for (const std::unique_ptr<AtomicFile>& file : files)
        if (!file->Commit())
            return false;
    return true;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
    AtomicFile file(path);
    // A short write stops before Commit, and the destructor then removes the temporary.
    return file.Open() && file.Device().write(bytes) == bytes.size() && file.Commit();
}

}  // namespace quillon
