#pragma once
#include <QRect>
#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace quillon {

// The symbol dialog: 128 cells, one per character 128-255 of the Windows-1252 code page,
// that add their character to the text being composed.
class CTextEntryDlg {
public:
    static constexpr int kCellCount = 128;
    static constexpr int kFirstCellId = 6000;
    static constexpr const char* kPrompt = "Click on a symbol to add.";

    struct Cell {
        int id;
        QRect rect;    // dialog pixels
        QString text;  // three spaces and the character
    };

    explicit CTextEntryDlg(std::string text) : m_text(std::move(text)) {}

    static Cell CellAt(int index);
    static std::vector<Cell> Cells();

    void SetText(std::string text) { m_text = std::move(text); }
    // Out-of-range cells add nothing.
    void OnCellClicked(int index);
    // What OK returns.
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;  // UTF-8
};

}  // namespace quillon
