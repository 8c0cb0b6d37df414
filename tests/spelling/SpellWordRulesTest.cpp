/*
 * Table-driven tests of the word rules the spelling check relies on. WordToCheck strips a piece to
 * the word to check, or skips it: numbers, ordinals, web and mail addresses, and overlong runs.
 * SplitIntoWords cuts text into pieces at blanks, tabs and line breaks. The remaining tests cover
 * whole-word replacement and case mapping across scripts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "spelling/SpellWordRules.h"

namespace quillon {
namespace {

// Concatenates text the given number of times; a count of zero or less gives an empty string.
std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// One WordToCheck case; why is printed when the expectation fails.
struct PieceCase {
    const char* why;
    std::string piece;
    std::optional<std::string> word;  // nothing: skipped
};

TEST(SpellWordRules, PiecesBecomeTheWordsToCheck) {
    const PieceCase cases[] = {
        {"punctuation around a word is cut off", "(recieve,", "recieve"},
        {"a possessive 's is cut off", "John's", "John"},
        {"so is the typographic one", "John’S", "John"},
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
        {"accented letters stay part of the word", "«soirée!»", "soirée"},
        {"a word of accented letters only is checked", "ÉTÉ", "ÉTÉ"},
        {"letters of every script make words", "„Łódź”,", "Łódź"},
        {"Greek", "(Αθήνα)", "Αθήνα"},
        {"Cyrillic", "Москва.", "Москва"},
        {"combining marks belong to the word", "Nguye\u0302\u0303n!", "Nguye\u0302\u0303n"},
        {"a CJK run is one word", "「東京都」", "東京都"},
        {"digits of other scripts are no letters", "١٢٣", std::nullopt},
        {"250 letters are checked", std::string(250, 'a'), std::string(250, 'a')},
        {"counted in characters, not bytes", Repeat("ł", 250), Repeat("ł", 250)},
        {"251 letters are not", std::string(251, 'a'), std::nullopt},
    };
    for (const PieceCase& c : cases) EXPECT_EQ(WordToCheck(c.piece), c.word) << c.why;
}

TEST(SpellWordRules, SplitsAtBlanksLineBreaksAndTabs) {
    // Runs of separators, including CR alone, LF alone and CRLF, produce no empty words.
    EXPECT_EQ(SplitIntoWords("  Quick\r\nbrown\tfox\rjumps\n\n over "),
              (std::vector<std::string>{"Quick", "brown", "fox", "jumps", "over"}));
    // Text made only of separators gives no words at all.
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
        {"accented letters join words", "café caf", "caf", "cafe", "café cafe"},
        {"so do letters of other scripts", "Łódź ódź ódź", "ódź", "odz", "Łódź odz odz"},
        {"the replacement may hold the word", "alot", "alot", "a lot", "a lot"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReplaceWholeWord(c.text, c.word, c.replacement), c.expected) << c.why;
}

TEST(SpellWordRules, CaseMappingsCoverEveryScript) {
    EXPECT_EQ(ToLowerWord("ÉCOLE ŠŒŸ ŁÓDŹ ΑΘΉΝΑ"), "école šœÿ łódź αθήνα");
    EXPECT_EQ(CapitalisedWord("éCOLE"), "École");
    // Capitalising a lower-case digraph letter gives its title-case form, not its upper-case one.
    EXPECT_EQ(CapitalisedWord("ǆungla"), "ǅungla");
}

}  // namespace
}  // namespace quillon
