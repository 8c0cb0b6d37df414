/*
 * Runs a spell check over a design's document, with the Spell Checker dialog as the prompt. The
 * first overload opens the Hunspell dictionary for the configured language and the default user
 * dictionary, then calls the second. The second runs CSpellCheckRun with the editor's property
 * link as the undo target, and one dialog serves every question of the run. Afterwards the first
 * selected element's callback hears of a changed text, and a closing message reports whether the
 * check completed or was canceled.
 */
#include "gui/spelling/SpellCheckCommand.h"

#include <QApplication>
#include <QCoreApplication>

#include <exception>

#include "gui/ChildFrame.h"
#include "gui/GuiEditorHost.h"
#include "gui/MessageBox.h"
#include "gui/spelling/SpellCheckDlg.h"
#include "view/PropertyEditorLink.h"
#include "app/SettingsStore.h"
#include "spelling/HunspellChecker.h"
#include "spelling/SpellCheckRun.h"
#include "spelling/UserDictionary.h"
#include "view/DesignEditor.h"
#include "view/EditorHost.h"

namespace quillon {
namespace {

// The title of the check's messages: the dialog's own.
QString SpellTitle() { return QCoreApplication::translate("quillon::CSpellCheckDlg", "Spell Checker"); }

// Shows a cursor while it lives.
class OverrideCursor {
public:
    explicit OverrideCursor(Qt::CursorShape shape) { QApplication::setOverrideCursor(shape); }
    // Restoring in the destructor undoes the override on every exit, including an exception thrown
    // out of the run.
    ~OverrideCursor() { QApplication::restoreOverrideCursor(); }
    OverrideCursor(const OverrideCursor&) = delete;
    OverrideCursor& operator=(const OverrideCursor&) = delete;
};

class DialogPrompt : public ISpellPrompt {
public:
    explicit DialogPrompt(QWidget* parent) : m_dialog(parent) {}
    // The first question opens the dialog over the main window; later ones show it again
    // where it stands, with its buttons where the user's pointer expects them.
    SpellAnswer Ask(const SpellQuestion& question) override {
        // Override cursors stack, so the arrow covers the wait cursor while the user answers, and
        // the wait cursor comes back when Ask returns.
        OverrideCursor normal(Qt::ArrowCursor);
        m_dialog.SetQuestion(question);
        m_dialog.exec();
        return m_dialog.Answer();
    }

private:
    CSpellCheckDlg m_dialog;
};

}  // namespace

void CheckSpelling(QWidget* parent, CChildFrame& design) {
    const auto checker = CHunspellChecker::Open(FindHunspellDictionary(SpellLanguage(CSettingsStore())));
    // Without a dictionary the check does not start; a warning is shown instead.
    if (!checker) {
        ShowMessage(parent, QCoreApplication::translate("quillon::CSpellCheckDlg", "No spelling dictionary was found."),
                    QMessageBox::Warning, QMessageBox::Ok, SpellTitle());
        return;
    }
    CheckSpelling(parent, design.Editor(), *checker, CUserDictionary(CUserDictionary::DefaultPath()),
                  design.EditorHost().onTextEdited);
}

void CheckSpelling(QWidget* parent, CDesignEditor& editor, ISpellChecker& checker,
                   const CUserDictionary& userDictionary, const std::function<void(CElement&)>& textChanged) {
    DialogPrompt prompt(parent);
    CPropertyEditorLink undo(editor);
    // The property window's text pages must not keep, and later apply, the old text.
    const auto& selection = editor.Document().Selection();
    // The first selected element's text is copied before the run, so a change can be detected
    // after it.
    CElement* shown = selection.empty() ? nullptr : selection.front();
    const std::string shownText = shown ? shown->m_text : std::string();
    SpellOutcome outcome = SpellOutcome::Completed;
    try {
        OverrideCursor wait(Qt::WaitCursor);
        // The wait cursor is shown until the run returns or throws.
        outcome = CSpellCheckRun(checker, prompt, &userDictionary).Run(editor.Document(), &undo);
    } catch (const std::exception&) {
        ShowMessage(parent, kUnexpectedErrorMessage, QMessageBox::Critical, QMessageBox::Ok, SpellTitle());
        return;
    }
    // textChanged is called only when the shown element's text differs and a callback was given.
    // The empty default does nothing.
    if (shown && shown->m_text != shownText && textChanged) textChanged(*shown);
    if (outcome == SpellOutcome::Canceled)
        ShowMessage(parent, kSpellCanceledMessage, QMessageBox::Warning, QMessageBox::Ok, SpellTitle());
    else
        ShowMessage(parent, kSpellCompletedMessage, QMessageBox::Information, QMessageBox::Ok, SpellTitle());
}

}  // namespace quillon
