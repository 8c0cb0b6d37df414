/*
 * Reads and writes the lines of the layouts file. A line is split at every "|": the first field is
 * decoded from Windows-1252 as the name, the next two are read as counts and the last eight as
 * lengths. Numbers are read leniently, so a malformed field becomes 0 or a saturated int rather
 * than failing the line. FromLine refuses only a line short of eleven fields. ToLine writes the
 * fields back in the same order, always with ten separators.
 */
#include "printing/PrintSheetLayout.h"

#include "core/Ansi.h"

#include <QList>

#include <charconv>
#include <algorithm>
#include <climits>
#include <cmath>

namespace quillon {
namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Skips blanks and an optional sign; returns the sign and moves `p`.
bool ReadSign(const char*& p, const char* end) {
    while (p != end && IsBlank(*p))
        ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    return negative;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

int ReadLayoutInt(const QByteArray& field) {
    const char* p = field.constData();
    const char* end = p + field.size();
    const bool negative = ReadSign(p, end);
    long long value = 0;
    // Digits build up in a long long so that passing INT_MAX is caught before the cast; "  -12abc"
    // reads -12 and "99999999999" reads INT_MAX.
    for (; p != end && IsDigit(*p); ++p) {
        value = value * 10 + (*p - '0');
        if (value > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

double ReadLayoutDouble(const QByteArray& field) {
    const char* p = field.constData();
    const char* end = p + field.size();
    const bool negative = ReadSign(p, end);
    // Only plain decimal notation: digits, an optional point with digits, an optional exponent.
    if (p == end || !(IsDigit(*p) || (*p == '.' && p + 1 != end && IsDigit(p[1]))))
        return 0;
    // ReadSign has already taken the sign, so "+1.5" reads 1.5, while "--1" fails the check above
    // and reads 0.
    double value = 0;
    const auto result = std::from_chars(p, end, value, std::chars_format::general);
    // An out-of-range result keeps the value only if it is finite; any other error reads as 0.
    if (result.ec == std::errc::result_out_of_range)
        value = std::isfinite(value) ? value : 0;
    else if (result.ec != std::errc())
        return 0;
    return negative ? -value : value;
}

std::vector<QByteArray> PrintSheetLayout::SplitFields(const QByteArray& line) {
    std::vector<QByteArray> fields;
    // Empty fields are kept, so "a||b" gives three fields, and a line with no "|" is a single
    // field, which keeps f[0] below always present.
    for (const QByteArray& f : line.split('|'))
        fields.push_back(f);
    return fields;
}

PrintSheetLayout PrintSheetLayout::FromFields(const QByteArray& line, int& fieldCount) {
    const std::vector<QByteArray> f = SplitFields(line);
    // Fields past the eleventh are not read, and fields missing from a short line keep the zero
    // defaults.
    fieldCount = std::min(static_cast<int>(f.size()), kFieldCount);
    PrintSheetLayout layout;
    layout.name = FromAnsi(std::string_view(f[0].constData(), static_cast<size_t>(f[0].size())));
    int* counts[] = {&layout.rows, &layout.columns};
    double* lengths[] = {&layout.columnGap,  &layout.rowGap,      &layout.topMargin, &layout.leftMargin,
                         &layout.sheetWidth, &layout.sheetHeight, &layout.cardWidth, &layout.cardHeight};
    // Fields 1 and 2 go to rows and columns; fields 3 to 10 go to the lengths in the file's order.
    for (int i = 1; i < fieldCount; ++i) {
        if (i < 3)
            *counts[i - 1] = ReadLayoutInt(f[size_t(i)]);
        else
            *lengths[i - 3] = ReadLayoutDouble(f[size_t(i)]);
    }
    return layout;
}

std::optional<PrintSheetLayout> PrintSheetLayout::FromLine(const QByteArray& line) {
    int fieldCount = 0;
    PrintSheetLayout layout = FromFields(line, fieldCount);
    if (fieldCount < kFieldCount)
        return std::nullopt;
    return layout;
}

QByteArray PrintSheetLayout::ToLine(int decimals, int fieldCount) const {
    QString safeName = name;
    // A "|" left in the name would split it into two fields when the line is read back.
    safeName.replace('|', '/');
    const std::string ansi = ToAnsi(safeName);
    QByteArray line(ansi.data(), static_cast<qsizetype>(ansi.size()));
    int field = 1;
    for (int v : {rows, columns}) {
        line += '|';
        // The separator is written even for a field left empty, so every value keeps its position:
        // with fieldCount 5, rows, columns, columnGap and rowGap are written and the six later
        // fields stay empty.
        if (field++ < fieldCount)
            line += QByteArray::number(v);
    }
    for (double v : {columnGap, rowGap, topMargin, leftMargin, sheetWidth, sheetHeight, cardWidth, cardHeight}) {
        line += '|';
        if (field++ < fieldCount)
            line += QString::asprintf("%2.*f", decimals, v).toLatin1();
    }
    return line;
}

}  // namespace quillon
