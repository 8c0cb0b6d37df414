/*
 * Builds the vCard text that a phone reads as a contact. Each profile value is trimmed and escaped
 * before it is placed. N and FN are always written, while other properties appear only when their
 * value is non-empty.
 */
#include "qr/ContactVCard.h"

#include <QStringList>

namespace quillon {

QString EscapeVCardText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Backslash, comma and semicolon are vCard separators, so each one is written with a
        // backslash in front.
        if (c == '\\' || c == ',' || c == ';') {
            out += '\\';
            out += c;
        } else if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += QStringLiteral("\\n");
        } else if (c == '\n') {
            out += QStringLiteral("\\n");
        } else {
            out += c;
        }
    }
    return out;
}

QString ContactVCard(const ProfileValues& values) {
    const auto value = [&](ProfileField f) { return values[static_cast<std::size_t>(f)].trimmed(); };
    QStringList lines{QStringLiteral("BEGIN:VCARD"), QStringLiteral("VERSION:3.0")};
    const auto add = [&](const char* property, const QString& text) {
        if (!text.isEmpty())
            lines.append(QString::fromLatin1(property) + QLatin1Char(':') + EscapeVCardText(text));
    };
    // The name is said given names first; the last word is the family name.
    const QString name = value(ProfileField::Name);
    // "Ann Marie Lee" gives the family name "Lee" and the given names "Ann Marie". An empty name
    // still writes "N:;;;;" and "FN:".
    QStringList words = name.split(' ', Qt::SkipEmptyParts);
    const QString family = words.isEmpty() ? QString() : words.takeLast();
    // N has five components: family, given, then three left empty.
    lines.append("N:" + EscapeVCardText(family) + ';' + EscapeVCardText(words.join(' ')) + ";;;");
    lines.append("FN:" + EscapeVCardText(name));
    add("ORG", value(ProfileField::Company));
    add("TITLE", value(ProfileField::Title));
    add("TEL;TYPE=WORK,VOICE", value(ProfileField::WorkPhone));
    add("TEL;TYPE=CELL", value(ProfileField::CellPhone));
    add("TEL;TYPE=FAX", value(ProfileField::Fax));
    add("EMAIL;TYPE=INTERNET", value(ProfileField::Email));
    add("URL", value(ProfileField::Website));
    const QStringList address{value(ProfileField::Address), value(ProfileField::City), value(ProfileField::State),
                              value(ProfileField::Zip), value(ProfileField::Country)};
    // ADR is written only when at least one of the five parts is non-empty. Its seven components
    // are two empty fields, then street, city, region, postal code and country.
    if (!address.join(QString()).isEmpty()) {
        QStringList parts{QString(), QString()};  // post office box, extended address
        for (const QString& part : address)
            parts.append(EscapeVCardText(part));
        lines.append("ADR;TYPE=WORK:" + parts.join(';'));
    }
    lines.append(QStringLiteral("END:VCARD"));
    // END:VCARD also gets a trailing CRLF.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace quillon
