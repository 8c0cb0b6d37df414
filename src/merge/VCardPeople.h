#pragma once
#include <QFile>

#include "merge/PeopleReader.h"

namespace quillon {

// People from a file of vCards (versions 3.0 and 4.0, folded lines, UTF-8): FN (or N) is the name,
// TITLE, ORG, ADR, EMAIL and URL their fields, and TEL goes by its types: fax, cell, home, or
// otherwise work. Lines outside BEGIN:VCARD ... END:VCARD are ignored, and so are properties the
// merge does not use, whatever their size (a photo); a used property is at most kMaxLineBytes. A
// BEGIN:VCARD before the END:VCARD of the card before it (a missing END, or a nested card) is
// refused. The file is read once, from start to end, so a pipe serves as well as a file.
class VCardPeople final : public PeopleReader {
public:
    static constexpr qsizetype kMaxLineBytes = 64 * 1024;

    explicit VCardPeople(const QString& path);

    bool Next(ProfileValues& person) override;
    const std::optional<QString>& Error() const override { return m_error; }

private:
    // An unfolded content line: its first kMaxLineBytes bytes and whether there were more.
    struct ContentLine {
        QByteArray bytes;
        int number = 0;  // the physical line it begins on
        bool cut = false;
    };

    // The next non-blank unfolded content line; false at the end or on a read fault.
    bool NextLine(ContentLine& line);
    // The next physical line without its line end, cut at kMaxLineBytes; false at the end.
    bool ReadPhysical(QByteArray& bytes, bool& cut);
    bool FillBuffer();

    QFile m_file;
    QByteArray m_buffer;  // read ahead in chunks
    qsizetype m_pos = 0;
    int m_physicalLine = 0;
    QByteArray m_pending;  // a physical line read ahead while unfolding
    bool m_pendingCut = false;
    bool m_hasPending = false;
    std::optional<QString> m_error;
};

// The values of a vCard property, split at unescaped separators and unescaped (\n, \, \; \\).
QStringList SplitVCardValue(const QString& value, QChar separator);

}  // namespace quillon
