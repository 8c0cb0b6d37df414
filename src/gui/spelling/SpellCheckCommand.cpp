#include "gui/spelling/SpellCheckCommand.h"

#include <QApplication>

#include <exception>

#include "gui/MessageBox.h"
#include "gui/spelling/SpellCheckDlg.h"
#include "properties/PropertyEditorLink.h"
#include "spelling/HunspellChecker.h"
#include "spelling/SpellCheckRun.h"
#include "spelling/UserDictionary.h"
#include "view/DesignEditor.h"
#include "view/EditorHost.h"

namespace quillon {
namespace {

// Shows a cursor while it lives.
class OverrideCursor {
public:
    explicit OverrideCursor(Qt::CursorShape shape) { QApplication::setOverrideCursor(shape); }
    ~OverrideCursor() { QApplication::restoreOverrideCursor(); }
    OverrideCursor(const OverrideCursor&) = delete;
    OverrideCursor& operator=(const OverrideCursor&) = delete;
};

class DialogPrompt : public ISpellPrompt {
public:
    explicit DialogPrompt(QWidget* parent) : m_parent(parent) {}
    SpellAnswer Ask(const SpellQuestion& question) override {
        OverrideCursor normal(Qt::ArrowCursor);
        CSpellCheckDlg dialog(question, m_parent);
        dialog.exec();
        return dialog.Answer();
    }

private:
    QWidget* m_parent;
};

}  // namespace

void CheckSpelling(QWidget* parent, CDesignEditor& editor) {
    const auto checker = CHunspellChecker::Open(FindHunspellDictionary());
    if (!checker) {
        ShowMessage(parent, QStringLiteral("No spelling dictionary was found."), QMessageBox::Warning);
        return;
    }
    CheckSpelling(parent, editor, *checker, CUserDictionary(CUserDictionary::DefaultPath()));
}

void CheckSpelling(QWidget* parent, CDesignEditor& editor, ISpellChecker& checker,
                   const CUserDictionary& userDictionary) {
    DialogPrompt prompt(parent);
    CPropertyEditorLink undo(editor);
    SpellOutcome outcome = SpellOutcome::Completed;
    try {
        OverrideCursor wait(Qt::WaitCursor);
        outcome = CSpellCheckRun(checker, prompt, &userDictionary).Run(editor.Document(), &undo);
    } catch (const std::exception&) {
        ShowMessage(parent, QString::fromLatin1(kUnexpectedErrorMessage), QMessageBox::Critical);
        return;
    }
    if (outcome == SpellOutcome::Canceled)
        ShowMessage(parent, QString::fromLatin1(kSpellCanceledMessage), QMessageBox::Warning);
    else
        ShowMessage(parent, QString::fromLatin1(kSpellCompletedMessage), QMessageBox::Information);
}

}  // namespace quillon
