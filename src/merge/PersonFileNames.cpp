#include "merge/PersonFileNames.h"

#include <QFileInfo>
#include <QStringList>

namespace quillon {

namespace {
std::optional<ProfileField> FieldNamed(const QString& name) {
    for (const ProfileFieldInfo& info : ProfileFields())
        if (name.trimmed().compare(QLatin1StringView(info.valueName), Qt::CaseInsensitive) == 0)
            return info.field;
    return std::nullopt;
}

QString ColumnNames() {
    QStringList names;
    for (const ProfileFieldInfo& info : ProfileFields())
        names.append(QString::fromLatin1(info.valueName));
    return names.join(", ");
}

bool Unsafe(QChar c) {
    return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
           QStringLiteral("/\\:*?\"<>|").contains(c);
}
}  // namespace

QString SafeFileNamePart(const QString& value) {
    QString part;
    for (const QChar c : value.trimmed())
        part += Unsafe(c) ? QChar('_') : c;
    while (part.startsWith('.') || part.startsWith(' '))
        part.remove(0, 1);
    if (part.size() > PersonFileNames::kMaxPartLength)
        part.truncate(PersonFileNames::kMaxPartLength);
    if (!part.isEmpty() && part.back().isHighSurrogate())
        part.chop(1);
    while (part.endsWith('.') || part.endsWith(' '))
        part.chop(1);
    return part.isEmpty() ? QStringLiteral("_") : part;
}

std::variant<PersonFileNames, QString> PersonFileNames::Parse(const QString& pattern) {
    PersonFileNames names;
    bool namesAColumn = false;
    qsizetype at = 0;
    while (at < pattern.size()) {
        const qsizetype open = pattern.indexOf('{', at);
        const qsizetype close = open < 0 ? -1 : pattern.indexOf('}', open);
        if (open < 0 || close < 0) {
            names.m_pieces.push_back({pattern.mid(at), std::nullopt});
            break;
        }
        names.m_pieces.push_back({pattern.mid(at, open - at), std::nullopt});
        const QString column = pattern.mid(open + 1, close - open - 1);
        const std::optional<ProfileField> field = FieldNamed(column);
        if (!field)
            return QStringLiteral("The file name pattern names the column {%1}, which a team file does not have. "
                                  "Columns: %2.")
                .arg(column, ColumnNames());
        names.m_pieces.push_back({QString(), field});
        namesAColumn = true;
        at = close + 1;
    }
    if (!namesAColumn)
        return QStringLiteral("The file name pattern names no column, so every person's file would have the same "
                              "name. Put a column in braces, such as cards/{Name}.pdf.");
    return names;
}

QString PersonFileNames::Next(const ProfileValues& person) {
    QString path;
    for (const Piece& piece : m_pieces)
        path += piece.field ? SafeFileNamePart(person[static_cast<std::size_t>(*piece.field)]) : piece.text;
    const QFileInfo info(path);
    const QString folder = info.path() == "." && !path.startsWith("./") ? QString() : info.path() + "/";
    const QString stem = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    QString name = path;
    for (int number = 2; m_given.contains(name.toLower()); ++number)
        name = folder + stem + "-" + QString::number(number) + suffix;
    m_given.insert(name.toLower());
    return name;
}

}  // namespace quillon
