/*
 * Builds the form for one print sheet layout and turns its text back into a layout. The
 * constructor walks kBoxes to make a label and a line edit for each field, placing them in the
 * name row or one of three group grids. It stores both by field number, so display order matters
 * nowhere else. accept reads every box in field order and keeps the result only when it parses.
 */
#include "gui/printing/PrintLayoutDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "gui/EngineText.h"
#include "gui/MessageBox.h"
#include "printing/PrintOptionRules.h"

namespace quillon {

namespace {
// NameRow sits outside the grids; the other three values, in this order, pick a group box, since
// the constructor subtracts PrintLayout to index its arrays.
enum Group { NameRow, PrintLayout, SheetSize, CardSize };

// One box of the editor: its field in a stored line, its labels for a horizontal and a vertical
// design, and where it sits. Listed in the order the boxes are shown.
struct EditorBox {
    int field;
    const char* label;
    // For a vertical design the paired boxes swap captions, e.g. field 1 holds rows yet reads "No.
    // of Columns:"; only the label follows the turn, never the value.
    const char* verticalLabel;
    Group group;
};

// The strings carry this dialog's translation context, so the tr calls in the constructor, made
// inside CPrintLayoutDlg, find their translations.
constexpr EditorBox kBoxes[] = {
    {0, QT_TRANSLATE_NOOP("quillon::CPrintLayoutDlg", "Layout Name:"),
     QT_TRANSLATE_NOOP("quillon::CPrintLayoutDlg", "Layout Name:"), NameRow},
    {1, QT_TRANSLATE_NOOP("quillon::CPrintLayoutDlg", "No. of Rows:"),
     QT_TRANSLATE_NOOP("quillon::CPrintLayoutDlg", "No. of Columns:"), PrintLayout},
    {2, QT_TRANSLATE_NOOP("quillon::CPrintLayoutDlg", "No. of Columns:"),
     QT_TRANSLATE_NOOP("quillon::CPrintLayoutDlg", "No. of Rows:"), PrintLayout},
    {4, QT_TRANSLATE_NOOP("quillon::CPrintLayoutDlg", "Gap between rows:"),
     QT_TRANSLATE_NOOP("quillon::CPrintLayoutDlg", "Gap between cols:"), PrintLayout},
    {3, QT_TRANSLATE_NOOP("quillon::CPrintLayoutDlg", "Gap between cols:"),
     QT_TRANSLATE_NOOP("quillon::CPrintLayoutDlg", "Gap between rows"), PrintLayout},
    {5, QT_TRANSLATE_NOOP("quillon::CPrintLayoutDlg", "Top Margin:"),
     QT_TRANSLATE_NOOP("quillon::CPrintLayoutDlg", "Left Margin"), PrintLayout},
    {6, QT_TRANSLATE_NOOP("quillon::CPrintLayoutDlg", "Left Margin:"),
     QT_TRANSLATE_NOOP("quillon::CPrintLayoutDlg", "Top Margin"), PrintLayout},
    {7, QT_TRANSLATE_NOOP("quillon::CPrintLayoutDlg", "Width:"),
     QT_TRANSLATE_NOOP("quillon::CPrintLayoutDlg", "Height"), SheetSize},
    {8, QT_TRANSLATE_NOOP("quillon::CPrintLayoutDlg", "Height:"),
     QT_TRANSLATE_NOOP("quillon::CPrintLayoutDlg", "Width"), SheetSize},
    {9, QT_TRANSLATE_NOOP("quillon::CPrintLayoutDlg", "Card Width:"),
     QT_TRANSLATE_NOOP("quillon::CPrintLayoutDlg", "Height"), CardSize},
    {10, QT_TRANSLATE_NOOP("quillon::CPrintLayoutDlg", "Card Height:"),
     QT_TRANSLATE_NOOP("quillon::CPrintLayoutDlg", "Width"), CardSize},
};

// Fields from this index on are lengths and get a unit caption; fields 0 to 2 are the name and the
// two counts.
constexpr int kFirstLength = 3;
}  // namespace

CPrintLayoutDlg::CPrintLayoutDlg(const PrintSheetLayout& layout, DisplayUnit unit, bool vertical, QWidget* parent)
    : QDialog(parent), m_unit(unit), m_layout(layout) {
    setWindowTitle(tr("Edit Print Layout"));
    // Indexed by field number, so it needs an entry for every field kBoxes lists.
    const QStringList texts = LayoutEditorTexts(layout, unit);
    const QString unitName = unit == DisplayUnit::Centimetre ? tr("cm") : tr("inch");

    auto* nameRow = new QHBoxLayout;
    QGridLayout* grids[3] = {};
    QGroupBox* groups[3] = {};
    const QString titles[] = {tr("Print layout"), tr("Sheet Size"), tr("Card Size")};
    for (int g = 0; g < 3; ++g) {
        groups[g] = new QGroupBox(titles[g], this);
        grids[g] = new QGridLayout(groups[g]);
    }
    for (const EditorBox& b : kBoxes) {
        auto* label = new QLabel(tr(vertical ? b.verticalLabel : b.label), this);
        auto* box = new QLineEdit(texts[b.field], this);
        // Named after the field, e.g. "field7" for the sheet width, so a box can be found by name.
        box->setObjectName(QStringLiteral("field%1").arg(b.field));
        // Stored by field rather than by display order: field 4 is shown before field 3, yet
        // accept reads them back in stored order.
        m_labels[size_t(b.field)] = label;
        m_boxes[size_t(b.field)] = box;
        label->setBuddy(box);
        if (b.group == NameRow) {
            nameRow->addWidget(label);
            nameRow->addWidget(box, 1);
            continue;
        }
        box->setMaximumWidth(80);
        // Maps PrintLayout, SheetSize and CardSize to grids 0, 1 and 2; a sheet width box
        // (SheetSize) goes to grids[1].
        QGridLayout* grid = grids[b.group - PrintLayout];
        // Appends below the rows the grid already counts, so each grid keeps the order of kBoxes.
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        if (b.field >= kFirstLength)
            grid->addWidget(new QLabel(unitName, this), row, 2);
    }

    auto* sizes = new QVBoxLayout;
    sizes->addWidget(groups[1]);
    sizes->addWidget(groups[2]);
    sizes->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(groups[0]);
    middle->addLayout(sizes);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPrintLayoutDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layoutBox = new QVBoxLayout(this);
    layoutBox->addLayout(nameRow);
    layoutBox->addLayout(middle);
    layoutBox->addWidget(new QLabel(EngineText(print_texts::kUnitTip), this));
    layoutBox->addWidget(buttons);
    m_boxes[0]->setFocus();
}

void CPrintLayoutDlg::accept() {
    QStringList texts;
    for (QLineEdit* box : m_boxes)
        texts << box->text();
    const std::optional<PrintSheetLayout> layout = LayoutFromEditorTexts(texts, m_unit);
    // Text that does not parse shows the message and keeps the dialog open; m_layout keeps its old
    // values, so Layout() never holds a half-read layout.
    if (!layout) {
        ShowMessage(this, print_texts::kEnterAllData);
        return;
    }
    m_layout = *layout;
    QDialog::accept();
}

}  // namespace quillon
