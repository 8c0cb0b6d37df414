/*
 * Reads people from a CSV file. The constructor opens it, reads the header and maps each column to
 * a profile field by a case-insensitive name match. Next then turns one row at a time into
 * ProfileValues. The first failure is kept in m_error and makes every later Next return false.
 * Columns that match no field are remembered, and Warnings reports them along with any encoding
 * warning.
 */
#include "merge/CsvPeople.h"

#include <algorithm>

namespace quillon {

CsvPeople::CsvPeople(const QString& path) : m_file(path) {
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("the file cannot be read");
        return;
    }
    // The reader decodes through m_transcoder and may set m_encodingWarning, so both must stay
    // alive as long as m_csv.
    m_csv.emplace(Utf8PeopleInput(m_file, m_transcoder, m_encodingWarning));
    QStringList header;
    if (!m_csv->Next(header)) {
        m_error = m_csv->Error().value_or(LineMessage(1, QStringLiteral("the header has no Name column")));
        return;
    }
    const auto& fields = ProfileFields();
    for (const QString& column : header) {
        m_header.append(column.trimmed());
        int index = -1;
        // The loop does not stop at the first match, so if two fields shared a name the later one
        // would win.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (column.trimmed().compare(QLatin1StringView(fields[i].valueName), Qt::CaseInsensitive) == 0)
                index = static_cast<int>(i);
        }
        m_columnField.push_back(index);
        if (index < 0)
            m_unknown.append(column.trimmed());
    }
    const int name = static_cast<int>(ProfileField::Name);
    // A header without a Name column fails here, and Next then returns false at once.
    if (std::find(m_columnField.begin(), m_columnField.end(), name) == m_columnField.end())
        m_error = LineMessage(m_csv->RecordLine(), QStringLiteral("the header has no Name column"));
}

bool CsvPeople::Next(ProfileValues& person) {
    if (m_error)
        return false;
    // m_error takes whatever Error() returns, so the end of input and a read failure both end the
    // rows here.
    if (!m_csv->Next(m_row)) {
        m_error = m_csv->Error();
        return false;
    }
    // A row may be shorter than the header, which leaves its missing fields empty, but not longer.
    // For example, a row of 5 fields under a 4-column header stops the reading.
    if (m_row.size() > static_cast<qsizetype>(m_columnField.size())) {
        m_error = LineMessage(m_csv->RecordLine(), QStringLiteral("the row has %1 fields but the header has %2")
                                                       .arg(m_row.size())
                                                       .arg(m_columnField.size()));
        return false;
    }
    // The values are reset so that nothing from the previous row carries over.
    person = {};
    for (qsizetype i = 0; i < m_row.size(); ++i) {
        // A field named twice takes its first non-empty value.
        const int field = m_columnField[static_cast<std::size_t>(i)];
        if (field >= 0 && person[static_cast<std::size_t>(field)].isEmpty())
            person[static_cast<std::size_t>(field)] = m_row[i];
    }
    return true;
}

QStringList CsvPeople::Warnings() const {
    QStringList warnings;
    if (!m_encodingWarning.isEmpty())
        warnings.append(m_encodingWarning);
    if (!m_unknown.isEmpty())
        warnings.append(QStringLiteral("These columns name no profile field and are left out: ") + m_unknown.join(", "));
    return warnings;
}

}  // namespace quillon
