#include "spelling/UserDictionary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

#include "app/ProgramFolders.h"
#include "core/Ansi.h"
#include "core/AtomicFile.h"
#include "core/Text.h"
#include "spelling/SpellWordRules.h"

namespace quillon {
namespace {

// The whole file, or nothing when it cannot be read or is too large; `ok` tells
// a missing file (ok) from one that must not be rewritten.
QByteArray ReadBounded(const QString& path, bool& ok) {
    QFile file(path);
    ok = !file.exists();
    if (ok || !file.open(QIODevice::ReadOnly) || file.size() > CUserDictionary::kMaxFileSize) return {};
    QByteArray bytes = file.read(CUserDictionary::kMaxFileSize + 1);
    ok = bytes.size() <= CUserDictionary::kMaxFileSize;
    return ok ? bytes : QByteArray();
}

// The word of one line ("word\t100"); empty when the line holds none.
std::string WordOfLine(QByteArray line) {
    if (line.endsWith('\r')) line.chop(1);
    const qsizetype tab = line.indexOf('\t');
    if (tab >= 0) line.truncate(tab);
    // Lines are UTF-8; a line that is not (as older files wrote them) is Windows-1252.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(line);
    if (utf8.hasError()) text = FromAnsi(line.toStdString());
    const std::string word = ToText(text);
    const bool usable = !text.isEmpty() && std::size_t(text.size()) <= kMaxCheckedWordLength &&
                        std::none_of(text.begin(), text.end(), [](QChar c) {
                            return c.unicode() < 0x20 || c == ' ' || c.unicode() == 0x7F;
                        });
    return usable ? word : std::string();
}

std::vector<std::string> WordsOf(const QByteArray& bytes) {
    std::vector<std::string> words;
    for (const QByteArray& line : bytes.split('\n')) {
        if (std::string word = WordOfLine(line); !word.empty()) words.push_back(std::move(word));
    }
    return words;
}

}  // namespace

QString CUserDictionary::DefaultPath() { return ProgramFolders::UserDataFolder() + "/SpellChecker/user.src"; }

std::vector<std::string> CUserDictionary::Words() const {
    bool ok = false;
    return WordsOf(ReadBounded(m_path, ok));
}

bool CUserDictionary::Add(const std::string& word) const {
    if (word.empty() || WordOfLine(QByteArray::fromStdString(word)) != word) return false;
    bool ok = false;
    QByteArray bytes = ReadBounded(m_path, ok);
    if (!ok) return false;
    const std::vector<std::string> present = WordsOf(bytes);
    if (std::find(present.begin(), present.end(), word) != present.end()) return true;

    bytes += '\n' + QByteArray::fromStdString(word) + "\t100";
    if (bytes.size() > kMaxFileSize) return false;
    QDir().mkpath(QFileInfo(m_path).path());
    return WriteWholeFile(m_path, bytes);
}

}  // namespace quillon
