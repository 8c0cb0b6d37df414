#pragma once
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <variant>
#include <vector>

namespace quillon {

// The files of a merge that writes one file per person, named by a pattern whose {Column} parts
// name the columns of a team file ("cards/{Name}.pdf"; the column names are those of its header,
// compared case-insensitively). A person's values become safe file-name parts: no folder
// separators, control or reserved characters, no leading dots, never empty, at most 100 characters;
// a name already given gets a number ("Ann.pdf", "Ann-2.pdf").
class PersonFileNames {
public:
    static constexpr int kMaxPartLength = 100;

    // The names of a pattern for a file `fileName` with `columns`, or the message when the pattern
    // names no column or one the file does not have.
    static std::variant<PersonFileNames, QString> Parse(const QString& pattern, const QStringList& columns,
                                                        const QString& fileName);

    // The next person's file, from their value in each column (an index of the columns parsed with).
    QString Next(const std::function<QString(int column)>& valueOf);

private:
    struct Piece {
        QString text;
        int column = -1;  // or none: the text
    };
    std::vector<Piece> m_pieces;
    QSet<QString> m_given;  // lower-cased, so that no two names differ only in case
};

// A value as a part of a file name (see PersonFileNames).
QString SafeFileNamePart(const QString& value);

}  // namespace quillon
