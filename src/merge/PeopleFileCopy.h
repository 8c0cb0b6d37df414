#pragma once
#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace quillon {

// A merge reads its people file twice (checked whole, then drawn), but a pipe or device (a FIFO,
// /dev/stdin) can be read only once. Such a file is copied once, under its own name so that
// messages name it, into a temporary folder that lives as long as this object; a regular file is
// read where it is.
class PeopleFileCopy {
public:
    static constexpr qint64 kMaxStreamBytes = qint64(256) << 20;

    explicit PeopleFileCopy(const QString& path);

    // The file the passes read.
    const QString& Path() const { return m_path; }
    // Why the stream could not be copied: with the file name.
    const std::optional<QString>& Error() const { return m_error; }

private:
    QString m_path;
    std::optional<QTemporaryDir> m_folder;
    std::optional<QString> m_error;
};

}  // namespace quillon
