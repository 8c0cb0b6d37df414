#pragma once
#include <QDialog>

#include <string>
#include <vector>

#include "spelling/SpellCheckRun.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace quillon {

// The Spell Checker dialog: the text, the suspected word and the suggestions of one
// question at a time; its answer is what the user chose. One dialog serves a whole check,
// so that it stays where it is (and where the user put it) from word to word.
class CSpellCheckDlg : public QDialog {
    Q_OBJECT
public:
    enum Button { kIgnore, kIgnoreAll, kUseSelected, kReplaceAll, kAddToDictionary, kCancelCheck, kButtonCount };

    explicit CSpellCheckDlg(QWidget* parent = nullptr);

    // Shows the next suspected word; the answer starts empty again.
    void SetQuestion(const SpellQuestion& question);

    const SpellAnswer& Answer() const { return m_answer; }
    QPushButton* ButtonOf(Button button) const { return m_buttons[button]; }
    QListWidget* Suggestions() const { return m_suggestions; }
    QPlainTextEdit* YourText() const { return m_text; }
    QLabel* SuspectedWord() const { return m_word; }

    void reject() override;

private:
    void Finish(SpellAnswer::Action action);
    // Use Selected and Replace All: false, after saying why, when there is no suggestion to use.
    bool TakeSelection();

    SpellAnswer m_answer;
    QPlainTextEdit* m_text;
    QLabel* m_word;
    QListWidget* m_suggestions;
    QPushButton* m_buttons[kButtonCount]{};
};

}  // namespace quillon
