/*
 * Lays out the symbol dialog's cells in a 16-column grid and appends a clicked cell's character to
 * the composed text.
 */
#include "view/InPlaceTextSymbols.h"

#include "core/Ansi.h"
#include "core/Text.h"

namespace quillon {

namespace {
// The symbol of a cell: character 128 + index of the Windows-1252 code page.
QString CellSymbol(int index) {
    const char character = static_cast<char>(128 + index);
    return FromAnsi(std::string_view(&character, 1));
}
}  // namespace

CTextEntryDlg::Cell CTextEntryDlg::CellAt(int i) {
    const int row = i / 16;
    const int column = i % 16;
    // Cell 17 sits in row 1, column 1: id 6017 at (41, 56), 25 pixels square with a one-pixel gap.
    return {kFirstCellId + i, QRect(15 + 26 * column, 30 + 26 * row, 25, 25),
            QStringLiteral("   ") + CellSymbol(i)};
}

std::vector<CTextEntryDlg::Cell> CTextEntryDlg::Cells() {
    std::vector<Cell> cells;
    cells.reserve(kCellCount);
    for (int i = 0; i < kCellCount; ++i)
        cells.push_back(CellAt(i));
    return cells;
}

void CTextEntryDlg::OnCellClicked(int index) {
    if (index >= 0 && index < kCellCount)
        m_text += ToText(CellSymbol(index));
}

}  // namespace quillon
