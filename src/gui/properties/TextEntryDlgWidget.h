#pragma once
#include <QDialog>

#include <string>
#include <vector>

#include "view/InPlaceTextSymbols.h"

class QAbstractButton;
class QPlainTextEdit;

namespace quillon {

// The symbol dialog: the text being composed and one cell per character 128-255 of
// Windows-1252; a click on a cell adds its character to the end of the text.
class CTextEntryDlgWidget : public QDialog {
    Q_OBJECT
public:
    // `text` is UTF-8.
    explicit CTextEntryDlgWidget(const std::string& text, QWidget* parent = nullptr);

    // The composed text, UTF-8: what OK returns.
    std::string Text();

    QAbstractButton* Cell(int index) const { return m_cells.at(static_cast<std::size_t>(index)); }
    QPlainTextEdit* Editor() const { return m_edit; }

private:
    void AddSymbol(int index);

    CTextEntryDlg m_logic;
    QPlainTextEdit* m_edit;
    std::vector<QAbstractButton*> m_cells;
};

}  // namespace quillon
