#pragma once
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

#include "app/UserProfile.h"

namespace quillon {

// Reads the people of a team file one at a time, each as the 19 profile values as given
// (untrimmed, no examples). Malformed input stops reading with a message that names its line.
class PeopleReader {
public:
    virtual ~PeopleReader() = default;
    // The next person; false at the end or on a fault (Error() is then set).
    virtual bool Next(ProfileValues& person) = 0;
    virtual const std::optional<QString>& Error() const = 0;
    // Things worth telling that do not stop the reading, such as columns no field takes.
    virtual QStringList Warnings() const { return {}; }
    // The file's columns as its header names them; a file without a header has the profile
    // fields' value names ("Name", "WorkPhone"...).
    virtual QStringList Columns() const;
    // The value in column `column` of Columns() of the person `Next` gave last, as given.
    virtual QString ColumnValue(int column, const ProfileValues& person) const;
};

enum class PeopleFormat { Csv, VCard };

// The format a file's extension names: ".vcf" and ".vcard" are vCards, anything else CSV.
PeopleFormat PeopleFormatForPath(const QString& path);

// Opens a team file; nullptr with `error` set when it cannot be opened or its header is unusable.
std::unique_ptr<PeopleReader> OpenPeople(const QString& path, PeopleFormat format, QString& error);

// One pass over the whole file, keeping nothing but the count: a file that passes can be merged
// without a fault part-way through the output.
struct PeopleScan {
    int count = 0;
    QStringList warnings;
    std::optional<QString> error;  // with the file name and line
};
PeopleScan ScanPeople(const QString& path, PeopleFormat format);

// The people of a file for showing in a table: at most `keep` of them are kept, all are counted.
struct PeopleList {
    std::vector<ProfileValues> people;
    int count = 0;
    QStringList warnings;
    std::optional<QString> error;
};
PeopleList ReadPeopleList(const QString& path, PeopleFormat format, int keep);

}  // namespace quillon
