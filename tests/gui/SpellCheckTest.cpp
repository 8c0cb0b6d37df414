/*
 * Runs the spell checker over a design's text elements through its dialog and checks the
 * replacements, the user dictionary, the undo step and the messages. The SpellCheckTest fixture
 * starts an app whose user data and spelling dictionary point at test locations, and adds two
 * texts on sides 1 and 2. Answering runs a check while a ModalAnswerer accepts message boxes and
 * hands each Spell Checker dialog to the next queued step, recording the text and suspect word the
 * dialog showed. Tests either run the Tools command with the fixture dictionary or call
 * CheckSpelling directly with a FixedDictionary of known words and suggestions.
 */
#include "app/SettingsStore.h"
#include "document/QuillonDoc.h"
#include "elements/TextElement.h"
#include "gui/ChildFrame.h"
#include "gui/GuiEditorHost.h"
#include "gui/CommandIds.h"
#include "gui/GuiTestSupport.h"
#include "gui/MainFrame.h"
#include "gui/QuillonApp.h"
#include "gui/spelling/SpellCheckCommand.h"
#include "gui/spelling/SpellCheckDlg.h"
#include "spelling/SpellTestSupport.h"
#include "spelling/UserDictionary.h"
#include "view/DesignEditor.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <deque>
#include <gtest/gtest.h>

using namespace quillon;
using namespace quillon::test;

namespace {

// Steps for the Spell Checker dialogs in the order they open; message boxes are
// answered with OK. A dialog still open after a message gets the next step.
using DialogStep = std::function<void(CSpellCheckDlg&)>;

struct SpellCheckTest : ::testing::Test {
    Sandbox sandbox;
    // Serves as XDG_DATA_HOME, so each test writes its user dictionary into a fresh directory.
    QTemporaryDir userData;
    std::unique_ptr<CSettingsStore> store = std::make_unique<CSettingsStore>();
    std::unique_ptr<CQuillonApp> app = std::make_unique<CQuillonApp>(*store);
    CChildFrame* design = nullptr;
    // Steps are taken from the front, one per dialog appearance; texts and words gain one entry
    // per appearance.
    std::deque<DialogStep> steps;
    QStringList texts, words;

    void SetUp() override {
        // The environment is set before the design is made and cleared in TearDown.
        qputenv("XDG_DATA_HOME", userData.path().toUtf8());
        qputenv("QUILLON_SPELL_DICTIONARY", SPELLING_FIXTURES "/tiny.aff");
        app->MainFrame().show();
        design = NewDesignWithDefaults(*app);
        design->Document().SetSideCount(2);
        AddText("helo world, helo", 1);
        AddText("Quillon end", 2);
    }
    void TearDown() override {
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("QUILLON_SPELL_DICTIONARY");
        CloseWithoutSaving(app);
    }
    void AddText(const char* text, int side) {
        auto e = std::make_unique<CText>(QPoint(60, 60), QPoint(300, 120));
        e->m_text = text;
        e->m_side = side;
        design->Document().AddElement(std::move(e));
    }
    std::string TextAt(std::size_t i) { return design->Document().Elements().at(i)->m_text; }

