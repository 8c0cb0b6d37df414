#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

namespace quillon {

// Reads comma- or semicolon-separated records as RFC 4180 writes them: quoted fields with doubled
// quotes, separators and line breaks inside quotes, CRLF or LF line ends, UTF-8 with or without a
// byte-order mark. Records are read one at a time, so a file of any length takes bounded memory.
class CsvReader {
public:
    static constexpr int kMaxFields = 256;
    static constexpr qsizetype kMaxFieldBytes = 64 * 1024;

    explicit CsvReader(QIODevice& input);

    // Reads the next record; false at the end of the input or on a fault (Error() says which).
    // The separator is decided by the first record: a semicolon when it has more semicolons than
    // commas outside quotes, else a comma. Blank lines are skipped.
    bool Next(QStringList& fields);

    // The physical line (1-based) on which the last record began.
    int RecordLine() const { return m_recordLine; }
    // The fault that stopped reading, with its line number.
    const std::optional<QString>& Error() const { return m_error; }
    char Separator() const { return m_separator; }

private:
    int Peek();
    int Get();
    void DetectSeparator();
    bool Fail(int line, const QString& reason);

    QIODevice& m_input;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    int m_line = 1;
    int m_recordLine = 0;
    char m_separator = 0;
    bool m_started = false;
    std::optional<QString> m_error;
};

// "line N: reason"
QString LineMessage(int line, const QString& reason);

}  // namespace quillon
