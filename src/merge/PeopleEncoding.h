#pragma once
#include <QByteArray>
#include <QIODevice>
#include <QStringDecoder>

#include <memory>

namespace quillon {

// The character sets a people file is read in: UTF-8 (with or without a byte-order mark), UTF-16
// with its byte-order mark, and Windows-1252 for a file without a mark that is not valid UTF-8
// (what spreadsheet programs on other systems often save).
enum class PeopleEncoding { Utf8, Utf16, Windows1252 };

inline constexpr const char* kWindows1252Warning = QT_TRANSLATE_NOOP(
    "Engine", "The file is not UTF-8 and was read as Windows-1252: check that accented letters came out right.");

// Tells the file's character set from its byte-order mark or, without one, from one pass over it
// (bounded memory); `file` is at its start again afterwards.
PeopleEncoding DetectPeopleEncoding(QIODevice& file);

// Reads a UTF-16 or Windows-1252 file as UTF-8, a chunk at a time (the byte-order mark left out).
class Utf8Transcoder final : public QIODevice {
public:
    Utf8Transcoder(QIODevice& source, PeopleEncoding encoding);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_text.size() - m_pos + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& m_source;
    PeopleEncoding m_encoding;
    QStringDecoder m_utf16;
    QByteArray m_text;  // UTF-8 not yet read
    qsizetype m_pos = 0;
    bool m_started = false;
};

// The device to read a people file from: the file itself when it is UTF-8, else a transcoder
// held in `transcoder`; `warning` is set for a Windows-1252 file.
QIODevice& Utf8PeopleInput(QIODevice& file, std::unique_ptr<Utf8Transcoder>& transcoder, QString& warning);

}  // namespace quillon
