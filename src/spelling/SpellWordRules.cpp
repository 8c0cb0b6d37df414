#include "spelling/SpellWordRules.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <string_view>

#include "core/Text.h"

namespace quillon {
namespace {

// The code point of UTF-8 text that starts at `pos`, and the one that ends right before it; 0 at
// either end of the text.
char32_t CodePointAt(const std::string& text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    std::size_t end = pos + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    const QString c = FromText(std::string_view(text).substr(pos, end - pos));
    return c.isEmpty() ? 0 : c.toUcs4().value(0);
}

char32_t CodePointBefore(const std::string& text, std::size_t pos) {
    if (pos == 0) return 0;
    std::size_t start = pos - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    return CodePointAt(text, start);
}

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// 1st, 22nd, 3rd, 4th: the suffix and the digits are all there is.
bool IsOrdinal(const std::string& lower) {
    if (lower.size() < 2) return false;
    const std::string suffix = lower.substr(lower.size() - 2);
    if (suffix != "st" && suffix != "nd" && suffix != "rd" && suffix != "th") return false;
    std::string rest;
    for (std::size_t i = 0; i < lower.size();) {
        if (lower.compare(i, 2, suffix) == 0) {
            i += 2;
        } else {
            if (!IsAsciiDigit(lower[i])) rest.push_back(lower[i]);
            ++i;
        }
    }
    return rest.find_first_not_of(" \t\r\n") == std::string::npos;
}

// A host name: labels of letters, digits and hyphens between dots, at least two of
// them, the last one two letters or more.
bool IsHostName(std::string_view host) {
    if (host.empty() || host.front() == '.' || host.back() == '.' || host.find("..") != std::string_view::npos)
        return false;
    const std::size_t lastDot = host.rfind('.');
    if (lastDot == std::string_view::npos) return false;
    const std::string_view top = host.substr(lastDot + 1);
    const auto asciiLetter = [](char c) { return c >= 'a' && c <= 'z'; };
    if (top.size() < 2 || !std::all_of(top.begin(), top.end(), asciiLetter)) return false;
    return std::all_of(host.begin(), host.end(),
                       [&](char c) { return asciiLetter(c) || IsAsciiDigit(c) || c == '-' || c == '.'; });
}

// The host of an address: up to the first slash, colon (port) or question mark.
std::string_view HostPart(std::string_view address) {
    return address.substr(0, std::min(address.find_first_of("/:?#"), address.size()));
}

// A domain without a "www." or scheme counts as an address only with a common ending,
// so that two words run together at a full stop ("end.Next") stay words.
bool HasCommonEnding(std::string_view host) {
    for (std::string_view ending : {".com", ".net", ".org", ".gov", ".edu", ".biz", ".info", ".io", ".ca", ".us"}) {
        if (EndsWith(host, ending)) return true;
    }
    const std::size_t co = host.rfind(".co.");
    return co != std::string_view::npos && host.size() == co + 4 + 2;
}

// name@host.tld, also behind "mailto:".
bool IsEmailAddress(std::string_view lower) {
    if (lower.starts_with("mailto:")) lower.remove_prefix(7);
    const std::size_t at = lower.find('@');
    if (at == 0 || at == std::string_view::npos || lower.find('@', at + 1) != std::string_view::npos) return false;
    return IsHostName(HostPart(lower.substr(at + 1)));
}

// A scheme or "www." followed by a host, or a host with a common ending; a path may follow.
bool IsWebAddress(std::string_view lower) {
    for (std::string_view start : {"www.", "ftp://", "http://", "https://"}) {
        if (lower.starts_with(start))
            return IsHostName(HostPart(start == "www." ? lower : lower.substr(start.size())));
    }
    const std::string_view host = HostPart(lower);
    return IsHostName(host) && HasCommonEnding(host);
}

}  // namespace

bool IsLetter(char32_t c) { return QChar::isLetter(c); }

bool IsWordCharacter(char32_t c) { return QChar::isLetterOrNumber(c) || QChar::isMark(c); }

std::vector<std::string> SplitIntoWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

std::optional<std::string> WordToCheck(const std::string& piece) {
    const QList<uint> points = FromText(piece).toUcs4();
    if (std::none_of(points.begin(), points.end(), [](uint c) { return IsLetter(c); })) return std::nullopt;
    const auto first = std::find_if(points.begin(), points.end(), [](uint c) { return IsWordCharacter(c); });
    const auto last = std::find_if(points.rbegin(), points.rend(), [](uint c) { return IsWordCharacter(c); }).base();
    QList<uint> kept(first, last);
    // A possessive 's, with a straight or a curly apostrophe.
    if (kept.size() >= 2 && (kept[kept.size() - 2] == '\'' || kept[kept.size() - 2] == 0x2019) &&
        (kept.back() == 's' || kept.back() == 'S'))
        kept.resize(kept.size() - 2);
    const std::string word = ToText(QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size()));

    const std::string lower = ToLowerWord(word);
    if (word.empty() || std::size_t(kept.size()) > kMaxCheckedWordLength || IsOrdinal(lower) ||
        IsEmailAddress(lower) || IsWebAddress(lower))
        return std::nullopt;
    return word;
}

std::size_t FindWholeWord(const std::string& text, const std::string& word, std::size_t from) {
    if (word.empty()) return std::string::npos;
    for (std::size_t pos = text.find(word, from); pos != std::string::npos; pos = text.find(word, pos + 1)) {
        const std::size_t end = pos + word.size();
        if (!IsWordCharacter(CodePointBefore(text, pos)) && !IsWordCharacter(CodePointAt(text, end)))
            return pos;
    }
    return std::string::npos;
}

std::string ReplaceWholeWord(const std::string& text, const std::string& word, const std::string& replacement) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t pos = FindWholeWord(text, word, 0); pos != std::string::npos;
         pos = FindWholeWord(text, word, from)) {
        out.append(text, from, pos - from);
        out += replacement;
        from = pos + word.size();
    }
    out.append(text, from);
    return out;
}

std::string ToLowerWord(const std::string& word) { return ToText(FromText(word).toLower()); }

std::string CapitalisedWord(const std::string& word) {
    const QString lower = FromText(word).toLower();
    if (lower.isEmpty()) return word;
    // The first character may be a surrogate pair; title case keeps digraphs such as "Dž" right.
    const qsizetype firstLength = lower.at(0).isHighSurrogate() && lower.size() > 1 ? 2 : 1;
    const char32_t first = lower.left(firstLength).toUcs4().value(0);
    const char32_t title = QChar::toTitleCase(first);
    return ToText(QString::fromUcs4(&title, 1) + lower.mid(firstLength));
}

}  // namespace quillon
