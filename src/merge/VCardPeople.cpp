#include "merge/VCardPeople.h"

#include <QStringDecoder>

#include "merge/CsvReader.h"

namespace quillon {

namespace {
std::size_t Index(ProfileField f) { return static_cast<std::size_t>(f); }

struct Property {
    QString name;         // upper case, group removed
    QStringList types;    // lower case TYPE values, also bare 2.1-style parameters
    QString value;
};

std::optional<Property> ParseProperty(const QString& line) {
    // The value starts after the first colon outside a quoted parameter value.
    bool quoted = false;
    qsizetype colon = -1;
    for (qsizetype i = 0; i < line.size() && colon < 0; ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            colon = i;
    }
    if (colon < 0)
        return std::nullopt;
    Property p;
    p.value = line.mid(colon + 1);
    const QStringList parts = line.left(colon).split(';');
    p.name = parts.first().section('.', -1).trimmed().toUpper();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QString param = parts[i].trimmed();
        if (param.startsWith(QLatin1StringView("TYPE="), Qt::CaseInsensitive))
            param = param.mid(5);
        else if (param.contains('='))
            continue;
        param.remove('"');
        for (const QString& type : param.split(',', Qt::SkipEmptyParts))
            p.types.append(type.trimmed().toLower());
    }
    return p;
}

void SetOnce(ProfileValues& person, ProfileField field, const QString& value) {
    QString& slot = person[Index(field)];
    if (slot.isEmpty())
        slot = value.trimmed();
}

void Apply(const Property& p, ProfileValues& person, QString& structuredName) {
    const auto component = [](const QStringList& parts, int i) { return i < parts.size() ? parts[i].trimmed() : QString(); };
    if (p.name == "FN") {
        SetOnce(person, ProfileField::Name, SplitVCardValue(p.value, QChar()).value(0));
    } else if (p.name == "N") {
        const QStringList n = SplitVCardValue(p.value, ';');
        // Given, additional and family names, as the name is said.
        QStringList words;
        for (int i : {3, 1, 2, 0})
            if (!component(n, i).isEmpty())
                words.append(component(n, i).replace(',', ' '));
        structuredName = words.join(' ');
    } else if (p.name == "TITLE") {
        SetOnce(person, ProfileField::Title, SplitVCardValue(p.value, QChar()).value(0));
    } else if (p.name == "ORG") {
        SetOnce(person, ProfileField::Company, component(SplitVCardValue(p.value, ';'), 0));
    } else if (p.name == "EMAIL") {
        SetOnce(person, ProfileField::Email, SplitVCardValue(p.value, QChar()).value(0));
    } else if (p.name == "URL") {
        SetOnce(person, ProfileField::Website, SplitVCardValue(p.value, QChar()).value(0));
    } else if (p.name == "ADR") {
        if (!person[Index(ProfileField::Address)].isEmpty() || !person[Index(ProfileField::City)].isEmpty())
            return;
        const QStringList adr = SplitVCardValue(p.value, ';');
        QStringList street;
        for (int i : {2, 1, 0})
            if (!component(adr, i).isEmpty())
                street.append(component(adr, i));
        SetOnce(person, ProfileField::Address, street.join(", "));
        SetOnce(person, ProfileField::City, component(adr, 3));
        SetOnce(person, ProfileField::State, component(adr, 4));
        SetOnce(person, ProfileField::Zip, component(adr, 5));
        SetOnce(person, ProfileField::Country, component(adr, 6));
    } else if (p.name == "TEL") {
        QString number = SplitVCardValue(p.value, QChar()).value(0).trimmed();
        if (number.startsWith(QLatin1StringView("tel:"), Qt::CaseInsensitive))
            number = number.mid(4);
        const ProfileField field = p.types.contains("fax")    ? ProfileField::Fax
                                   : p.types.contains("cell") ? ProfileField::CellPhone
                                   : p.types.contains("home") ? ProfileField::HomePhone
                                                              : ProfileField::WorkPhone;
        SetOnce(person, field, number);
    }
}
}  // namespace

QStringList SplitVCardValue(const QString& value, QChar separator) {
    QStringList parts{QString()};
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == '\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            parts.last() += (next == 'n' || next == 'N') ? QChar('\n') : next;
        } else if (!separator.isNull() && c == separator) {
            parts.append(QString());
        } else {
            parts.last() += c;
        }
    }
    return parts;
}

VCardPeople::VCardPeople(const QString& path) : m_file(path) {
    if (!m_file.open(QIODevice::ReadOnly))
        m_error = QStringLiteral("the file cannot be read");
}

bool VCardPeople::ReadPhysical(QByteArray& bytes) {
    if (m_hasPending) {
        bytes = m_pending;
        m_hasPending = false;
        return true;
    }
    if (m_file.atEnd())
        return false;
    bytes = m_file.readLine(kMaxLineBytes + 1);
    ++m_physicalLine;
    if (!bytes.endsWith('\n') && !m_file.atEnd()) {
        m_error = LineMessage(m_physicalLine, QStringLiteral("the line is longer than %1 bytes").arg(kMaxLineBytes));
        return false;
    }
    if (m_physicalLine == 1 && bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    return true;
}

bool VCardPeople::NextLine(QString& line, int& lineNumber) {
    QByteArray bytes;
    do {
        if (!ReadPhysical(bytes))
            return false;
    } while (bytes.trimmed().isEmpty());
    lineNumber = m_physicalLine;
    // Folded lines continue with one space or tab.
    QByteArray next;
    while (ReadPhysical(next)) {
        if (!next.startsWith(' ') && !next.startsWith('\t')) {
            m_pending = next;
            m_hasPending = true;
            break;
        }
        if (bytes.size() + next.size() > kMaxLineBytes) {
            m_error = LineMessage(lineNumber, QStringLiteral("the line is longer than %1 bytes").arg(kMaxLineBytes));
            return false;
        }
        bytes += next.mid(1);
    }
    if (m_error)
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    line = decoder.decode(bytes);
    if (decoder.hasError()) {
        m_error = LineMessage(lineNumber, QStringLiteral("the text is not valid UTF-8"));
        return false;
    }
    return true;
}

bool VCardPeople::Next(ProfileValues& person) {
    if (m_error)
        return false;
    QString line;
    int lineNumber = 0;
    // Find the next card.
    for (;;) {
        if (!NextLine(line, lineNumber))
            return false;
        if (line.trimmed().compare(QLatin1StringView("BEGIN:VCARD"), Qt::CaseInsensitive) == 0)
            break;
    }
    const int begin = lineNumber;
    person = {};
    QString structuredName;
    for (;;) {
        if (!NextLine(line, lineNumber)) {
            if (!m_error)
                m_error = LineMessage(begin, QStringLiteral("the vCard that begins here has no END:VCARD"));
            return false;
        }
        if (line.trimmed().compare(QLatin1StringView("END:VCARD"), Qt::CaseInsensitive) == 0)
            break;
        if (const std::optional<Property> p = ParseProperty(line))
            Apply(*p, person, structuredName);
    }
    SetOnce(person, ProfileField::Name, structuredName);
    return true;
}

}  // namespace quillon
