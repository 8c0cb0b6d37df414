#pragma once
#include <QSet>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

#include "app/UserProfile.h"

namespace quillon {

// The files of a merge that writes one file per person, named by a pattern whose {Column} parts
// name the columns of a team file ("cards/{Name}.pdf"; the column names are those of the CSV
// header, compared case-insensitively). A person's values become safe file-name parts: no folder
// separators, control or reserved characters, no leading dots, never empty, at most 100 characters;
// a name already given gets a number ("Ann.pdf", "Ann-2.pdf").
class PersonFileNames {
public:
    static constexpr int kMaxPartLength = 100;

    // The names of a pattern, or the message when it names no column or an unknown one.
    static std::variant<PersonFileNames, QString> Parse(const QString& pattern);

    // The next person's file.
    QString Next(const ProfileValues& person);

private:
    struct Piece {
        QString text;
        std::optional<ProfileField> field;
    };
    std::vector<Piece> m_pieces;
    QSet<QString> m_given;  // lower-cased, so that no two names differ only in case
};

// A value as a part of a file name (see PersonFileNames).
QString SafeFileNamePart(const QString& value);

}  // namespace quillon
