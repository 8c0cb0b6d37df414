#pragma once
#include <QDialog>

#include <array>

#include "app/DisplayUnit.h"
#include "printing/PrintSheetLayout.h"

class QLabel;
class QLineEdit;

namespace quillon {

// Edit Print Layout: one stored layout for Add and Edit. It shows the values in the display unit
// and hands them back in inches. For a vertical design the labels read the layout transposed;
// the values stay where they are.
class CPrintLayoutDlg : public QDialog {
    Q_OBJECT
public:
    CPrintLayoutDlg(const PrintSheetLayout& layout, DisplayUnit unit, bool vertical, QWidget* parent = nullptr);

    const PrintSheetLayout& Layout() const { return m_layout; }
    // The boxes in the order of a stored line: name, rows, columns, then the eight lengths.
    QLineEdit* Box(int field) const { return m_boxes[size_t(field)]; }
    QLabel* Label(int field) const { return m_labels[size_t(field)]; }

    void accept() override;

private:
    DisplayUnit m_unit;
    PrintSheetLayout m_layout;
    std::array<QLineEdit*, PrintSheetLayout::kFieldCount> m_boxes{};
    std::array<QLabel*, PrintSheetLayout::kFieldCount> m_labels{};
};

}  // namespace quillon
