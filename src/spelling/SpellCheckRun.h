#pragma once
#include <QtGlobal>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "spelling/SpellChecker.h"

namespace quillon {

class CQuillonDoc;
class CUserDictionary;
class IUndoStepRecorder;

// The messages of the spell check.
inline const char* const kSpellCompletedMessage = QT_TRANSLATE_NOOP("Engine", "Spelling check is completed.");
inline const char* const kSpellCanceledMessage = QT_TRANSLATE_NOOP("Engine", "Spelling check is canceled.");
inline const char* const kNoSuggestionsMessage = QT_TRANSLATE_NOOP("Engine", "No spelling suggestions found!");
inline const char* const kSelectSuggestionMessage = QT_TRANSLATE_NOOP("Engine", "Please select a suggestion!");
inline constexpr std::size_t kMaxSuggestions = 15;

// One suspected word put to the user.
struct SpellQuestion {
    const std::string& text;  // the text being checked, as it now stands
    const std::string& word;
    std::vector<std::string> suggestions;  // at most kMaxSuggestions
    int side = 1;                          // of the text
};

// The user's answer. Replace changes the word throughout the text being checked;
// ReplaceAll and IgnoreAll also apply to the word's later occurrences in other texts.
struct SpellAnswer {
    enum class Action { Ignore, IgnoreAll, Replace, ReplaceAll, AddToDictionary, Cancel };
    Action action = Action::Ignore;
    std::string replacement;
};

class ISpellPrompt {
public:
    virtual ~ISpellPrompt() = default;
    virtual SpellAnswer Ask(const SpellQuestion& question) = 0;
};

enum class SpellOutcome { Completed, Canceled };

// Checks the words of every text of a design, both sides, in element-list order, and
// asks about each suspected word. A replacement is stored in the text at once and
// marks the design modified; the first one of a run records one undo step.
class CSpellCheckRun {
public:
    CSpellCheckRun(ISpellChecker& checker, ISpellPrompt& prompt, const CUserDictionary* userDictionary = nullptr);

    SpellOutcome Run(CQuillonDoc& doc, IUndoStepRecorder* undo = nullptr);

    // Correct unless the checker calls the word misspelled in its own, lower-case and
    // capitalised forms.
    static bool IsMisspelled(ISpellChecker& checker, const std::string& word);

private:
    // Handles one word of a text; false when the user cancels.
    bool CheckWord(const std::string& word, std::string& text, int side);

    ISpellChecker& m_checker;
    ISpellPrompt& m_prompt;
    const CUserDictionary* m_userDictionary;
    std::set<std::string> m_ignored;
    std::map<std::string, std::string> m_replaceAll;
};

}  // namespace quillon
