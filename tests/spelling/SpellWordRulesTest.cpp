#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "spelling/SpellWordRules.h"

namespace quillon {
namespace {

struct PieceCase {
    const char* why;
    std::string piece;
    std::optional<std::string> word;  // nothing: skipped
};

TEST(SpellWordRules, PiecesBecomeTheWordsToCheck) {
    const PieceCase cases[] = {
        {"punctuation around a word is cut off", "(recieve,", "recieve"},
        {"a possessive 's is cut off", "John's", "John"},
        {"so is the typographic one", "John\x92S", "John"},
        {"ordinals are skipped", "12th", std::nullopt},
        {"whatever their suffix", "21st", std::nullopt},
        {"a word ending in an ordinal suffix is checked", "first", "first"},
        {"a number has no letter", "3.5", std::nullopt},
        {"neither has a phone number", "555-1234.", std::nullopt},
        {"a word with digits is checked", "A4", "A4"},
        {"web address ending in .com", "www.example.com", std::nullopt},
        {"web address with a path and a full stop", "http://shop.example.org/.", std::nullopt},
        {"e-mail address", "<jo.smith@example.com>", std::nullopt},
        {"e-mail address in a country's .co. domain", "mail@example.co.uk", std::nullopt},
        {"web address of a country domain", "www.example.de", std::nullopt},
        {"web address with a path after the domain", "https://example.com/contact", std::nullopt},
        {"bare domain with a path", "example.com/shop,", std::nullopt},
        {"a repeated ending is still an address", "www.com.example.com", std::nullopt},
        {"e-mail address of a country domain", "Info@Beispiel-Firma.de.", std::nullopt},
        {"mailto link", "mailto:jo@example.org", std::nullopt},
        {"two words run together at a full stop", "end.Next", "end.Next"},
        {"an at sign first is no e-mail address", "@home", "home"},
        {"an at sign without a domain is no address", "jo@home", "jo@home"},
        {"accented letters stay part of the word", "\xABsoir\xE9\x65!\xBB", "soir\xE9\x65"},
        {"a word of accented letters only is checked", "\xC9T\xC9", "\xC9T\xC9"},
        {"250 letters are checked", std::string(250, 'a'), std::string(250, 'a')},
        {"251 letters are not", std::string(251, 'a'), std::nullopt},
    };
    for (const PieceCase& c : cases) EXPECT_EQ(WordToCheck(c.piece), c.word) << c.why;
}

TEST(SpellWordRules, SplitsAtBlanksLineBreaksAndTabs) {
    EXPECT_EQ(SplitIntoWords("  Quick\r\nbrown\tfox\rjumps\n\n over "),
              (std::vector<std::string>{"Quick", "brown", "fox", "jumps", "over"}));
    EXPECT_TRUE(SplitIntoWords(" \r\n\t").empty());
}

TEST(SpellWordRules, ReplacesWholeWordsOnly) {
    struct Case {
        const char* why;
        std::string text, word, replacement, expected;
    };
    const Case cases[] = {
        {"every occurrence, punctuation kept", "teh cat (teh), teh.", "teh", "the", "the cat (the), the."},
        {"not inside other words", "ot hotel lot ot", "ot", "to", "to hotel lot to"},
        {"case-sensitive", "Teh teh", "Teh", "The", "The teh"},
        {"accented letters join words", "caf\xE9 caf", "caf", "cafe", "caf\xE9 cafe"},
        {"the replacement may hold the word", "alot", "alot", "a lot", "a lot"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReplaceWholeWord(c.text, c.word, c.replacement), c.expected) << c.why;
}

TEST(SpellWordRules, CaseMappingsStayInWindows1252) {
    EXPECT_EQ(ToLowerAnsi("\xC9" "COLE \x8A\x8C\x9F"), "\xE9" "cole \x9A\x9C\xFF");
    EXPECT_EQ(CapitalisedAnsi("\xE9" "COLE"), "\xC9" "cole");
    EXPECT_EQ(CapitalisedAnsi("\xB5m"), "\xB5m");  // micro sign: no capital in Windows-1252
}

}  // namespace
}  // namespace quillon
