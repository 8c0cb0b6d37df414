#include "spelling/SpellCheckRun.h"

#include "document/QuillonDoc.h"
#include "elements/TextElement.h"
#include "document/UndoStepRecorder.h"
#include "spelling/SpellWordRules.h"
#include "spelling/UserDictionary.h"

namespace quillon {

CSpellCheckRun::CSpellCheckRun(ISpellChecker& checker, ISpellPrompt& prompt, const CUserDictionary* userDictionary)
    : m_checker(checker), m_prompt(prompt), m_userDictionary(userDictionary) {
    if (m_userDictionary) {
        for (const std::string& word : m_userDictionary->Words()) m_checker.AddWord(word);
    }
}

bool CSpellCheckRun::IsMisspelled(ISpellChecker& checker, const std::string& word) {
    if (checker.Check(ToLowerWord(word)) == SpellVerdict::Correct) return false;
    if (checker.Check(CapitalisedWord(word)) == SpellVerdict::Correct) return false;
    return checker.Check(word) == SpellVerdict::Misspelled;
}

SpellOutcome CSpellCheckRun::Run(CQuillonDoc& doc, IUndoStepRecorder* undo) {
    bool recorded = false;
    // The list itself does not change during a run: only the texts of its elements.
    for (const auto& element : doc.Elements()) {
        if (element->m_kind != CText::kKind) continue;
        std::string text = element->m_text;
        // The words are those of the text as it was; replacements go into the working copy.
        for (const std::string& piece : SplitIntoWords(element->m_text)) {
            const auto word = WordToCheck(piece);
            if (!word) continue;
            const std::string before = text;
            if (!CheckWord(*word, text, element->m_side)) return SpellOutcome::Canceled;
            if (text == before) continue;
            if (undo && !recorded) undo->RecordUndoStep(false);
            recorded = true;
            element->m_text = text;
            doc.SetModified();
            doc.UpdateAllViews();
        }
    }
    return SpellOutcome::Completed;
}

bool CSpellCheckRun::CheckWord(const std::string& word, std::string& text, int side) {
    // A word replaced earlier in this text is gone; one ignored for the run stays.
    if (m_ignored.contains(word) || FindWholeWord(text, word) == std::string::npos) return true;
    if (const auto known = m_replaceAll.find(word); known != m_replaceAll.end()) {
        text = ReplaceWholeWord(text, word, known->second);
        return true;
    }
    if (!IsMisspelled(m_checker, word)) return true;

    std::vector<std::string> suggestions = m_checker.Suggest(word);
    if (suggestions.size() > kMaxSuggestions) suggestions.resize(kMaxSuggestions);
    const SpellAnswer answer = m_prompt.Ask({text, word, std::move(suggestions), side});
    using Action = SpellAnswer::Action;
    switch (answer.action) {
    case Action::Cancel: return false;
    case Action::Ignore: break;
    case Action::IgnoreAll: m_ignored.insert(word); break;
    case Action::AddToDictionary:
        // A dictionary file that cannot be written still accepts the word for this run.
        if (m_userDictionary) m_userDictionary->Add(word);
        m_checker.AddWord(word);
        break;
    case Action::ReplaceAll: m_replaceAll[word] = answer.replacement; [[fallthrough]];
    case Action::Replace: text = ReplaceWholeWord(text, word, answer.replacement); break;
    }
    return true;
}

}  // namespace quillon
