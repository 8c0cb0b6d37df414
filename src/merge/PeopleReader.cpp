/*
 * Holds helpers shared by the people readers: the default columns are the profile fields' value
 * names, and the file's extension picks the vCard or CSV reader. ReadPeopleList runs one reader to
 * its end, keeping the first few people and counting all of them. ScanPeople is that same pass
 * keeping none.
 */
#include "merge/PeopleReader.h"

#include <QFileInfo>

#include "merge/CsvPeople.h"
#include "merge/VCardPeople.h"

namespace quillon {

QStringList PeopleReader::Columns() const {
    QStringList columns;
    for (const ProfileFieldInfo& info : ProfileFields())
        columns.append(QString::fromLatin1(info.valueName));
    return columns;
}

QString PeopleReader::ColumnValue(int column, const ProfileValues& person) const {
    // A column outside the person's values yields an empty string rather than failing.
    return column >= 0 && static_cast<std::size_t>(column) < person.size() ? person[static_cast<std::size_t>(column)]
                                                                             : QString();
}

PeopleFormat PeopleFormatForPath(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == "vcf" || suffix == "vcard" ? PeopleFormat::VCard : PeopleFormat::Csv;
}

std::unique_ptr<PeopleReader> OpenPeople(const QString& path, PeopleFormat format, QString& error) {
    std::unique_ptr<PeopleReader> reader;
    if (format == PeopleFormat::VCard)
        reader = std::make_unique<VCardPeople>(path);
    else
        reader = std::make_unique<CsvPeople>(path);
    // A reader reports an opening fault through Error() right after construction; the message is
    // prefixed with the file's name, not its full path.
    if (reader->Error()) {
        error = QFileInfo(path).fileName() + ", " + *reader->Error();
        return nullptr;
    }
    return reader;
}

PeopleList ReadPeopleList(const QString& path, PeopleFormat format, int keep) {
    PeopleList list;
    QString error;
    std::unique_ptr<PeopleReader> reader = OpenPeople(path, format, error);
    if (!reader) {
        list.error = error;
        return list;
    }
    ProfileValues person;
    while (reader->Next(person)) {
        // The count grows for every person, but with keep 0 nothing is stored, so a scan holds
        // only one person at a time.
        if (list.count++ < keep)
            list.people.push_back(person);
    }
    list.warnings = reader->Warnings();
    // A reading fault takes precedence over the empty-file message, and people read before the
    // fault stay counted.
    if (reader->Error())
        list.error = QFileInfo(path).fileName() + ", " + *reader->Error();
    else if (list.count == 0)
        list.error = QFileInfo(path).fileName() + ": " + QStringLiteral("the file lists no people.");
    return list;
}

PeopleScan ScanPeople(const QString& path, PeopleFormat format) {
    PeopleList list = ReadPeopleList(path, format, 0);
    return PeopleScan{list.count, list.warnings, list.error};
}

}  // namespace quillon
