/*
 * Turns a file-name pattern into literal pieces and column references once, then builds one name
 * per person by filling each column piece with a cleaned value. Next remembers every name it has
 * given, lower-cased, and adds -2, -3 and so on to the stem until the name is new. It must
 * therefore be called on one object for the whole merge.
 */
#include "merge/PersonFileNames.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace quillon {

namespace {
// Replaces path separators, the listed reserved characters, and control and format characters.
bool Unsafe(QChar c) {
    return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
           QStringLiteral("/\\:*?\"<>|").contains(c);
}
}  // namespace

// For example, "  ..Ann/Lee. " is trimmed to "..Ann/Lee.", becomes "..Ann_Lee.", loses its leading
// dots and then its trailing dot, and gives "Ann_Lee".
QString SafeFileNamePart(const QString& value) {
    QString part;
    for (const QChar c : value.trimmed())
        part += Unsafe(c) ? QChar('_') : c;
    while (part.startsWith('.') || part.startsWith(' '))
        part.remove(0, 1);
    if (part.size() > PersonFileNames::kMaxPartLength)
        part.truncate(PersonFileNames::kMaxPartLength);
    // Truncating at 100 UTF-16 units can split a surrogate pair, so a lone high half is dropped.
    if (!part.isEmpty() && part.back().isHighSurrogate())
        part.chop(1);
    while (part.endsWith('.') || part.endsWith(' '))
        part.chop(1);
    // A value that cleans to nothing still yields "_".
    return part.isEmpty() ? QStringLiteral("_") : part;
}

std::variant<PersonFileNames, QString> PersonFileNames::Parse(const QString& pattern, const QStringList& columns,
                                                             const QString& fileName) {
    PersonFileNames names;
    bool namesAColumn = false;
    qsizetype at = 0;
    while (at < pattern.size()) {
        const qsizetype open = pattern.indexOf('{', at);
        const qsizetype close = open < 0 ? -1 : pattern.indexOf('}', open);
        // A '{' with no later '}', or no '{' at all, ends parsing with the rest kept as literal
        // text.
        if (open < 0 || close < 0) {
            names.m_pieces.push_back({pattern.mid(at)});
            break;
        }
        names.m_pieces.push_back({pattern.mid(at, open - at)});
        const QString column = pattern.mid(open + 1, close - open - 1);
        // When two headers differ only in case or surrounding spaces, the first one matches.
        const auto named = std::find_if(columns.begin(), columns.end(), [&](const QString& c) {
            return c.trimmed().compare(column.trimmed(), Qt::CaseInsensitive) == 0;
        });
        if (named == columns.end())
            return QStringLiteral("The file name pattern names the column {%1}, which %2 does not have. "
                                  "Its columns: %3.")
                .arg(column, fileName, columns.join(", "));
        // For example, "cards/{Name}.pdf" becomes the pieces "cards/", the index of the Name
        // column, and ".pdf".
        names.m_pieces.push_back({QString(), static_cast<int>(named - columns.begin())});
        namesAColumn = true;
        at = close + 1;
    }
    if (!namesAColumn)
        return QStringLiteral("The file name pattern names no column, so every person's file would have the same "
                              "name. Put a column in braces, such as cards/{Name}.pdf.");
    return names;
}

QString PersonFileNames::Next(const std::function<QString(int column)>& valueOf) {
    QString path;
    for (const Piece& piece : m_pieces)
        path += piece.column >= 0 ? SafeFileNamePart(valueOf(piece.column)) : piece.text;
    const QFileInfo info(path);
    // A name with no folder part keeps none, so "Ann.pdf" numbers as "Ann-2.pdf" rather than
    // "./Ann-2.pdf".
    const QString folder = info.path() == "." && !path.startsWith("./") ? QString() : info.path() + "/";
    // completeBaseName keeps inner dots, so "Ann.Lee.pdf" numbers as "Ann.Lee-2.pdf".
    const QString stem = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    QString name = path;
    // Numbered names are checked too: once "Ann.pdf" and "Ann-2.pdf" are given, another Ann gets
    // "Ann-3.pdf".
    for (int number = 2; m_given.contains(name.toLower()); ++number)
        name = folder + stem + "-" + QString::number(number) + suffix;
    m_given.insert(name.toLower());
    return name;
}

}  // namespace quillon
