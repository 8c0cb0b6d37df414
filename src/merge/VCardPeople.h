#pragma once
#include <QFile>

#include "merge/PeopleReader.h"

namespace quillon {

// People from a file of vCards (versions 3.0 and 4.0, folded lines, UTF-8): FN (or N) is the name,
// TITLE, ORG, ADR, EMAIL and URL their fields, and TEL goes by its types: fax, cell, home, or
// otherwise work. Lines outside BEGIN:VCARD ... END:VCARD are ignored.
class VCardPeople final : public PeopleReader {
public:
    static constexpr qsizetype kMaxLineBytes = 64 * 1024;

    explicit VCardPeople(const QString& path);

    bool Next(ProfileValues& person) override;
    const std::optional<QString>& Error() const override { return m_error; }

private:
    // The next unfolded content line and the physical line it began on; false at the end.
    bool NextLine(QString& line, int& lineNumber);
    bool ReadPhysical(QByteArray& bytes);

    QFile m_file;
    int m_physicalLine = 0;
    QByteArray m_pending;  // a physical line read ahead while unfolding
    bool m_hasPending = false;
    std::optional<QString> m_error;
};

// The values of a vCard property, split at unescaped separators and unescaped (\n, \, \; \\).
QStringList SplitVCardValue(const QString& value, QChar separator);

}  // namespace quillon
