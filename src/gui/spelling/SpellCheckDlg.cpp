/*
 * Presents one suspected word at a time, with its text and suggestions, and records the chosen
 * action in m_answer. SetQuestion resets the answer and fills the controls. Each answering button
 * sets an action through Finish, which accepts the dialog. Cancel Spell Check, Escape and the
 * close box go through reject and record Cancel. Replacing needs a selected suggestion, which
 * TakeSelection takes; when there is none, the dialog shows a message and stays open. The caller
 * reads Answer after exec returns, so the same object is reused for each question.
 */
#include "gui/spelling/SpellCheckDlg.h"

#include "gui/AccessibleChrome.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "core/Text.h"
#include "gui/MessageBox.h"
#include "spelling/SpellWordRules.h"

namespace quillon {

namespace {
struct ButtonInfo {
    CSpellCheckDlg::Button button;
    const char* text;
};
// The entries set the buttons' order from top to bottom. Each entry's Button value indexes
// m_buttons, so every value before kButtonCount needs an entry, or its pointer stays null.
constexpr ButtonInfo kButtons[] = {
    {CSpellCheckDlg::kIgnore, QT_TRANSLATE_NOOP("quillon::CSpellCheckDlg", "Ignore")},
    {CSpellCheckDlg::kIgnoreAll, QT_TRANSLATE_NOOP("quillon::CSpellCheckDlg", "Ignore All")},
    {CSpellCheckDlg::kUseSelected, QT_TRANSLATE_NOOP("quillon::CSpellCheckDlg", "Use Selected")},
    {CSpellCheckDlg::kReplaceAll, QT_TRANSLATE_NOOP("quillon::CSpellCheckDlg", "Replace All")},
    {CSpellCheckDlg::kAddToDictionary, QT_TRANSLATE_NOOP("quillon::CSpellCheckDlg", "Add to Dictionary")},
    {CSpellCheckDlg::kCancelCheck, QT_TRANSLATE_NOOP("quillon::CSpellCheckDlg", "Cancel Spell Check")},
};
}  // namespace

CSpellCheckDlg::CSpellCheckDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Spell Checker"));

    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    m_text->setFixedHeight(90);

    m_word = new QLabel(this);
    QFont bold = m_word->font();
    bold.setBold(true);
    bold.setPointSize(10);
    m_word->setFont(bold);
    m_word->setStyleSheet(QStringLiteral("color: red"));
    // Plain text keeps a suspected word such as "<b>" from being read as markup.
    m_word->setTextFormat(Qt::PlainText);

    m_suggestions = new QListWidget(this);
    // A double click acts like Use Selected.
    connect(m_suggestions, &QListWidget::itemDoubleClicked, this, [this] {
        if (TakeSelection()) Finish(SpellAnswer::Action::Replace);
    });
    auto* group = new QGroupBox(tr("Spelling Suggestions:"), this);
    m_suggestions->setAccessibleName(group->title());
    (new QVBoxLayout(group))->addWidget(m_suggestions);

    auto* buttons = new QVBoxLayout;
    for (const ButtonInfo& info : kButtons) {
        m_buttons[info.button] = new QPushButton(tr(info.text), this);
        // A focused button does not become the default, so Enter keeps answering Ignore after
        // another button had the focus.
        m_buttons[info.button]->setAutoDefault(false);
        buttons->addWidget(m_buttons[info.button]);
        // A gap sets Cancel Spell Check apart from the buttons that answer the question.
        if (info.button == kAddToDictionary) buttons->addSpacing(12);
    }
    buttons->addStretch();
    m_buttons[kIgnore]->setDefault(true);

    using Action = SpellAnswer::Action;
    connect(m_buttons[kIgnore], &QPushButton::clicked, this, [this] { Finish(Action::Ignore); });
    connect(m_buttons[kIgnoreAll], &QPushButton::clicked, this, [this] { Finish(Action::IgnoreAll); });
    connect(m_buttons[kUseSelected], &QPushButton::clicked, this, [this] {
        if (TakeSelection()) Finish(Action::Replace);
    });
    connect(m_buttons[kReplaceAll], &QPushButton::clicked, this, [this] {
        if (TakeSelection()) Finish(Action::ReplaceAll);
    });
    connect(m_buttons[kAddToDictionary], &QPushButton::clicked, this, [this] { Finish(Action::AddToDictionary); });
    // The button goes through the reject override so that Cancel is recorded.
    connect(m_buttons[kCancelCheck], &QPushButton::clicked, this, &CSpellCheckDlg::reject);

    auto* grid = new QGridLayout(this);
    auto* textLabel = new QLabel(tr("Your Text:"), this);
    textLabel->setBuddy(m_text);
    grid->addWidget(textLabel, 0, 0);
    grid->addWidget(m_text, 1, 0);
    grid->addWidget(new QLabel(tr("Possible wrong spelling:"), this), 2, 0);
    grid->addWidget(m_word, 3, 0);
    grid->addWidget(group, 4, 0);
    // The button column spans all five rows beside the text, the word and the suggestions.
    grid->addLayout(buttons, 0, 1, 5, 1);
}

void CSpellCheckDlg::SetQuestion(const SpellQuestion& question) {
    // Clearing first keeps the previous question's answer from carrying into this one.
    m_answer = {};
    m_text->setPlainText(FromText(question.text));
    // The word's place in UTF-8 bytes, made UTF-16 positions for the text box.
    if (const std::size_t at = FindWholeWord(question.text, question.word); at != std::string::npos) {
        // FindWholeWord returns a byte offset into UTF-8. For example, in "café x" the word x is
        // at byte 6 but at UTF-16 position 5, because é takes two UTF-8 bytes.
        const int start = static_cast<int>(FromText(std::string_view(question.text).substr(0, at)).size());
        QTextCursor cursor(m_text->document());
        cursor.setPosition(start);
        cursor.setPosition(start + static_cast<int>(FromText(question.word).size()), QTextCursor::KeepAnchor);
        m_text->setTextCursor(cursor);
    }
    m_word->setText(FromText(question.word));
    m_suggestions->clear();
    for (const std::string& s : question.suggestions) m_suggestions->addItem(FromText(s));
    // The first suggestion is preselected, so Use Selected works without a click.
    if (m_suggestions->count() > 0) m_suggestions->setCurrentRow(0);
    // A screen reader hears the word with the list, where the choice is made; without a
    // suggestion the choice is Ignore's.
    SetAccessibleValue(*m_suggestions, tr("Possible wrong spelling: %1").arg(m_word->text()));
    (m_suggestions->count() > 0 ? static_cast<QWidget*>(m_suggestions) : m_buttons[kIgnore])->setFocus();
}

bool CSpellCheckDlg::TakeSelection() {
    if (m_suggestions->count() == 0) {
        ShowMessage(this, kNoSuggestionsMessage);
        return false;
    }
    const QList<QListWidgetItem*> chosen = m_suggestions->selectedItems();
    if (chosen.isEmpty()) {
        ShowMessage(this, kSelectSuggestionMessage);
        return false;
    }
    // Only the first selected item is used.
    m_answer.replacement = ToText(chosen.front()->text());
    return true;
}

void CSpellCheckDlg::Finish(SpellAnswer::Action action) {
    m_answer.action = action;
    accept();
}

// Escape, the close box and Cancel Spell Check end the whole check.
void CSpellCheckDlg::reject() {
    // The replacement is cleared as well, so a canceled answer carries none.
    m_answer = {SpellAnswer::Action::Cancel, {}};
    QDialog::reject();
}

}  // namespace quillon
