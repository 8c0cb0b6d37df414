#include "app/MergeFill.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <vector>

namespace quillon {

namespace {

// One piece of a line: typed text, or a field with its value.
struct Piece {
    bool field = false;
    bool empty = false;  // a field with an empty value
    QString text;
};

constexpr QStringView kFieldStart = u"{{_";

// The field whose token starts at `pos`, or -1.
int FieldAt(const QString& text, qsizetype pos) {
    const auto& fields = ProfileFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (QStringView(text).sliced(pos).startsWith(QLatin1StringView(fields[i].token)))
            return static_cast<int>(i);
    }
    return -1;
}

bool IsSeparator(QChar c) {
    return c.isSpace() || c == ',' || c == ';' || c == '|' || c == '/' || c == u'\u00B7' || c == u'\u2022' ||
           c == '-' || c == u'\u2013' || c == u'\u2014';
}

// A label at the end of typed text: one word and a space ("Tel "), or words and a colon ("Fax: ",
// "Mobile phone:"), standing at the line's start or after a separator.
const QRegularExpression& LabelPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"((?:^|(?<=[\s,;|/\x{00B7}\x{2022}]))(?:\p{L}[\p{L}\p{M}.'\-]*\s+|\p{L}[^,;|/\x{00B7}\x{2022}:]*:\s*)$)"));
    return pattern;
}

void DropLabel(QString& typed) {
    const QRegularExpressionMatch label = LabelPattern().match(typed);
    if (label.hasMatch()) typed.truncate(label.capturedStart());
}

void DropTrailingSeparator(QString& typed) {
    qsizetype end = typed.size();
    while (end > 0 && IsSeparator(typed[end - 1])) --end;
    typed.truncate(end);
}

void DropLeadingSeparator(QString& typed) {
    qsizetype start = 0;
    while (start < typed.size() && IsSeparator(typed[start])) ++start;
    typed.remove(0, start);
}

bool PrintsText(const QString& typed) {
    return std::any_of(typed.begin(), typed.end(), [](QChar c) { return !IsSeparator(c); });
}

// The pieces of one line (no line break in it).
std::vector<Piece> Pieces(QStringView line, const ProfileValues& values) {
    std::vector<Piece> pieces;
    const QString text = line.toString();
    qsizetype from = 0;
    for (qsizetype pos = text.indexOf(kFieldStart); pos >= 0; pos = text.indexOf(kFieldStart, pos)) {
        const int field = FieldAt(text, pos);
        if (field < 0) {
            pos += kFieldStart.size();
            continue;
        }
        pieces.push_back({false, false, text.mid(from, pos - from)});
        const QString& value = values[static_cast<std::size_t>(field)];
        pieces.push_back({true, value.isEmpty(), value});
        pos += qsizetype(qstrlen(ProfileFields()[static_cast<std::size_t>(field)].token));
        from = pos;
    }
    pieces.push_back({false, false, text.mid(from)});
    return pieces;
}

// The line filled; nothing when every field of it is empty.
std::optional<QString> FillLine(QStringView line, const ProfileValues& values) {
    std::vector<Piece> pieces = Pieces(line, values);
    if (pieces.size() == 1) return pieces.front().text;  // no field
    bool anyPrinted = false;
    bool printedBefore = false;  // before the typed text in front of the current field
    for (std::size_t i = 1; i < pieces.size(); i += 2) {  // fields are at the odd places
        QString& typedBefore = pieces[i - 1].text;
        if (pieces[i].empty) {
            DropLabel(typedBefore);
            if (printedBefore || PrintsText(typedBefore))
                DropTrailingSeparator(typedBefore);
            else
                DropLeadingSeparator(pieces[i + 1].text);
        }
        anyPrinted |= !pieces[i].empty;
        printedBefore = printedBefore || PrintsText(typedBefore) || !pieces[i].empty;
    }
    if (!anyPrinted) return std::nullopt;
    QString filled;
    for (const Piece& piece : pieces) filled += piece.text;
    return filled;
}

}  // namespace

QString FillMergeFields(const QString& text, const ProfileValues& values) {
    if (!HoldsMergeField(text)) return text;
    QString out;
    out.reserve(text.size());
    bool lastLeftOut = false;
    for (qsizetype start = 0;;) {
        const qsizetype newline = text.indexOf(QLatin1Char('\n'), start);
        QStringView line = QStringView(text).sliced(start, (newline < 0 ? text.size() : newline) - start);
        QStringView lineBreak = newline < 0 ? QStringView() : QStringView(u"\n");
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
            lineBreak = newline < 0 ? QStringView(u"\r") : QStringView(u"\r\n");
        }
        const std::optional<QString> filled = FillLine(line, values);
        lastLeftOut = !filled;
        if (filled) {
            out += *filled;
            out += lineBreak;
        }
        if (newline < 0) break;
        start = newline + 1;
    }
    // The last line left out: the break that ended the line before it goes too.
    if (lastLeftOut) {
        if (out.endsWith(QLatin1Char('\n'))) out.chop(1);
        if (out.endsWith(QLatin1Char('\r'))) out.chop(1);
    }
    return out;
}

bool HoldsMergeField(const QString& text) {
    for (qsizetype pos = text.indexOf(kFieldStart); pos >= 0; pos = text.indexOf(kFieldStart, pos + 1)) {
        if (FieldAt(text, pos) >= 0) return true;
    }
    return false;
}

}  // namespace quillon
