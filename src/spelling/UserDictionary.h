#pragma once
#include <QString>

#include <string>
#include <vector>

namespace quillon {

// The words the user added to the spelling dictionary: a text file with one entry per line, the
// word, a tab and 100. Words are written in UTF-8; a line that is not UTF-8 is read as
// Windows-1252, as older files hold. Written whole and atomically.
class CUserDictionary {
public:
    // Files larger than this are neither read nor rewritten.
    static constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

    explicit CUserDictionary(QString path) : m_path(std::move(path)) {}
    // SpellChecker/user.src in the user's data folder.
    static QString DefaultPath();

    const QString& Path() const { return m_path; }
    // The words of the file; lines that hold no usable word are passed over. Empty
    // when the file is missing, unreadable or too large.
    std::vector<std::string> Words() const;
    // Appends the word unless the file holds it already. False when the file could not
    // be written (it is then unchanged).
    bool Add(const std::string& word) const;

private:
    QString m_path;
};

}  // namespace quillon
