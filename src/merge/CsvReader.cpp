/*
 * Splits a byte stream into CSV records. Peek and Get pull 64 KiB chunks from the device only as
 * needed, and Get counts each line feed it consumes to track the current line. On the first call
 * to Next, DetectSeparator skips a UTF-8 byte-order mark and picks comma or semicolon from the
 * first line of the buffered chunk. Each field is gathered as raw bytes and decoded as strict
 * UTF-8 only once it is complete, so a multi-byte character split across two chunks still decodes.
 * The first fault is stored as "line N: reason", and after that Next always returns false.
 */
#include "merge/CsvReader.h"

#include <QIODevice>
#include <QStringDecoder>

namespace quillon {

namespace {
constexpr qsizetype kChunk = 64 * 1024;
// Peek returns bytes as 0..255, so -1 can never be mistaken for data.
constexpr int kEnd = -1;

// Decodes strict UTF-8; nullopt when the bytes are not valid UTF-8.
std::optional<QString> DecodeUtf8(const QByteArray& bytes) {
    // Stateless decoding treats each field on its own, so a sequence cut off at the field's end
    // counts as an error and is not carried into the next field.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}
}  // namespace

QString LineMessage(int line, const QString& reason) { return QStringLiteral("line %1: %2").arg(line).arg(reason); }

CsvReader::CsvReader(QIODevice& input) : m_input(input) {}

int CsvReader::Peek() {
    // The buffer is refilled only once it is used up; an empty read is taken as the end of the
    // input.
    if (m_pos >= m_buffer.size()) {
        m_buffer = m_input.read(kChunk);
        m_pos = 0;
        if (m_buffer.isEmpty())
            return kEnd;
    }
    // Without the cast to unsigned char, bytes of 0x80 and above would come out negative and could
    // equal kEnd.
    return static_cast<unsigned char>(m_buffer[m_pos]);
}

int CsvReader::Get() {
    const int c = Peek();
    if (c != kEnd)
        ++m_pos;
    // Only a consumed LF advances the line, so a CRLF pair counts once.
    if (c == '\n')
        ++m_line;
    return c;
}

// Returns false so that callers can end a step with `return Fail(...)`.
bool CsvReader::Fail(int line, const QString& reason) {
    m_error = LineMessage(line, reason);
    return false;
}

// Looks ahead over the first line without consuming it (the header is short; a header longer
// than the first chunk keeps the comma).
void CsvReader::DetectSeparator() {
    // Loads the first chunk so the header can be scanned in place; m_pos is not moved past it, so
    // Next still reads the header.
    Peek();
    if (m_buffer.startsWith("\xEF\xBB\xBF"))
        m_pos += 3;
    int commas = 0, semicolons = 0;
    bool quoted = false;
    for (qsizetype i = m_pos; i < m_buffer.size(); ++i) {
        const char c = m_buffer[i];
        // A doubled quote inside a quoted field toggles twice and leaves the state unchanged.
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted && c == ',')
            ++commas;
        else if (!quoted && c == ';')
            ++semicolons;
    }
    // A tie goes to the comma: "Name;Phone,Ext" has one of each, so the separator is a comma.
    m_separator = semicolons > commas ? ';' : ',';
}

bool CsvReader::Next(QStringList& fields) {
    // A fault is final: later calls stop here without reading.
    if (m_error)
        return false;
    if (!m_started) {
        m_started = true;
        DetectSeparator();
    }
    fields.clear();
    // Skip blank lines between records.
    while (Peek() == '\r' || Peek() == '\n')
        Get();
    if (Peek() == kEnd)
        return false;
    // Set after blank lines are skipped, so it names the line where the record's text really
    // begins.
    m_recordLine = m_line;

    QByteArray field;
    int fieldLine = m_line;
    const auto finishField = [&]() -> bool {
        // Checked before appending, so a row holds at most kMaxFields fields and the next field
        // fails.
        if (fields.size() >= kMaxFields)
            return Fail(m_recordLine, QStringLiteral("the row has more than %1 fields").arg(kMaxFields));
        const std::optional<QString> text = DecodeUtf8(field);
        if (!text)
            return Fail(fieldLine, QStringLiteral("the text is not valid UTF-8"));
        fields.append(*text);
        field.clear();
        // The next field starts on the line where this one ended, which matters after a quoted
        // field that spans line breaks.
        fieldLine = m_line;
        return true;
    };
    const auto append = [&](int c) -> bool {
        if (field.size() >= kMaxFieldBytes)
            return Fail(fieldLine, QStringLiteral("a field is longer than %1 bytes").arg(kMaxFieldBytes));
        field.append(static_cast<char>(c));
        return true;
    };

    for (;;) {
        int c = Peek();
        // A quote opens a quoted field only at the start of a field; a quote later in a field is
        // kept as an ordinary byte.
        if (c == '"' && field.isEmpty()) {
            // A quoted field: runs to the lone closing quote, across separators and line breaks.
            const int openLine = m_line;
            Get();
            for (;;) {
                c = Get();
                if (c == kEnd)
                    return Fail(openLine, QStringLiteral("a quoted field is not closed"));
                // A doubled quote appends one quote and stays inside the field; a lone quote ends
                // it.
                if (c == '"') {
                    if (Peek() != '"')
                        break;
                    Get();
                }
                if (!append(c))
                    return false;
            }
            // The field is not empty after the closing quote, so a later quote is literal:
            // `"ab"c,` yields abc.
            continue;  // anything after the closing quote up to the separator is kept as it is
        }
        // LF, CR, CRLF or the end of the input ends the record. Get does nothing at kEnd, so a
        // last line with no line break is still finished.
        if (c == kEnd || c == '\n' || c == '\r') {
            Get();
            if (c == '\r' && Peek() == '\n')
                Get();
            return finishField();
        }
        Get();
        // A separator just before the line end leaves an empty last field, so "a," gives two
        // fields.
        if (c == m_separator) {
            if (!finishField())
                return false;
            continue;
        }
        if (!append(c))
            return false;
    }
}

}  // namespace quillon
