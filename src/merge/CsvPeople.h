#pragma once
#include <QFile>

#include <vector>

#include <array>

#include "merge/CsvReader.h"
#include "merge/PeopleEncoding.h"
#include "merge/PeopleReader.h"

namespace quillon {

// People from a CSV file whose header row names profile fields ("Name", "WorkPhone"...,
// compared case-insensitively). A column no field takes is listed in a warning; the file must
// have a Name column. A row may have fewer fields than the header, never more. The file may be
// UTF-8, UTF-16 with a byte-order mark, or Windows-1252 (with a warning).
class CsvPeople final : public PeopleReader {
public:
    // Reads the header; Error() is set when the file cannot be read or has no Name column.
    explicit CsvPeople(const QString& path);

    bool Next(ProfileValues& person) override;
    const std::optional<QString>& Error() const override { return m_error; }
    QStringList Warnings() const override;
    QStringList Columns() const override { return m_header; }
    QString ColumnValue(int column, const ProfileValues&) const override { return m_row.value(column); }

private:
    QFile m_file;
    std::unique_ptr<Utf8Transcoder> m_transcoder;  // for a file that is not UTF-8
    QString m_encodingWarning;
    std::optional<CsvReader> m_csv;
    QStringList m_header;            // trimmed
    QStringList m_row;               // the last person's
    std::vector<int> m_columnField;  // profile field index per column, -1 for none
    QStringList m_unknown;
    std::optional<QString> m_error;
};

}  // namespace quillon
