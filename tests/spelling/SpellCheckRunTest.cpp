/*
 * Runs CSpellCheckRun over a test design using the fixed-word engine, a scripted prompt and a user
 * dictionary in a temporary folder. Texts are walked in element list order across all sides, and
 * each word rejected in every case form is put to the prompt. The prompt's answers then replace,
 * ignore, cancel or add words. Replacements change the document as a single undo step, and words
 * added to the user dictionary carry over into later runs.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <deque>

#include "elements/TextElement.h"
#include "view/PropertyEditorLink.h"
#include "spelling/SpellCheckRun.h"
#include "spelling/UserDictionary.h"
#include "spelling/SpellTestSupport.h"
#include "view/CommandIds.h"
#include "view/EditorTestSupport.h"

namespace quillon {
namespace {

using Action = SpellAnswer::Action;

// Answers from a queue (Ignore when it runs dry) and records what it was asked.
class ScriptedPrompt : public ISpellPrompt {
public:
    // One question as the prompt saw it: the element's whole current text, the word in doubt and
    // the suggestions offered.
    struct Asked {
        std::string text, word;
        std::vector<std::string> suggestions;
    };
    SpellAnswer Ask(const SpellQuestion& q) override {
        asked.push_back({q.text, q.word, q.suggestions});
        // A default-constructed answer is returned once the script is used up, so a test only
        // scripts the answers it cares about.
        if (answers.empty()) return {};
        SpellAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::vector<std::string> Words() const {
        std::vector<std::string> words;
        for (const Asked& a : asked) words.push_back(a.word);
        return words;
    }
    std::deque<SpellAnswer> answers;
    std::vector<Asked> asked;
};

// The fixture's members share state across calls to Run: the same engine object, prompt and user
// dictionary file are reused.
struct SpellCheckRunTest : test::EditorTest {
    CElement* AddText(const std::string& text, int side = 1) {
        auto e = std::make_unique<CText>(QPoint(60, 60), QPoint(200, 100));
        e->m_text = text;
        return design.Add(std::move(e), side);
    }
    // Each call builds a fresh CSpellCheckRun, so anything that survives between runs has to live
    // in the engine object or the user dictionary file.
    SpellOutcome Run() {
        CSpellCheckRun run(dictionary, prompt, &userDictionary);
        return run.Run(doc, &link);
    }

    // Words are matched case-sensitively. Only "teh" and "recieve" have suggestions; every other
    // unknown word is offered an empty list.
    test::FixedDictionary dictionary{{"the", "cat", "sat", "on", "mat", "and", "dog", "we", "receive", "now"},
                                     {{"teh", {"the", "ten", "tea"}}, {"recieve", {"receive"}}}};
    ScriptedPrompt prompt;
    QTemporaryDir folder;
    CUserDictionary userDictionary{folder.filePath("SpellChecker/user.src")};
    CPropertyEditorLink link{editor};
};

TEST_F(SpellCheckRunTest, WalksTheTextsOfBothSidesInListOrder) {
    doc.SetSideCount(2);
    AddText("Front one\r\nsecond");
    design.AddShape({60, 60, 100, 100});
    AddText("Back\tthird", 2);
    AddText("(fourth), 12th 3.5 www.example.com", 1);
    EXPECT_EQ(Run(), SpellOutcome::Completed);
    // The shape is skipped, and the side-2 text comes between the two side-1 texts because list
    // order wins over side. "12th", "3.5" and the web address are never asked about.
    EXPECT_EQ(prompt.Words(), (std::vector<std::string>{"Front", "one", "second", "Back", "third", "fourth"}));
    EXPECT_EQ(prompt.asked[3].text, "Back\tthird");
    // Every answer was the default one, so nothing is modified and no undo step exists.
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(editor.State(cmd::kUndo).enabled);
}

TEST_F(SpellCheckRunTest, ReplacingChangesEveryOccurrenceInTheTextAndIsOneUndoStep) {
    design.AddShape({60, 60, 100, 100});  // so that the undo step holds something
    CElement* first = AddText("teh cat sat on teh mat; tehran");
    CElement* second = AddText("we recieve now");
    // Trace: Replace turns both whole-word "teh" into "the" but leaves "tehran", which is then
    // ignored. The second text's "recieve" is then replaced.
    prompt.answers = {{Action::Replace, "the"}, {Action::Ignore, ""}, {Action::Replace, "receive"}};
    EXPECT_EQ(Run(), SpellOutcome::Completed);

    // The second "teh" was replaced with the first and is not asked about again.
    EXPECT_EQ(prompt.Words(), (std::vector<std::string>{"teh", "tehran", "recieve"}));
    EXPECT_EQ(prompt.asked[0].suggestions, (std::vector<std::string>{"the", "ten", "tea"}));
    // The second question already shows the text after the first replacement.
    EXPECT_EQ(prompt.asked[1].text, "the cat sat on the mat; tehran");
    EXPECT_EQ(first->m_text, "the cat sat on the mat; tehran");
    EXPECT_EQ(second->m_text, "we receive now");
    EXPECT_TRUE(doc.IsModified());

    ASSERT_TRUE(editor.State(cmd::kUndo).enabled);
    editor.Execute(cmd::kUndo);
    // Index 0 is the shape, so the texts sit at 1 and 2. A single undo restores both texts and
    // leaves nothing more to undo.
    EXPECT_EQ(design.At(1)->m_text, "teh cat sat on teh mat; tehran");
    EXPECT_EQ(design.At(2)->m_text, "we recieve now");
    EXPECT_FALSE(editor.State(cmd::kUndo).enabled);
}

TEST_F(SpellCheckRunTest, ReplaceAllAndIgnoreAllReachLaterTexts) {
    CElement* first = AddText("we recieve Quillon");
    CElement* second = AddText("Quillon cards we recieve");
    // Trace: "recieve" gets ReplaceAll and the unknown name gets IgnoreAll. In the second text
    // only "cards" is asked, while its "recieve" is replaced silently.
    prompt.answers = {{Action::ReplaceAll, "receive"}, {Action::IgnoreAll, ""}};
    Run();
    EXPECT_EQ(prompt.Words(), (std::vector<std::string>{"recieve", "Quillon", "cards"}));
    EXPECT_EQ(first->m_text, "we receive Quillon");
    EXPECT_EQ(second->m_text, "Quillon cards we receive");
}

TEST_F(SpellCheckRunTest, IgnoreAsksAgainAtTheNextOccurrence) {
    AddText("Quillon and Quillon");
    Run();
    EXPECT_EQ(prompt.Words(), (std::vector<std::string>{"Quillon", "Quillon"}));
}

TEST_F(SpellCheckRunTest, CancelStopsTheCheckAndKeepsEarlierReplacements) {
    CElement* first = AddText("teh cat");
    CElement* second = AddText("Quillon recieve");
    CElement* third = AddText("teh dog");
    prompt.answers = {{Action::Replace, "the"}, {Action::Cancel, ""}};
    EXPECT_EQ(Run(), SpellOutcome::Canceled);
    // Cancel at the second text's first word stops before its "recieve" and before the third text.
    // The first text keeps its replacement.
    EXPECT_EQ(prompt.Words(), (std::vector<std::string>{"teh", "Quillon"}));
    EXPECT_EQ(first->m_text, "the cat");
    EXPECT_EQ(second->m_text, "Quillon recieve");
    EXPECT_EQ(third->m_text, "teh dog");
}

TEST_F(SpellCheckRunTest, AddedWordsAreAcceptedFromThenOnAndInLaterRuns) {
    AddText("Quillon cat");
    AddText("Quillon dog");
    prompt.answers = {{Action::AddToDictionary, ""}};
    Run();
    EXPECT_EQ(prompt.Words(), (std::vector<std::string>{"Quillon"}));
    EXPECT_EQ(userDictionary.Words(), (std::vector<std::string>{"Quillon"}));

    // A new run with a fresh engine reads the user dictionary.
    dictionary.words.erase("Quillon");
    prompt.asked.clear();
    Run();
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(SpellCheckRunTest, WordsAreCheckedInLowerCaseCapitalisedAndAsTheyAre) {
    dictionary.words = {"cat", "Paris", "NASA", "café", "McKay"};
    AddText("CAT Cat paris PARIS NASA Nasa CAFÉ Café McKay MCKAY");
    Run();
    // Each word is accepted if its lower-case, capitalised or unchanged form is known. "PARIS"
    // passes as "Paris", but "Nasa" matches none of nasa, Nasa or NASA-as-written. "MCKAY"
    // likewise matches none of mckay, Mckay or MCKAY.
    EXPECT_EQ(prompt.Words(), (std::vector<std::string>{"Nasa", "MCKAY"}));
}

TEST_F(SpellCheckRunTest, ADesignWithoutTextsCompletesAtOnce) {
    design.AddShape({60, 60, 100, 100});
    EXPECT_EQ(Run(), SpellOutcome::Completed);
    EXPECT_TRUE(prompt.asked.empty());
}

}  // namespace
}  // namespace quillon
