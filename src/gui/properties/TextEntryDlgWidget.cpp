#include "gui/properties/TextEntryDlgWidget.h"

#include "gui/EngineText.h"
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Text.h"

namespace quillon {

namespace {

constexpr int kColumns = 16;
constexpr int kCellSize = 25;

QToolButton* MakeCell(const CTextEntryDlg::Cell& cell, QWidget* parent) {
    auto* button = new QToolButton(parent);
    // The logic pads the character with spaces for a left-aligned label; the cell centres it.
    // The five codes Windows-1252 leaves undefined show as empty cells.
    const QChar character = cell.text.back();
    button->setText(character.isPrint() ? QString(character) : QString());
    // Cells a screen reader would read as nothing get a name.
    if (!character.isPrint())
        button->setAccessibleName(CTextEntryDlgWidget::tr("No symbol"));
    else if (character.isSpace())
        button->setAccessibleName(CTextEntryDlgWidget::tr("No-break space"));
    button->setFixedSize(kCellSize, kCellSize);
    button->setFont(QFont(QStringLiteral("Arial"), 9));
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoRaise(true);
    // Colours of the desktop's palette, so that the grid follows a dark or high-contrast one;
    // the focused cell is framed in the highlight colour.
    button->setStyleSheet(QStringLiteral(
        "QToolButton { color: palette(link); background: palette(button); border: none; }"
        "QToolButton:hover { background: palette(light); }"
        "QToolButton:pressed { background: palette(mid); }"
        "QToolButton:focus { border: 2px solid palette(highlight); }"));
    return button;
}

}  // namespace

CTextEntryDlgWidget::CTextEntryDlgWidget(const std::string& text, QWidget* parent)
    : QDialog(parent), m_logic(text) {
    setWindowTitle(tr("Add Symbols"));
    auto* prompt = new QLabel(EngineText(CTextEntryDlg::kPrompt), this);

    auto* cells = new QGridLayout;
    cells->setSpacing(1);
    for (const CTextEntryDlg::Cell& cell : CTextEntryDlg::Cells()) {
        const int index = cell.id - CTextEntryDlg::kFirstCellId;
        QToolButton* button = MakeCell(cell, this);
        connect(button, &QToolButton::clicked, this, [this, index] { AddSymbol(index); });
        cells->addWidget(button, index / kColumns, index % kColumns);
        m_cells.push_back(button);
    }

    m_edit = new QPlainTextEdit(this);
    m_edit->setPlainText(TextForEditing(text));
    m_edit->setFixedHeight(m_edit->fontMetrics().lineSpacing() * 4 + 12);
    m_edit->setTabChangesFocus(true);
    m_edit->setAccessibleName(tr("Text"));
    // The text is what the dialog is for: it has the focus first, the symbols are added to it.
    m_edit->setFocus();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addLayout(cells);
    layout->addSpacing(6);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::string CTextEntryDlgWidget::Text() {
    m_logic.SetText(TextFromEditor(m_edit->toPlainText()));
    return m_logic.Text();
}

void CTextEntryDlgWidget::AddSymbol(int index) {
    m_logic.SetText(TextFromEditor(m_edit->toPlainText()));
    m_logic.OnCellClicked(index);
    m_edit->setPlainText(TextForEditing(m_logic.Text()));
    m_edit->moveCursor(QTextCursor::End);
}

}  // namespace quillon
