/*
 * Converts between Windows-1252 bytes and UTF-16 text one unit at a time. Bytes 0x80..0x9F go
 * through the kHigh table, every other byte equals its code point, and the encoders search the
 * same table backwards.
 */
#include "core/Ansi.h"

#include <array>

namespace quillon {
namespace {
// Windows-1252 0x80..0x9F; 0 marks the five undefined codes, kept as C1 controls.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

QString FromAnsi(std::string_view ansi) {
    QString out;
    out.reserve(static_cast<qsizetype>(ansi.size()));
    for (char c : ansi) {
        const auto b = static_cast<unsigned char>(c);
        // A byte whose table entry is 0 falls through and becomes the C1 control of the same
        // value.
        if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0)
            out.append(QChar(kHigh[b - 0x80]));
        else
            out.append(QChar(static_cast<char16_t>(b)));
    }
    return out;
}

namespace {
// The byte of one UTF-16 unit, or -1 when Windows-1252 has none.
int AnsiByte(char16_t u) {
    // ASCII and Latin-1 code points are their own bytes; the range 0x80..0x9F is reached only
    // through the table, where a 0 entry maps back only the identical C1 code.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (size_t i = 0; i < kHigh.size(); ++i) {
        if ((kHigh[i] != 0 && kHigh[i] == u) || (kHigh[i] == 0 && u == 0x80 + i)) return int(0x80 + i);
    }
    return -1;
}
}  // namespace

std::string ToAnsi(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar qc : text) {
        const int b = AnsiByte(qc.unicode());
        // Unlike ToAnsiExact, a character without a byte is replaced rather than refused.
        out.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

std::optional<std::string> ToAnsiExact(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar qc : text) {
        const int b = AnsiByte(qc.unicode());
        if (b < 0) return std::nullopt;
        out.push_back(static_cast<char>(b));
    }
    return out;
}

}  // namespace quillon
