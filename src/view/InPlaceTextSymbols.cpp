#include "view/InPlaceTextSymbols.h"

#include "core/Ansi.h"

namespace quillon {

CTextEntryDlg::Cell CTextEntryDlg::CellAt(int i) {
    const int row = i / 16;
    const int column = i % 16;
    const char character = static_cast<char>(128 + i);
    return {kFirstCellId + i, QRect(15 + 26 * column, 30 + 26 * row, 25, 25),
            QStringLiteral("   ") + FromAnsi(std::string_view(&character, 1))};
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
        m_text += static_cast<char>(128 + index);
}

}  // namespace quillon
