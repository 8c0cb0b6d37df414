/*
 * Tests the Hunspell-backed spelling engine against a small fixture dictionary. They check words
 * in several scripts, take the first suggestion for near misses, and accept words added at run
 * time. They also cover how a dictionary is found: from an environment variable, from the language
 * stored in the settings, or from whatever dictionaries are installed.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>

#include "app/SettingsStore.h"
#include "spelling/HunspellChecker.h"

namespace quillon {
namespace {

// Builds the fixture pair under SPELLING_FIXTURES; the affix file and the word list are given
// separately and both are needed to open an engine.
HunspellDictionary Tiny() {
    return {SPELLING_FIXTURES "/tiny.aff", SPELLING_FIXTURES "/tiny.dic"};
}

TEST(HunspellChecker, ChecksAndSuggestsInEveryScript) {
    auto checker = CHunspellChecker::Open(Tiny());
    ASSERT_TRUE(checker);
    EXPECT_EQ(checker->Check("dogs"), SpellVerdict::Correct);
    EXPECT_EQ(checker->Check("café"), SpellVerdict::Correct);
    EXPECT_EQ(checker->Check("Łódź"), SpellVerdict::Correct);
    EXPECT_EQ(checker->Check("Αθήνα"), SpellVerdict::Correct);
    // Near misses of dictionary words, including a one-letter change in a non-Latin name, must
    // come back Misspelled rather than be accepted loosely.
    EXPECT_EQ(checker->Check("Łódż"), SpellVerdict::Misspelled);
    EXPECT_EQ(checker->Check("cafe"), SpellVerdict::Misspelled);
    EXPECT_EQ(checker->Check("helo"), SpellVerdict::Misspelled);

    const auto cafe = checker->Suggest("cafe");
    ASSERT_FALSE(cafe.empty());
    EXPECT_EQ(cafe.front(), "café");
    const auto lodz = checker->Suggest("Łódż");
    ASSERT_FALSE(lodz.empty());
    EXPECT_EQ(lodz.front(), "Łódź");
    const auto helo = checker->Suggest("helo");
    ASSERT_FALSE(helo.empty());
    EXPECT_EQ(helo.front(), "hello");

    // AddWord takes effect at once: the very next Check on the same engine accepts the word.
    checker->AddWord("Quillon");
    EXPECT_EQ(checker->Check("Quillon"), SpellVerdict::Correct);
}

TEST(HunspellChecker, MissingFilesOpenNothing) {
    QTemporaryDir dir;
    EXPECT_FALSE(CHunspellChecker::Open({dir.filePath("none.aff"), dir.filePath("none.dic")}));
    // An empty dictionary description, with no paths at all, also yields no engine rather than an
    // error.
    EXPECT_FALSE(CHunspellChecker::Open({}));
}

TEST(HunspellChecker, TheEnvironmentChoosesTheDictionary) {
    // The variable names only the affix file; FindHunspellDictionary derives the word list beside
    // it, for example tiny.aff giving tiny.dic. The variable is cleared before asserting so that a
    // failure cannot leak it into later tests.
    qputenv("QUILLON_SPELL_DICTIONARY", SPELLING_FIXTURES "/tiny.aff");
    const HunspellDictionary found = FindHunspellDictionary();
    qunsetenv("QUILLON_SPELL_DICTIONARY");
    EXPECT_EQ(found.dicPath, QStringLiteral(SPELLING_FIXTURES "/tiny.dic"));
}

// The language chosen in the Options dialog picks the dictionary; without a choice the system
// language's, else American English.
TEST(HunspellChecker, TheChosenLanguagePicksTheDictionary) {
    QTemporaryDir home;
    CSettingsStore store(home.filePath("q.conf"));
    const std::vector<HunspellDictionary> installed = InstalledHunspellDictionaries();
    const auto has = [&](const QString& language) {
        return std::any_of(installed.begin(), installed.end(), [&](const auto& d) { return d.Language() == language; });
    };
    // With nothing stored, the system locale's name is expected only when an installed dictionary
    // carries that language, else en_US.
    EXPECT_EQ(SpellLanguage(store), has(QLocale::system().name()) ? QLocale::system().name() : "en_US");
    StoreSpellLanguage(store, "pl_PL");
    EXPECT_EQ(SpellLanguage(store), "pl_PL");
    for (const HunspellDictionary& d : installed) EXPECT_EQ(FindHunspellDictionary(d.Language()).affPath, d.affPath);
    // An unknown language still resolves to some valid dictionary whenever at least one is
    // installed.
    if (!installed.empty()) EXPECT_TRUE(FindHunspellDictionary("xx_NONE").IsValid()) << "some dictionary stands in";
}

}  // namespace
}  // namespace quillon
