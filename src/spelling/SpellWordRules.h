#pragma once
#include <optional>
#include <string>
#include <vector>

// How the spell check cuts a text into words and which words it leaves alone. Texts
// and words are UTF-8.
namespace quillon {

// Words longer than this (in characters) are never checked.
inline constexpr std::size_t kMaxCheckedWordLength = 250;

// Letters, digits and combining marks of any script make words.
bool IsWordCharacter(char32_t c);
bool IsLetter(char32_t c);

// Line breaks and tabs count as blanks; the pieces between blanks, without empty ones.
std::vector<std::string> SplitIntoWords(const std::string& text);

// The word to check for one piece of a text, or nothing when the piece is skipped:
// no letter, an ordinal (1st, 22nd), an e-mail or web address (with any ending after
// "www.", a scheme or an "@"; a bare domain with a common ending), or too long. Leading
// and trailing punctuation and a possessive 's are cut off.
std::optional<std::string> WordToCheck(const std::string& piece);

// Each case-sensitive occurrence of `word` that stands as a whole word (no letter or
// digit right before or after it) replaced by `replacement`, left to right.
std::string ReplaceWholeWord(const std::string& text, const std::string& word, const std::string& replacement);
// The first whole-word occurrence of `word` at or after `from`, or npos.
std::size_t FindWholeWord(const std::string& text, const std::string& word, std::size_t from = 0);

// Unicode case mappings: all small, and the first letter a capital.
std::string ToLowerWord(const std::string& word);
std::string CapitalisedWord(const std::string& word);

}  // namespace quillon