    // Runs `check` with the dialogs answered by the steps; returns the messages shown.
    QStringList Answering(const std::function<void()>& check) {
        ModalAnswerer answerer([this](QWidget* modal) {
            // Message boxes are accepted and use up no step.
            if (auto* box = qobject_cast<QMessageBox*>(modal)) return box->accept();
            auto* dialog = qobject_cast<CSpellCheckDlg*>(modal);
            ASSERT_TRUE(dialog);
            // A dialog with no step left fails the test.
            ASSERT_FALSE(steps.empty()) << "unexpected dialog";
            texts << dialog->YourText()->toPlainText();
            words << dialog->SuspectedWord()->text();
            // Later, so that the answerer can see a message the step brings up.
            QMetaObject::invokeMethod(dialog, [dialog, step = steps.front()] { step(*dialog); }, Qt::QueuedConnection);
            // The step was captured by value above, so popping it here does not leave the queued
            // call dangling.
            steps.pop_front();
        });
        check();
        EXPECT_TRUE(steps.empty());
        // Every modal title, message boxes included, must contain "Spell Checker".
        EXPECT_TRUE(answerer.titles.filter("Spell Checker").size() == answerer.titles.size());
        return answerer.messages;
    }
    static DialogStep Click(CSpellCheckDlg::Button button) {
        // A step that only presses one dialog button.
        return [button](CSpellCheckDlg& d) { d.ButtonOf(button)->click(); };
    }
};

TEST_F(SpellCheckTest, TheToolsCommandReplacesAddsToTheDictionaryAndIsOneUndoStep) {
    ASSERT_TRUE(app->MainFrame().Action(cmd::kSpelling)->isEnabled());
    // The property window shows the selected text: it has to hear of the new text.
    CElement* selected = design->Document().Elements().front().get();
    design->Document().Selection() = {selected};
    std::vector<CElement*> reloaded;
    // The editor host's callback is wrapped to record the element and then call the previous
    // callback, so the property window still reloads.
    design->EditorHost().onTextEdited = [&reloaded, original = design->EditorHost().onTextEdited](CElement& e) {
        reloaded.push_back(&e);
        if (original) original(e);
    };
    // Two dialog appearances: "helo", where Use Selected takes the current suggestion, and
    // "Quillon", which is added to the user dictionary.
    steps = {[](CSpellCheckDlg& d) {
                 ASSERT_GT(d.Suggestions()->count(), 0);
                 EXPECT_EQ(d.Suggestions()->currentItem()->text(), "hello");
                 d.ButtonOf(CSpellCheckDlg::kUseSelected)->click();
             },
             Click(CSpellCheckDlg::kAddToDictionary)};
    const QStringList messages = Answering([&] { app->MainFrame().RunCommand(cmd::kSpelling); });

    EXPECT_EQ(words, QStringList({"helo", "Quillon"}));
    EXPECT_EQ(texts, QStringList({"helo world, helo", "Quillon end"}));
    EXPECT_EQ(messages, QStringList({"Spelling check is completed."}));
    // Use Selected replaced both occurrences of "helo", and onTextEdited was called once, for that
    // element.
    EXPECT_EQ(TextAt(0), "hello world, hello");
    EXPECT_EQ(reloaded, std::vector<CElement*>({selected}));
    QFile user(CUserDictionary::DefaultPath());
    ASSERT_TRUE(user.open(QIODevice::ReadOnly));
    // The file contents are checked byte for byte as CUserDictionary wrote them.
    EXPECT_EQ(user.readAll(), QByteArray("\nQuillon\t100"));

    EXPECT_TRUE(design->Document().IsModified());
    // One undo restores the text, so the whole check was one undo step.
    design->Editor().Execute(cmd::kUndo);
    EXPECT_EQ(TextAt(0), "helo world, helo");
}

TEST_F(SpellCheckTest, UseSelectedNeedsASuggestionAndCancelEndsTheCheck) {
    // The dictionary knows "world" and "end" and has suggestions for "Quillon" only, so "helo"
    // gets none.
    FixedDictionary dictionary({"world", "end"}, {{"Quillon", {"Quill", "Quilt"}}});
    // "helo" and "Quillon" are each seen twice because the dialog stays open after each message
    // and takes the next step.
    steps = {Click(CSpellCheckDlg::kUseSelected),  // helo: no suggestions
             Click(CSpellCheckDlg::kIgnoreAll),
             [](CSpellCheckDlg& d) {
                 d.Suggestions()->clearSelection();
                 d.ButtonOf(CSpellCheckDlg::kReplaceAll)->click();
             },
             Click(CSpellCheckDlg::kCancelCheck)};
    const CUserDictionary userDictionary(userData.filePath("user.src"));
    const QStringList messages = Answering(
        [&] { CheckSpelling(&app->MainFrame(), design->Editor(), dictionary, userDictionary); });

    EXPECT_EQ(words, QStringList({"helo", "helo", "Quillon", "Quillon"}));
    EXPECT_EQ(messages, QStringList({"No spelling suggestions found!", "Please select a suggestion!",
                                     "Spelling check is canceled."}));
    EXPECT_EQ(TextAt(1), "Quillon end");
    // The cancelled check and the refused Replace All leave the document unmodified.
    EXPECT_FALSE(design->Document().IsModified());
}

TEST_F(SpellCheckTest, AddressesAreNotReportedAndTheDialogOpensOverTheMainWindow) {
    app->MainFrame().setGeometry(40, 40, 700, 520);
    // The new text holds an e-mail address, a URL and a www name; none of their parts is in the
    // dictionary, yet only "helo" is reported.
    AddText("write to jo@beispiel.de or https://beispiel.de/kontakt, www.example.co.uk", 1);
    FixedDictionary dictionary({"world", "end", "write", "to", "or", "Quillon"}, {});
    QPoint dialogCentre;
    steps = {[&dialogCentre](CSpellCheckDlg& d) {
        dialogCentre = d.frameGeometry().center();
        d.ButtonOf(CSpellCheckDlg::kIgnoreAll)->click();
    }};
    const CUserDictionary userDictionary(userData.filePath("user.src"));
    const QStringList messages = Answering(
        [&] { CheckSpelling(&app->MainFrame(), design->Editor(), dictionary, userDictionary); });
    EXPECT_EQ(words, QStringList({"helo"}));
    EXPECT_EQ(messages, QStringList({"Spelling check is completed."}));
    const QPoint offset = dialogCentre - app->MainFrame().frameGeometry().center();
    // The dialog's centre must lie within 60 pixels, as a Manhattan length, of the main window's
    // centre.
    EXPECT_LE(offset.manhattanLength(), 60) << offset.x() << "," << offset.y();
}

// A second click at the same spot must hit the same button: one dialog, which does not move.
TEST_F(SpellCheckTest, OneDialogServesTheWholeCheckAndKeepsItsPlace) {
    FixedDictionary dictionary({"world", "end"}, {{"helo", {"hello"}}, {"Quillon", {"Quill"}}});
    std::vector<const CSpellCheckDlg*> dialogs;
    std::vector<QRect> places;
    const auto keep = [&](CSpellCheckDlg& d) {
        dialogs.push_back(&d);
        // A place is the Ignore All button's global position together with the dialog size.
        places.push_back(QRect(d.ButtonOf(CSpellCheckDlg::kIgnoreAll)->mapToGlobal(QPoint()), d.size()));
    };
    steps = {[&](CSpellCheckDlg& d) {
                 keep(d);
                 d.move(d.pos() + QPoint(30, 40));  // the user drags it aside
                 d.ButtonOf(CSpellCheckDlg::kIgnore)->click();
             },
             [&](CSpellCheckDlg& d) {
                 keep(d);
                 d.ButtonOf(CSpellCheckDlg::kIgnoreAll)->click();
             },
             [&](CSpellCheckDlg& d) {
                 keep(d);
                 EXPECT_EQ(d.Suggestions()->count(), 1);
                 EXPECT_EQ(d.SuspectedWord()->text(), "Quillon");
                 d.ButtonOf(CSpellCheckDlg::kIgnoreAll)->click();
             }};
    const CUserDictionary userDictionary(userData.filePath("user.src"));
    Answering([&] { CheckSpelling(&app->MainFrame(), design->Editor(), dictionary, userDictionary); });
    ASSERT_EQ(dialogs.size(), 3u);
    // All three appearances are the same dialog object.
    EXPECT_EQ(dialogs[0], dialogs[1]);
    EXPECT_EQ(dialogs[1], dialogs[2]);
    EXPECT_EQ(places[1], places[2]) << "the dialog moved between two words";
    // The drag shows between the first two places; after that the dialog stays where it was left.
    EXPECT_EQ(places[1].topLeft() - places[0].topLeft(), QPoint(30, 40));
}

}  // namespace
