#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "spelling/HunspellChecker.h"

namespace quillon {
namespace {

HunspellDictionary Tiny() {
    return {SPELLING_FIXTURES "/tiny.aff", SPELLING_FIXTURES "/tiny.dic"};
}

TEST(HunspellChecker, ChecksAndSuggestsInWindows1252) {
    auto checker = CHunspellChecker::Open(Tiny());
    ASSERT_TRUE(checker);
    EXPECT_EQ(checker->Check("dogs"), SpellVerdict::Correct);
    EXPECT_EQ(checker->Check("caf\xE9"), SpellVerdict::Correct);  // UTF-8 in the dictionary
    EXPECT_EQ(checker->Check("cafe"), SpellVerdict::Misspelled);
    EXPECT_EQ(checker->Check("helo"), SpellVerdict::Misspelled);

    const auto cafe = checker->Suggest("cafe");
    ASSERT_FALSE(cafe.empty());
    EXPECT_EQ(cafe.front(), "caf\xE9");
    const auto helo = checker->Suggest("helo");
    ASSERT_FALSE(helo.empty());
    EXPECT_EQ(helo.front(), "hello");

    checker->AddWord("Quillon");
    EXPECT_EQ(checker->Check("Quillon"), SpellVerdict::Correct);
}

TEST(HunspellChecker, MissingFilesOpenNothing) {
    QTemporaryDir dir;
    EXPECT_FALSE(CHunspellChecker::Open({dir.filePath("none.aff"), dir.filePath("none.dic")}));
    EXPECT_FALSE(CHunspellChecker::Open({}));
}

TEST(HunspellChecker, TheEnvironmentChoosesTheDictionary) {
    qputenv("QUILLON_SPELL_DICTIONARY", SPELLING_FIXTURES "/tiny.aff");
    const HunspellDictionary found = FindHunspellDictionary();
    qunsetenv("QUILLON_SPELL_DICTIONARY");
    EXPECT_EQ(found.dicPath, QStringLiteral(SPELLING_FIXTURES "/tiny.dic"));
}

}  // namespace
}  // namespace quillon
