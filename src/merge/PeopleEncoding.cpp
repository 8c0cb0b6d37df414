/*
 * Works out a people file's character set and, when it is not UTF-8, wraps the file in a read-only
 * device that hands out UTF-8. Detection reads the file in 64 KiB chunks and seeks back to the
 * start, so it must run before any reader takes the file. Utf8PeopleInput chains the two steps and
 * returns a UTF-8 file untouched.
 */
#include "merge/PeopleEncoding.h"

#include <algorithm>
#include <cstring>

#include "core/Ansi.h"

namespace quillon {

namespace {
constexpr qint64 kChunk = 64 * 1024;

bool StartsWith(const QByteArray& bytes, const char* mark) { return bytes.startsWith(QByteArrayView(mark)); }
}  // namespace

PeopleEncoding DetectPeopleEncoding(QIODevice& file) {
    const QByteArray head = file.peek(3);
    // Either UTF-16 mark decides the encoding before any content check.
    if (StartsWith(head, "\xFF\xFE") || StartsWith(head, "\xFE\xFF")) return PeopleEncoding::Utf16;
    if (StartsWith(head, "\xEF\xBB\xBF")) return PeopleEncoding::Utf8;
    // One decoder across all chunks keeps its state, so a multi-byte character split between two
    // chunks is not taken as an error.
    QStringDecoder utf8(QStringConverter::Utf8);
    bool valid = true;
    // Reading stops soon after the first chunk that fails to decode; a valid file is read to its
    // end.
    for (QByteArray chunk = file.read(kChunk); valid && !chunk.isEmpty(); chunk = file.read(kChunk)) {
        const QString decoded = utf8.decode(chunk);
        valid = !utf8.hasError();
    }
    file.seek(0);
    return valid ? PeopleEncoding::Utf8 : PeopleEncoding::Windows1252;
}

Utf8Transcoder::Utf8Transcoder(QIODevice& source, PeopleEncoding encoding)
    : m_source(source), m_encoding(encoding) {
    if (encoding == PeopleEncoding::Utf16) {
        // The mark is still in the source here, because detection only peeked at it or seeked
        // back; FE FF means big-endian.
        const bool bigEndian = StartsWith(source.peek(2), "\xFE\xFF");
        m_utf16 = QStringDecoder(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE);
    }
    open(QIODevice::ReadOnly);
}

qint64 Utf8Transcoder::readData(char* data, qint64 maxSize) {
    // Decodes more chunks until maxSize bytes of UTF-8 are held or the source is exhausted, then
    // returns what it has, 0 at the end.
    while (m_text.size() - m_pos < maxSize) {
        QByteArray raw = m_source.read(kChunk);
        if (raw.isEmpty()) break;
        if (!m_started && m_encoding == PeopleEncoding::Utf16) raw.remove(0, 2);  // the byte-order mark
        m_started = true;
        // Bytes already handed out are dropped before appending, so the buffer holds little more
        // than the newest chunk.
        m_text.remove(0, m_pos);
        m_pos = 0;
        const QString decoded = m_encoding == PeopleEncoding::Utf16
                                    ? QString(m_utf16.decode(raw))
                                    : FromAnsi(std::string_view(raw.constData(), std::size_t(raw.size())));
        m_text += decoded.toUtf8();
    }
    const qint64 n = std::min<qint64>(maxSize, m_text.size() - m_pos);
    std::memcpy(data, m_text.constData() + m_pos, static_cast<std::size_t>(n));
    m_pos += n;
    return n;
}

QIODevice& Utf8PeopleInput(QIODevice& file, std::unique_ptr<Utf8Transcoder>& transcoder, QString& warning) {
    const PeopleEncoding encoding = DetectPeopleEncoding(file);
    if (encoding == PeopleEncoding::Utf8) return file;
    if (encoding == PeopleEncoding::Windows1252) warning = QString::fromLatin1(kWindows1252Warning);
    transcoder = std::make_unique<Utf8Transcoder>(file, encoding);
    return *transcoder;
}

}  // namespace quillon
