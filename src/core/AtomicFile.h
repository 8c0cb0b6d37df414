#pragma once
#include <QIODevice>
#include <QString>

#include <memory>
#include <vector>

namespace quillon {

// Why a file could not be written, for the message that names it.
enum class WriteFailure { None, IncorrectPath, AccessDenied, DiskFull, Other };

// Whether Finish waits until the disk holds the file: yes for every file the user keeps; a
// scratch file that lives only while one output is made skips the wait.
enum class Durability { Synced, Scratch };

// Writes one file whole or not at all. The bytes go to a temporary file beside the target
// (same folder, so the final rename cannot cross a disk), which takes the target's place only
// when every write, the flush and the sync to disk succeeded. Destroyed without a successful
// Commit, the temporary file is removed and the target stays as it was; an interrupted program
// removes it too (Leftovers.h).
//
// Every writer of the program writes through Device(), also libraries that only print their
// write errors (libtiff through Qt's image writer, Qt's PDF engine): a short or failed write
// there is remembered, later writes are refused, and Commit fails.
//
// The target must be a regular file or not exist yet; a symbolic link is followed, so the file
// it names is replaced.
class AtomicFile {
public:
    explicit AtomicFile(QString path, Durability durability = Durability::Synced);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file. False (with Failure() set) when it cannot be made.
    bool Open();
    // Valid after a successful Open, until Finish or Commit.
    QIODevice& Device();
    // Ends the writing: flush, sync to disk (unless scratch) and close. The file is complete but not yet in place.
    // False when any of it, or any write before, failed.
    bool Finish();
    // Finishes if not done yet, then renames the temporary file onto the target.
    bool Commit();
    // Drops what was written; the target stays as it was. A write failure seen so far is kept.
    void Discard();

    WriteFailure Failure() const { return m_failure; }
    const QString& Path() const { return m_path; }

private:
    class Writer;

    void Fail(int error);
    void RemoveTemporary();

    QString m_path;    // as given, for messages
    Durability m_durability;
    QString m_target;  // the file that is replaced (a link followed)
    QString m_temporary;
    std::unique_ptr<Writer> m_writer;
    WriteFailure m_failure = WriteFailure::None;
    bool m_committed = false;
};

// Puts several finished files in place together (a document of numbered pages). Each must be
// Finished already; all are committed only when all were finished without failure, so a run that
// fails while writing changes none of the targets.
bool CommitAll(std::vector<std::unique_ptr<AtomicFile>>& files);

// Writes `bytes` as the whole of the file at `path`, atomically as above.
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace quillon
