#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "spelling/SpellChecker.h"

namespace quillon::test {

// A spelling engine that knows a fixed set of words, case-sensitively, and offers the
// suggestions it was given.
class FixedDictionary : public ISpellChecker {
public:
    FixedDictionary(std::set<std::string> words, std::map<std::string, std::vector<std::string>> suggestions = {})
        : words(std::move(words)), suggestions(std::move(suggestions)) {}

    SpellVerdict Check(const std::string& word) override {
        return words.contains(word) ? SpellVerdict::Correct : SpellVerdict::Misspelled;
    }
    std::vector<std::string> Suggest(const std::string& word) override {
        const auto found = suggestions.find(word);
        return found == suggestions.end() ? std::vector<std::string>{} : found->second;
    }
    void AddWord(const std::string& word) override { words.insert(word); }

    std::set<std::string> words;
    std::map<std::string, std::vector<std::string>> suggestions;
};

}  // namespace quillon::test
