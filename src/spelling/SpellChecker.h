#pragma once
#include <string>
#include <vector>

namespace quillon {

// A spelling engine's answer for one word. NoVerdict: the engine cannot judge it
// (a character its dictionary cannot hold); the word is left alone.
enum class SpellVerdict { Correct, NoVerdict, Misspelled };

// The spelling engine as the spell check uses it. Words are UTF-8.
class ISpellChecker {
public:
    virtual ~ISpellChecker() = default;
    virtual SpellVerdict Check(const std::string& word) = 0;
    // Best first; may be empty.
    virtual std::vector<std::string> Suggest(const std::string& word) = 0;
    // Accepts the word from now on (the user dictionary's words and words added to it).
    virtual void AddWord(const std::string& word) = 0;
};

}  // namespace quillon
