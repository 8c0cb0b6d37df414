/*
 * Tests CUserDictionary, which keeps added words in a file under a SpellChecker folder. Each new
 * word is appended as a line break followed by the word, a tab and 100, and duplicates are not
 * written. Reading accepts UTF-8 and older single-byte lines, and skips damaged lines. Words it
 * cannot store, and files too large or not writable, are refused.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "spelling/UserDictionary.h"

namespace quillon {
namespace {

struct UserDictionaryTest : ::testing::Test {
    // Reads the raw file, or gives an empty array when it cannot be opened.
    QByteArray Bytes() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void Write(const QByteArray& bytes) const {
        // The dictionary path sits inside SpellChecker, so the folder has to exist before the file
        // can be written.
        QDir().mkpath(dir.filePath("SpellChecker"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir;
    QString path = dir.filePath("SpellChecker/user.src");
    CUserDictionary dictionary{path};
};

TEST_F(UserDictionaryTest, AddedWordsAreAppendedInTheEntryFormatAndReadBack) {
    EXPECT_TRUE(dictionary.Words().empty());
    EXPECT_TRUE(dictionary.Add("Quillon"));
    EXPECT_TRUE(dictionary.Add("Morvané"));
    EXPECT_TRUE(dictionary.Add("Quillon"));  // already there: not written twice
    // Each entry is preceded by a line break, so the file starts with one and has no trailing
    // newline.
    EXPECT_EQ(Bytes(), QByteArray("\nQuillon\t100\nMorvané\t100"));
    EXPECT_EQ(CUserDictionary(path).Words(), (std::vector<std::string>{"Quillon", "Morvané"}));
}

TEST_F(UserDictionaryTest, OlderWindows1252LinesReadAsTheirWordsBesideUtf8Ones) {
    // Lines are decoded one at a time, so single-byte lines and UTF-8 lines can be mixed in one
    // file.
    Write("caf\xE9\t100\nŁódź\t100\n\x80uro\t100");
    EXPECT_EQ(dictionary.Words(), (std::vector<std::string>{"café", "Łódź", "€uro"}));
}

TEST_F(UserDictionaryTest, ADamagedFileGivesItsUsableWordsAndStillTakesNewOnes) {
    // sizeof head - 1 drops only the terminating zero and keeps the embedded one; a plain
    // char-pointer constructor would stop at it.
    const char head[] = "\r\nfirst\t100\r\nno-count\n\t100\nbin\0ary\t100\n";
    const QByteArray damaged = QByteArray(head, sizeof head - 1) + QByteArray(300, 'x') + "\n two words\t7\nlast\t";
    Write(damaged);
    // Kept: a CRLF line, a line without a count and a final line with an empty count. Skipped: the
    // empty word, the line with a zero byte, the 300-character line and the line with a blank
    // inside.
    EXPECT_EQ(dictionary.Words(), (std::vector<std::string>{"first", "no-count", "last"}));
    EXPECT_TRUE(dictionary.Add("added"));
    // Adding appends after the damaged content and leaves it unchanged.
    EXPECT_EQ(Bytes(), damaged + "\nadded\t100");
}

TEST_F(UserDictionaryTest, RefusesWhatItCannotHoldOrRewrite) {
    EXPECT_FALSE(dictionary.Add("two words"));
    EXPECT_FALSE(dictionary.Add("line\nbreak"));
    EXPECT_FALSE(dictionary.Add(""));

    // A file too large to read whole is left alone.
    Write(QByteArray(CUserDictionary::kMaxFileSize + 1, 'a'));
    EXPECT_TRUE(dictionary.Words().empty());
    // A file over kMaxFileSize is neither read nor appended to, so its size stays exactly one byte
    // over the limit.
    EXPECT_FALSE(dictionary.Add("word"));
    EXPECT_EQ(Bytes().size(), CUserDictionary::kMaxFileSize + 1);

    // A folder where the file should be.
    QDir().mkpath(dir.filePath("folder/user.src"));
    EXPECT_FALSE(CUserDictionary(dir.filePath("folder/user.src")).Add("word"));
}

}  // namespace
}  // namespace quillon
