#include "spelling/SpellWordRules.h"

#include <QString>

#include <algorithm>
#include <array>
#include <string_view>

#include "core/Ansi.h"

namespace quillon {
namespace {

const std::array<bool, 256>& LetterTable() {
    static const std::array<bool, 256> table = [] {
        std::array<bool, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            t[b] = FromAnsi(std::string_view(&c, 1)).at(0).isLetter();
        }
        return t;
    }();
    return table;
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

// Maps each character through `map`, keeping one byte per character.
template <class Map>
std::string MapAnsi(const std::string& word, Map map) {
    QString text = FromAnsi(word);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar mapped = map(i, text[i]);
        // Keep characters whose other case Windows-1252 cannot hold (µ).
        if (FromAnsi(ToAnsi(QString(mapped))) == QString(mapped)) text[i] = mapped;
    }
    return ToAnsi(text);
}

}  // namespace

bool IsLetter(char c) { return LetterTable()[static_cast<unsigned char>(c)]; }

bool IsWordCharacter(char c) { return IsAsciiDigit(c) || IsLetter(c); }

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
    if (std::none_of(piece.begin(), piece.end(), IsLetter)) return std::nullopt;
    const auto first = std::find_if(piece.begin(), piece.end(), IsWordCharacter);
    const auto last = std::find_if(piece.rbegin(), piece.rend(), IsWordCharacter).base();
    std::string word(first, last);
    const std::string lowerEnd = ToLowerAnsi(word.size() >= 2 ? word.substr(word.size() - 2) : word);
    if (lowerEnd == "'s" || lowerEnd == "\x92s") word.resize(word.size() - 2);

    const std::string lower = ToLowerAnsi(word);
    if (word.empty() || word.size() > kMaxCheckedWordLength || IsOrdinal(lower) || IsEmailAddress(lower) ||
        IsWebAddress(lower))
        return std::nullopt;
    return word;
}

std::size_t FindWholeWord(const std::string& text, const std::string& word, std::size_t from) {
    if (word.empty()) return std::string::npos;
    for (std::size_t pos = text.find(word, from); pos != std::string::npos; pos = text.find(word, pos + 1)) {
        const std::size_t end = pos + word.size();
        if ((pos == 0 || !IsWordCharacter(text[pos - 1])) && (end == text.size() || !IsWordCharacter(text[end])))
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

std::string ToLowerAnsi(const std::string& word) {
    return MapAnsi(word, [](qsizetype, QChar c) { return c.toLower(); });
}

std::string CapitalisedAnsi(const std::string& word) {
    return MapAnsi(word, [](qsizetype i, QChar c) { return i == 0 ? c.toUpper() : c.toLower(); });
}

}  // namespace quillon
