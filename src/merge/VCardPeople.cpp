/*
 * Streams a vCard file card by card into profile values. Bytes come in 64 KiB chunks into a
 * buffer, and ReadPhysical cuts them into lines capped at kMaxLineBytes. NextLine skips blank
 * lines and unfolds continuation lines using one line of lookahead, and Next gathers the lines
 * between BEGIN:VCARD and END:VCARD. Only the properties Apply uses are decoded as UTF-8 and
 * parsed, and within a card the first value of each field wins. Any fault sets a message naming a
 * line and stops reading for good.
 */
#include "merge/VCardPeople.h"

#include <QStringDecoder>

#include <algorithm>

#include "merge/CsvReader.h"

namespace quillon {

namespace {
std::size_t Index(ProfileField f) { return static_cast<std::size_t>(f); }

struct Property {
    QString name;         // upper case, group removed
    QStringList types;    // lower case TYPE values, also bare 2.1-style parameters
    QString value;
};

// Returns nothing for a line with no unquoted colon, which Next then ignores.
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
    // The group prefix is cut at the last dot, so "item1.EMAIL" becomes "EMAIL".
    p.name = parts.first().section('.', -1).trimmed().toUpper();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QString param = parts[i].trimmed();
        // Both "TYPE=\"work,voice\"" and a bare "CELL" add types; other parameters with '=', such
        // as PREF=1, are skipped.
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

// The property name of a content line: upper case, without its group and parameters.
QByteArray PropertyName(const QByteArray& line) {
    qsizetype end = 0;
    while (end < line.size() && line[end] != ':' && line[end] != ';')
        ++end;
    const QByteArray name = line.left(end).trimmed().toUpper();
    return name.mid(name.lastIndexOf('.') + 1);
}

// BEGIN:VCARD or END:VCARD, for which = "BEGIN" or "END".
bool IsCardLine(const QByteArray& line, const char* which) {
    // The size bound keeps the trim and comparison cheap, and a longer line is never a card
    // boundary.
    return line.size() < 64 && line.trimmed().toUpper() == QByteArray(which) + ":VCARD";
}

// The properties Apply reads; every other one is passed over unread.
bool IsUsedProperty(const QByteArray& line) {
    // Lines of any other property are never decoded, so their length or encoding cannot stop the
    // reading.
    static const QByteArrayList used = {"FN", "N", "TITLE", "ORG", "EMAIL", "URL", "ADR", "TEL"};
    return used.contains(PropertyName(line));
}

void SetOnce(ProfileValues& person, ProfileField field, const QString& value) {
    QString& slot = person[Index(field)];
    // A value that trims to empty leaves the slot open for a later one.
    if (slot.isEmpty())
        slot = value.trimmed();
}

void Apply(const Property& p, ProfileValues& person, QString& structuredName) {
    // Missing components read as empty, so values with fewer parts are accepted.
    const auto component = [](const QStringList& parts, int i) { return i < parts.size() ? parts[i].trimmed() : QString(); };
    if (p.name == "FN") {
        // A null separator keeps the whole value as one part, with its escapes resolved.
        SetOnce(person, ProfileField::Name, SplitVCardValue(p.value, QChar()).value(0));
    } else if (p.name == "N") {
        const QStringList n = SplitVCardValue(p.value, ';');
        // Given, additional and family names, as the name is said.
        QStringList words;
        // Components 3, 1, 2 and 0 are joined in that order, so "Lee;Ann;Marie;Dr.;" gives "Dr.
        // Ann Marie Lee"; commas inside a component become spaces.
        for (int i : {3, 1, 2, 0})
            if (!component(n, i).isEmpty())
                words.append(component(n, i).replace(',', ' '));
        // The last N of a card is kept, but it is used only when no FN gave a name, at the end of
        // Next.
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
        // Only the first address is taken, with all its parts together, so parts of two ADR lines
        // never mix.
        if (!person[Index(ProfileField::Address)].isEmpty() || !person[Index(ProfileField::City)].isEmpty())
            return;
        const QStringList adr = SplitVCardValue(p.value, ';');
        QStringList street;
        // Components 2, 1 and 0 form the street line, joined by ", ", and components 3 to 6 fill
        // city, state, zip and country.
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
        // A "tel:" URI value keeps just the number.
        if (number.startsWith(QLatin1StringView("tel:"), Qt::CaseInsensitive))
            number = number.mid(4);
        // Fax takes precedence over cell and cell over home; a number with none of these types
        // counts as a work phone.
        const ProfileField field = p.types.contains("fax")    ? ProfileField::Fax
                                   : p.types.contains("cell") ? ProfileField::CellPhone
                                   : p.types.contains("home") ? ProfileField::HomePhone
                                                              : ProfileField::WorkPhone;
        SetOnce(person, field, number);
    }
}
}  // namespace

QStringList SplitVCardValue(const QString& value, QChar separator) {
    // Starting with one empty part means an empty value yields one empty string, not an empty
    // list.
    QStringList parts{QString()};
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // \n and \N become a newline and any other escaped character stands for itself, so \, and
        // \; do not split; a backslash at the very end is kept.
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

bool VCardPeople::FillBuffer() {
    constexpr qint64 kChunk = 64 * 1024;
    // Everything before m_pos has been consumed, so dropping it keeps the buffer to about one
    // chunk.
    m_buffer.remove(0, m_pos);
    m_pos = 0;
    const qsizetype at = m_buffer.size();
    m_buffer.resize(at + kChunk);
    const qint64 got = m_file.read(m_buffer.data() + at, kChunk);
    m_buffer.resize(at + std::max<qint64>(got, 0));
    // The fault names the line being read, one past the last complete one.
    if (got < 0)
        m_error = LineMessage(m_physicalLine + 1, QStringLiteral("the file cannot be read"));
    // A read of 0 bytes at the end returns false without setting an error.
    return got > 0;
}

bool VCardPeople::ReadPhysical(QByteArray& bytes, bool& cut) {
    // A line that NextLine read ahead is returned first, unchanged.
    if (m_hasPending) {
        bytes = m_pending;
        cut = m_pendingCut;
        m_hasPending = false;
        return true;
    }
    bytes.clear();
    cut = false;
    bool any = false;
    for (;;) {
        const qsizetype end = m_buffer.indexOf('\n', m_pos);
        const qsizetype stop = end < 0 ? m_buffer.size() : end;
        // Only the head of a long line is kept; the rest is passed over.
        const qsizetype keep = std::min(stop - m_pos, kMaxLineBytes - bytes.size());
        bytes.append(m_buffer.constData() + m_pos, keep);
        cut = cut || keep < stop - m_pos;
        // any tells a real line, even an empty one that ends in a newline, apart from the end of
        // the file with nothing left.
        any = any || stop > m_pos || end >= 0;
        if (end >= 0) {
            m_pos = end + 1;
            break;
        }
        m_pos = m_buffer.size();
        if (!FillBuffer())
            break;
    }
    if (!any || m_error)
        return false;
    ++m_physicalLine;
    if (m_physicalLine == 1 && bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // Removes the carriage return of CRLF line endings.
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    return true;
}

bool VCardPeople::NextLine(ContentLine& line) {
    do {
        if (!ReadPhysical(line.bytes, line.cut))
            return false;
    } while (!line.cut && line.bytes.trimmed().isEmpty());
    // The content line takes the number of its first physical line, which messages then name.
    line.number = m_physicalLine;
    // Folded lines continue with one space or tab.
    QByteArray next;
    bool nextCut = false;
    while (ReadPhysical(next, nextCut)) {
        // The first line that does not continue this one is held back for the next call.
        if (!next.startsWith(' ') && !next.startsWith('\t')) {
            m_pending = next;
            m_pendingCut = nextCut;
            m_hasPending = true;
            break;
        }
        // The leading space or tab is dropped, and the joined line is again capped at
        // kMaxLineBytes.
        const qsizetype keep = std::min(next.size() - 1, kMaxLineBytes - line.bytes.size());
        line.bytes.append(next.constData() + 1, keep);
        line.cut = line.cut || nextCut || keep < next.size() - 1;
    }
    return !m_error;
}

bool VCardPeople::Next(ProfileValues& person) {
    // Errors are sticky: after any fault, every call returns false.
    if (m_error)
        return false;
    ContentLine line;
    // Find the next card.
    for (;;) {
        // Lines outside a card are skipped until the next BEGIN.
        if (!NextLine(line))
            return false;
        if (IsCardLine(line.bytes, "BEGIN"))
            break;
    }
    const int begin = line.number;
    const QString noEnd = QStringLiteral("the vCard that begins here has no END:VCARD");
    // The previous person's values are cleared, so fields this card lacks stay empty.
    person = {};
    QString structuredName;
    for (;;) {
        // The end of the file inside a card is reported at the card's BEGIN line.
        if (!NextLine(line)) {
            if (!m_error)
                m_error = LineMessage(begin, noEnd);
            return false;
        }
        if (IsCardLine(line.bytes, "END"))
            break;
        // A card that begins before this one ends: its END is missing, or it is nested.
        if (IsCardLine(line.bytes, "BEGIN")) {
            m_error = LineMessage(begin, noEnd);
            return false;
        }
        // Unused properties are skipped before the length and UTF-8 checks, so only lines that
        // would be read can stop the file.
        if (!IsUsedProperty(line.bytes))
            continue;
        if (line.cut) {
            m_error = LineMessage(line.number, QStringLiteral("the line is longer than %1 bytes").arg(kMaxLineBytes));
            return false;
        }
        // A stateless decoder for each line keeps a bad sequence from carrying over into the next
        // line.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(line.bytes);
        if (decoder.hasError()) {
            m_error = LineMessage(line.number, QStringLiteral("the text is not valid UTF-8"));
            return false;
        }
        if (const std::optional<Property> p = ParseProperty(text))
            Apply(*p, person, structuredName);
    }
    // The structured name fills Name only when FN left it empty.
    SetOnce(person, ProfileField::Name, structuredName);
    return true;
}

}  // namespace quillon
