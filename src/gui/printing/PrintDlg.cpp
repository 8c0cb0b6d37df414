/*
 * Shows the print options dialog: the user picks a sheet stock or layout from the layout store and
 * sets rows, columns, gaps and margins in the display unit, plus how to print (start cell, side,
 * marks, pages, sheet turn, printer calibration). Lengths appear in the display unit (inches times
 * InchFactor), and TypedSettings and accept divide them back to inches. Choosing a layout applies
 * it to m_choice and refreshes the boxes, the size texts, the mismatch note and the preview. Add,
 * Edit and Delete change the store and refill the list through FinishChange. accept checks each
 * whole number, length, the calibration and the layout's fit before it keeps the settings; export
 * mode disables the printing-only controls and hides the calibration.
 */
#include "gui/printing/PrintDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/EngineText.h"
#include "gui/MessageBox.h"
#include "gui/TabOrder.h"
#include "gui/printing/CalibrationBox.h"
#include "gui/printing/LayoutPreviewBox.h"
#include "gui/printing/PrintLayoutDlg.h"
#include "gui/printing/ReadableColour.h"
#include "printing/PrintOptionRules.h"
#include "printing/SheetGeometry.h"
#include "properties/PropertyUnits.h"
#include "wizard/StandardCardSizes.h"

namespace quillon {

namespace {
// The row and column lists offer 1 to kMaxCount; SelectLayout uses the same bound to map a
// layout's count to an index.
constexpr int kMaxCount = 20;

// Ties each length box to its PrintSettings field in inches and its LayoutChoice field in the
// display unit. One loop then builds, fills, reads and checks all four lengths alike.
struct LengthRow {
    CPrintDlg::Length length;
    const char* label;
    double PrintSettings::*inches;
    double LayoutChoice::*shown;
};
// A box's grid cell comes from its Length value, not from its place in this table.
constexpr LengthRow kLengthRows[] = {
    {CPrintDlg::RowGap, QT_TRANSLATE_NOOP("quillon::CPrintDlg", "Gap between rows:"), &PrintSettings::rowGap,
     &LayoutChoice::rowGap},
    {CPrintDlg::ColumnGap, QT_TRANSLATE_NOOP("quillon::CPrintDlg", "Gap between cols:"),
     &PrintSettings::columnGap, &LayoutChoice::columnGap},
    {CPrintDlg::TopMargin, QT_TRANSLATE_NOOP("quillon::CPrintDlg", "Top Margin:"), &PrintSettings::topMargin,
     &LayoutChoice::topMargin},
    {CPrintDlg::LeftMargin, QT_TRANSLATE_NOOP("quillon::CPrintDlg", "Left Margin:"),
     &PrintSettings::leftMargin, &LayoutChoice::leftMargin},
};

// A note in `colour`, or in the palette's text colour where `colour` would not read on the window.
QLabel* ColouredText(const QString& text, QColor colour, QWidget* parent) {
    // Word wrap lets long notes fit the dialog's width; the constructor sizes the dialog for the
    // wrapped height.
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ReadableColour(colour, palette, QPalette::WindowText));
    label->setPalette(palette);
    return label;
}

QComboBox* CountList(int count, QWidget* parent) {
    auto* list = new QComboBox(parent);
    for (int i = 1; i <= kMaxCount; ++i)
        list->addItem(QString::asprintf("%d", i));
    // A stored count outside the list selects nothing; OK then reads it back as 0.
    list->setCurrentIndex(count >= 1 && count <= kMaxCount ? count - 1 : -1);
    return list;
}

// Index plus one; a list with nothing selected gives 0.
int CountOf(const QComboBox* list) { return list->currentIndex() + 1; }

QLineEdit* NumberBox(const QString& text, QWidget* parent) {
    auto* box = new QLineEdit(text, parent);
    // Caps the box at 70 pixels, enough for a short number.
    box->setMaximumWidth(70);
    return box;
}

// A label that names `buddy` for the screen reader and gives it the label's mnemonic. A list
// takes no name from its label and is given the label's text.
QLabel* LabelFor(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, buddy->parentWidget());
    label->setBuddy(buddy);
    // Every & is removed, so "&Select Your..." gives the screen reader "Select Your...".
    if (qobject_cast<QAbstractItemView*>(buddy)) buddy->setAccessibleName(QString(text).remove('&'));
    return label;
}

QString UnitName(DisplayUnit unit) {
    // Any unit other than centimetres is shown as inches.
    return unit == DisplayUnit::Centimetre ? CPrintDlg::tr("cm") : CPrintDlg::tr("inch");
}
}  // namespace

CPrintDlg::CPrintDlg(PrintLayoutStore layouts, const PrintOptions& options, DisplayUnit unit, bool exportMode,
                     QWidget* parent)
    : QDialog(parent), m_store(std::move(layouts)), m_options(options), m_unit(unit), m_exportMode(exportMode) {
    setWindowTitle(tr("Print Options"));
    PrintSettings& s = m_options.settings;
    // Pages and side restart at 1 and Front every time, whatever the window kept; the Front button
    // and the pages box are set to match.
    s.pages = 1;
    s.sideToPrint = PrintSide::Front;
    const double factor = InchFactor(unit);
    // m_choice holds the layout as shown: gaps and margins are multiplied by the inch factor,
    // while sheet and card sizes are copied unchanged.
    m_choice = {s.rows,
                s.columns,
                s.columnGap * factor,
                s.rowGap * factor,
                s.topMargin * factor,
                s.leftMargin * factor,
                options.sheet.width(),
                options.sheet.height(),
                options.card.width(),
                options.card.height()};

    auto* grid = new QGridLayout(this);
    grid->addWidget(CreateLayoutPart(), 0, 0);
    grid->addWidget(CreateSettingsPart(), 1, 0);
    m_preview = new CLayoutPreviewBox(this);
    grid->addWidget(m_preview, 0, 1, 2, 1);
    grid->addWidget(CreatePrintingPart(), 2, 0, 1, 2);
    grid->addWidget(CreateTwoSidedPart(), 3, 0);
    // The calibration sheet button stays hidden until SetTestSheetPrinter offers it.
    m_calibration = new CCalibrationBox(options.printer, options.calibration, unit, this);
    m_calibration->SheetButton()->hide();
    m_calibration->setVisible(!m_exportMode);
    grid->addWidget(m_calibration, 3, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPrintDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The mismatch note is rich text whose links carry a layout's list index; Connect turns a
    // clicked link into a selection.
    m_mismatch = ColouredText(QString(), QColor(192, 0, 0), this);
    m_mismatch->setObjectName(QStringLiteral("mismatch"));
    m_mismatch->setTextFormat(Qt::RichText);
    m_mismatch->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_mismatch->hide();
    grid->addWidget(m_mismatch, 4, 0, 1, 2);
    grid->addWidget(buttons, 5, 0, 1, 2);

    // Problems reading the layouts are kept and shown only once the dialog is on the screen, in
    // showEvent.
    if (const std::optional<QString> problem = m_store.Load())
        m_openingMessages << *problem;
    // Selects the first layout when the store has one, so that layout's values replace the rows,
    // columns and lengths passed in.
    FillList(0);
    m_sides[0]->setChecked(true);
    if (m_exportMode) {
        for (QWidget* w : std::initializer_list<QWidget*>{m_cropMarks, m_cornerMarks, m_startRow, m_startColumn,
                                                          m_sides[0], m_sides[1], m_pages})
            w->setEnabled(false);
    }
    // Signals are connected only after the first fill and selection, and RefreshPreview is then
    // called once directly.
    Connect();
    RefreshPreview();
    // Reading order: the left column (layouts, then the card layout), the preview beside it, the
    // printing options row by row, then the notes and the dialog's buttons.
    SetTabOrder({m_list,
                 m_add,
                 m_delete,
                 m_edit,
                 m_rows,
                 m_columns,
                 m_lengths[RowGap],
                 m_lengths[ColumnGap],
                 m_lengths[TopMargin],
                 m_lengths[LeftMargin],
                 m_preview,
                 m_startRow,
                 m_startColumn,
                 m_sides[0],
                 m_sides[1],
                 m_sides[2],
                 m_cropMarks,
                 m_cornerMarks,
                 m_pages,
                 m_turn,
                 m_duplexTest,
                 m_calibration->FieldBox(kOffsetXField),
                 m_calibration->FieldBox(kOffsetYField),
                 m_calibration->FieldBox(kScaleField),
                 m_calibration->SheetButton(),
                 m_calibration->FieldBox(kBackOffsetXField),
                 m_calibration->FieldBox(kBackOffsetYField),
                 m_mismatch,
                 buttons->button(QDialogButtonBox::Ok),
                 buttons->button(QDialogButtonBox::Cancel)});
    m_list->setFocus();
    // Wrapped labels need their height for the width they get: open tall enough that no
    // row of the dialog is squeezed over the next one.
    layout()->activate();
    // activate makes the layout current first, so the height for the hinted width counts every
    // wrapped label.
    setMinimumHeight(layout()->totalHeightForWidth(sizeHint().width()));
    resize(sizeHint().width(), minimumHeight());
}

QWidget* CPrintDlg::CreateLayoutPart() {
    auto* part = new QWidget(this);
    auto* box = new QVBoxLayout(part);
    box->setContentsMargins(0, 0, 0, 0);
    m_list = new QListWidget(part);
    m_list->setObjectName(QStringLiteral("layouts"));
    box->addWidget(LabelFor(tr("&Select Your Print Sheet Stock / Layout:"), m_list));
    // The list is kept at least 420 pixels wide so layout names are not cut short.
    m_list->setMinimumWidth(420);
    box->addWidget(m_list, 1);
    auto* buttons = new QHBoxLayout;
    m_add = new QPushButton(tr("&Add..."), part);
    m_delete = new QPushButton(tr("De&lete"), part);
    m_edit = new QPushButton(tr("&Edit.."), part);
    for (QPushButton* b : {m_add, m_delete, m_edit}) {
        // Without auto-default, Enter in the dialog does not press whichever of these buttons last
        // had focus.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    box->addLayout(buttons);
    box->addWidget(ColouredText(EngineText(print_texts::kLayoutHint), QColor(0, 0, 192), part));
    return part;
}

QWidget* CPrintDlg::CreateSettingsPart() {
    auto* group = new QGroupBox(tr("Card Layout"), this);
    auto* grid = new QGridLayout(group);
    const PrintSettings& s = m_options.settings;
    m_rows = CountList(s.rows, group);
    m_columns = CountList(s.columns, group);
    grid->addWidget(LabelFor(tr("No. of &Rows:"), m_rows), 0, 0);
    grid->addWidget(m_rows, 0, 1);
    grid->addWidget(LabelFor(tr("No. of C&olumns:"), m_columns), 0, 3);
    grid->addWidget(m_columns, 0, 4);
    const QString unitName = UnitName(m_unit);
    for (const LengthRow& row : kLengthRows) {
        QLineEdit* box = NumberBox(FormatTwoDecimals(m_choice.*row.shown), group);
        m_lengths[row.length] = box;
        // The lengths fill rows 1 and 2, two to a row. A Length value of 3 goes to row 1 + 3/2 =
        // 2, label in column 3 and box in column 4. Column 2 is a 16-pixel spacer between the
        // pairs.
        const int r = 1 + row.length / 2;
        const int c = (row.length % 2) * 3;
        grid->addWidget(LabelFor(tr(row.label), box), r, c);
        auto* withUnit = new QHBoxLayout;
        withUnit->addWidget(box);
        withUnit->addWidget(new QLabel(unitName, group));
        grid->addLayout(withUnit, r, c + 1);
    }
    grid->setColumnMinimumWidth(2, 16);
    grid->setColumnStretch(5, 1);
    m_sheetText = new QLabel(group);
    m_cardText = new QLabel(group);
    grid->addWidget(m_sheetText, 3, 0, 1, 2);
    grid->addWidget(m_cardText, 3, 3, 1, 3);
    // The advice and its colour are chosen once, from Vertical() at creation; a later layout
    // choice does not change them.
    m_advice = Vertical()
                   ? ColouredText(EngineText(print_texts::kVerticalAdvice), QColor(255, 0, 0), group)
                   : ColouredText(EngineText(print_texts::kHorizontalAdvice), QColor(0, 0, 192), group);
    grid->addWidget(m_advice, 4, 0, 1, 6);
    grid->addWidget(new QLabel(EngineText(print_texts::kUnitTip), group), 5, 0, 1, 6);
    return group;
}

QWidget* CPrintDlg::CreatePrintingPart() {
    auto* part = new QWidget(this);
    auto* row = new QHBoxLayout(part);
    row->setContentsMargins(0, 0, 0, 0);
    const PrintSettings& s = m_options.settings;

    auto* start = new QGroupBox(tr("Start Printing From:"), part);
    auto* startGrid = new QGridLayout(start);
    m_startRow = NumberBox(QString::number(s.startRow), start);
    m_startColumn = NumberBox(QString::number(s.startColumn), start);
    // The short labels Row and Column alone would not tell a screen reader what the boxes start.
    m_startRow->setAccessibleName(tr("Start printing from row"));
    m_startColumn->setAccessibleName(tr("Start printing from column"));
    startGrid->addWidget(LabelFor(tr("Ro&w"), m_startRow), 0, 0);
    startGrid->addWidget(LabelFor(tr("Colu&mn"), m_startColumn), 0, 1);
    startGrid->addWidget(m_startRow, 1, 0);
    startGrid->addWidget(m_startColumn, 1, 1);
    row->addWidget(start);

    auto* sides = new QGroupBox(tr("Side to Print:"), part);
    auto* sideBox = new QVBoxLayout(sides);
    // Index 0, 1 and 2 mean Front, Back and Both, the order SideButton and accept read them in.
    const QString names[] = {tr("&Front"), tr("&Back"), tr("Both Si&des")};
    for (size_t i = 0; i < m_sides.size(); ++i) {
        m_sides[i] = new QRadioButton(names[i], sides);
        sideBox->addWidget(m_sides[i]);
    }
    row->addWidget(sides);

    auto* more = new QVBoxLayout;
    m_cropMarks = new QCheckBox(tr("Show &crop marks"), part);
    m_cornerMarks = new QCheckBox(tr("Show cor&ner marks"), part);
    m_cropMarks->setChecked(s.cropMarks);
    m_cornerMarks->setChecked(s.cornerMarks);
    // Always starts at 1, matching the pages value reset in the constructor.
    m_pages = NumberBox(QStringLiteral("1"), part);
    auto* pages = new QHBoxLayout;
    pages->addWidget(LabelFor(tr("&Pages to print:"), m_pages));
    pages->addWidget(m_pages);
    pages->addStretch(1);
    more->addWidget(m_cropMarks);
    more->addWidget(m_cornerMarks);
    more->addLayout(pages);
    more->addStretch(1);
    row->addLayout(more, 1);
    return part;
}

QWidget* CPrintDlg::CreateTwoSidedPart() {
    auto* group = new QGroupBox(tr("Two-sided printing"), this);
    auto* grid = new QGridLayout(group);
    m_turn = new QComboBox(group);
    m_turn->addItem(tr("long edge (default)"));
    m_turn->addItem(tr("don't mirror"));
    // Index 1 is "don't mirror" (SheetTurn::None); every other turn shows as long edge. accept and
    // PrintTestSheet map the index back the same way.
    m_turn->setCurrentIndex(m_options.settings.turnOver == SheetTurn::None ? 1 : 0);
    grid->addWidget(LabelFor(tr("&Turn the sheet over:"), m_turn), 0, 0);
    grid->addWidget(m_turn, 0, 1);
    auto* note = new QLabel(
        tr("Over its long edge, the back pages are mirrored so that every back meets its front."), group);
    note->setWordWrap(true);
    grid->addWidget(note, 1, 0, 1, 3);
    m_duplexTest = new QPushButton(tr("Print duplex test sheet"), group);
    m_duplexTest->setAutoDefault(false);
    // Hidden until SetTestSheetPrinter offers test sheets.
    m_duplexTest->hide();
    grid->addWidget(m_duplexTest, 2, 0, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);
    return group;
}

void CPrintDlg::SetTestSheetPrinter(TestSheetPrinter printer) {
    m_testSheetPrinter = std::move(printer);
    // Test sheets are offered only when a printer callback is set and the dialog is not in export
    // mode.
    const bool offered = m_testSheetPrinter && !m_exportMode;
    m_duplexTest->setVisible(offered);
    m_calibration->SheetButton()->setVisible(offered);
}

void CPrintDlg::PrintTestSheet(PrintContent content) {
    // Nothing prints if the calibration cannot be read or no callback is set.
    const std::optional<PrinterCalibration> calibration = m_calibration->Read(this);
    if (!calibration || !m_testSheetPrinter)
        return;
    // The callback gets a copy of the options carrying the typed settings and turn, which are not
    // yet accepted; m_options is not changed.
    PrintOptions options = m_options;
    options.settings = TypedSettings();
    options.settings.turnOver = m_turn->currentIndex() == 1 ? SheetTurn::None : SheetTurn::LongEdge;
    options.calibration = *calibration;
    m_testSheetPrinter(content, options);
}

void CPrintDlg::Connect() {
    connect(m_duplexTest, &QPushButton::clicked, this, [this] { PrintTestSheet(PrintContent::DuplexTestSheet); });
    connect(m_calibration, &CCalibrationBox::sheetRequested, this,
            [this] { PrintTestSheet(PrintContent::CalibrationSheet); });
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 comes from clearing or emptying the list and selects nothing.
        if (row >= 0)
            SelectLayout(row);
    });
    connect(m_mismatch, &QLabel::linkActivated, this, [this](const QString& link) {
        const int index = link.toInt();
        // A link index outside the list is ignored.
        if (index >= 0 && index < m_list->count())
            m_list->setCurrentRow(index);
    });
    connect(m_add, &QPushButton::clicked, this, &CPrintDlg::AddLayout);
    connect(m_edit, &QPushButton::clicked, this, &CPrintDlg::EditLayout);
    connect(m_delete, &QPushButton::clicked, this, &CPrintDlg::DeleteLayout);
    for (QComboBox* counts : {m_rows, m_columns})
        connect(counts, &QComboBox::currentIndexChanged, this, &CPrintDlg::RefreshPreview);
    for (const LengthRow& row : kLengthRows) {
        // editingFinished tidies or clears the box when focus leaves it; textEdited redraws the
        // preview on every keystroke.
        connect(m_lengths[row.length], &QLineEdit::editingFinished, this, [this, l = row.length] { LengthLeft(l); });
        connect(m_lengths[row.length], &QLineEdit::textEdited, this, &CPrintDlg::RefreshPreview);
    }
    connect(m_startRow, &QLineEdit::textEdited, this, [this] { StartCellTyped(m_startRow, m_rows); });
    connect(m_startColumn, &QLineEdit::textEdited, this, [this] { StartCellTyped(m_startColumn, m_columns); });
    connect(m_pages, &QLineEdit::textEdited, this, &CPrintDlg::PagesTyped);
    connect(m_sides[2], &QRadioButton::toggled, this, [this](bool on) {
        // The help on printing both sides appears each time Both is checked.
        if (on) ShowMessage(this, print_texts::kBothSidesHelp);
    });
}

QRadioButton* CPrintDlg::SideButton(PrintSide side) const {
    return m_sides[side == PrintSide::Front ? 0 : side == PrintSide::Back ? 1 : 2];
}

void CPrintDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_openingMessages.isEmpty())
        return;
    // Shown over the dialog once it is on the screen.
    QTimer::singleShot(0, this, [this, messages = std::exchange(m_openingMessages, {})] { ShowMessages(messages); });
}

void CPrintDlg::ShowMessages(const QStringList& messages) {
    for (const QString& message : messages) ShowMessage(this, message);
}

void CPrintDlg::FillList(int select) {
    {
        // Blocking signals keeps SelectLayout from running for each step of the clear and refill;
        // it runs once by hand below.
        const QSignalBlocker quiet(m_list);
        m_list->clear();
        m_list->addItems(m_store.Names());
        // Cleared first, so a select index outside the new list leaves nothing selected.
        m_list->setCurrentRow(-1);
        if (select >= 0 && select < m_list->count())
            m_list->setCurrentRow(select);
    }
    if (m_list->currentRow() >= 0)
        SelectLayout(m_list->currentRow());
}

void CPrintDlg::SelectLayout(int index) {
    // Vertical() is read before Apply changes m_choice, and that value is passed to
    // ShownSheetSize.
    const bool vertical = Vertical();
    // Apply writes the stock's counts and lengths into m_choice, with lengths scaled to the
    // display unit.
    m_store.Apply(index, m_choice, InchFactor(m_unit));
    {
        // Blocked so the count lists do not redraw the preview midway; RefreshPreview runs once at
        // the end.
        const QSignalBlocker quietRows(m_rows), quietColumns(m_columns);
        m_rows->setCurrentIndex(m_choice.rows >= 1 && m_choice.rows <= kMaxCount ? m_choice.rows - 1 : -1);
        m_columns->setCurrentIndex(m_choice.columns >= 1 && m_choice.columns <= kMaxCount ? m_choice.columns - 1 : -1);
    }
    for (const LengthRow& row : kLengthRows)
        m_lengths[row.length]->setText(FormatTwoDecimals(m_choice.*row.shown));
    const QSize appliedSheet(m_choice.sheetWidth, m_choice.sheetHeight);
    m_options.card = QSize(m_choice.cardWidth, m_choice.cardHeight);
    m_sheetText->setText(SizeSummary(tr("Sheet Size: "), appliedSheet, m_unit));
    m_cardText->setText(SizeSummary(tr("Card Size: "), m_options.card, m_unit));
    // The sheet size changes only when the store has a layout at this index.
    if (const std::optional<PrintSheetLayout> layout = m_store.Layout(index))
        m_options.sheet = ShownSheetSize(*layout, vertical, m_unit);
    // TakeStock copies the applied stock into the settings before ShowMismatch reads their cell
    // size.
    TakeStock(m_options.settings, m_choice);
    ShowMismatch();
    RefreshPreview();
}

void CPrintDlg::ShowMismatch() {
    QString text;
    const int selected = m_list->currentRow();
    if (const std::optional<PrintSheetLayout> layout = m_store.Layout(selected))
        if (const std::optional<QString> refusal = LayoutFitRefusal(*layout))
            text = EngineText(*refusal).toHtmlEscaped();
    const PrintSettings& s = m_options.settings;
    // The mismatch compares the design's card with the stock's cell in inches.
    if (const std::optional<QString> warning = CardMismatch(m_options.designCard, {s.cellWidth, s.cellHeight}, m_unit)) {
        QStringList links;
        for (int i : LayoutsThatFit(m_store, m_options.designCard))
            links << QStringLiteral("<a href=\"%1\">%2</a>").arg(i).arg(m_store.Names()[i].toHtmlEscaped());
        const QString offer = links.isEmpty() ? EngineText(sheet_texts::kNoLayoutFits).toHtmlEscaped()
                                              : EngineText(sheet_texts::kLayoutsThatFit).toHtmlEscaped() +
                                                    links.join("; ") + ".";
        // A fit refusal and a card mismatch can both show, separated by a line break.
        text += (text.isEmpty() ? QString() : QStringLiteral("<br>")) + EngineText(*warning).toHtmlEscaped() +
                " " + offer;
    }
    m_mismatch->setText(text);
    // The note is hidden when there is neither a refusal nor a mismatch.
    m_mismatch->setVisible(!text.isEmpty());
}

void CPrintDlg::AddLayout() {
    const std::optional<PrintSheetLayout> layout = m_store.LayoutForAdd(m_list->currentRow());
    // Nothing opens when the store gives no layout to start the new one from.
    if (!layout)
        return;
    CPrintLayoutDlg editor(*layout, m_unit, Vertical(), this);
    if (editor.exec() == QDialog::Accepted)
        FinishChange(m_store.Add(editor.Layout()));
}

void CPrintDlg::EditLayout() {
    const int selected = m_list->currentRow();
    const std::optional<PrintSheetLayout> layout = m_store.LayoutForEdit(selected);
    if (!layout)
        return;
    CPrintLayoutDlg editor(*layout, m_unit, Vertical(), this);
    if (editor.exec() == QDialog::Accepted)
        FinishChange(m_store.Edit(selected, editor.Layout()));
}

void CPrintDlg::DeleteLayout() {
    const int selected = m_list->currentRow();
    // A layout the store refuses to delete gets an explanation; any other is deleted only after a
    // Yes.
    if (const std::optional<QString> refusal = m_store.DeleteRefusal(selected)) {
        ShowMessage(this, *refusal);
        return;
    }
    if (ShowMessage(this, m_store.DeleteQuestion(selected), QMessageBox::Information,
                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        FinishChange(m_store.Delete(selected));
}

void CPrintDlg::FinishChange(const PrintLayoutStore::Change& change) {
    // Messages from the store come first, then the list is refilled and the layout the change
    // names is selected.
    ShowMessages(change.messages);
    FillList(change.select);
}

void CPrintDlg::LengthLeft(Length length) {
    QLineEdit* box = m_lengths[length];
    // The lenient reading is used only to check margins. Gap boxes are reformatted from their text
    // when GapBoxText gives a new one.
    const double typed = ReadTypedNumber(box->text());
    if (length == RowGap || length == ColumnGap) {
        if (const std::optional<QString> shown = GapBoxText(box->text()))
            box->setText(*shown);
    } else if (!MarginAccepted(typed)) {
        // A margin MarginAccepted rejects is cleared rather than corrected.
        box->clear();
    }
    RefreshPreview();
}

void CPrintDlg::StartCellTyped(QLineEdit* box, const QComboBox* counts) {
    const int typed = ReadTypedInteger(box->text());
    // CountOf gives 0 for an empty list. When StartCell returns a value other than the one typed,
    // the box is rewritten with it.
    const int cell = StartCell(typed, CountOf(counts));
    if (cell != typed)
        box->setText(QString::number(cell));
    RefreshPreview();
}

void CPrintDlg::PagesTyped() {
    const int typed = ReadTypedInteger(m_pages->text());
    // When PagesToPrint would change the typed number, the box goes back to 1, not to the
    // corrected value.
    if (PagesToPrint(typed) != typed)
        m_pages->setText(QStringLiteral("1"));
}

// Reads the boxes leniently, for the preview and for test sheets; accept uses the strict parsers
// instead. Lengths are divided by the inch factor back to inches.
PrintSettings CPrintDlg::TypedSettings() const {
    PrintSettings s = m_options.settings;
    s.rows = CountOf(m_rows);
    s.columns = CountOf(m_columns);
    for (const LengthRow& row : kLengthRows)
        s.*row.inches = ReadTypedNumber(m_lengths[row.length]->text()) / InchFactor(m_unit);
    s.startRow = ReadTypedInteger(m_startRow->text());
    s.startColumn = ReadTypedInteger(m_startColumn->text());
    return s;
}

void CPrintDlg::RefreshPreview() {
    const QListWidgetItem* stock = m_list->currentItem();
    // The preview is labelled with the selected stock's name, or nothing when none is selected.
    m_preview->SetLayout(m_options.sheet, m_options.card, TypedSettings(), stock ? stock->text() : QString());
}

void CPrintDlg::accept() {
    // The checks run in order: whole numbers, pages, lengths, calibration, then the layout's fit.
    // The first failure keeps the dialog open, and a failing box gets focus with its text
    // selected.
    PrintSettings s = TypedSettings();
    s.sideToPrint = m_sides[0]->isChecked() ? PrintSide::Front : m_sides[1]->isChecked() ? PrintSide::Back : PrintSide::Both;
    struct WholeBox {
        QLineEdit* box;
        int PrintSettings::*value;
    };
    for (const WholeBox& b : {WholeBox{m_startRow, &PrintSettings::startRow},
                              WholeBox{m_startColumn, &PrintSettings::startColumn},
                              WholeBox{m_pages, &PrintSettings::pages}}) {
        const std::optional<int> value = ParseDialogInteger(b.box->text());
        if (!value) {
            ShowMessage(this, print_texts::kEnterInteger, QMessageBox::Warning);
            b.box->setFocus();
            b.box->selectAll();
            return;
        }
        s.*b.value = *value;
    }
    // Pages typed in the box pass through PagesToPrint before they are kept.
    s.pages = PagesToPrint(s.pages);
    for (const LengthRow& row : kLengthRows) {
        QLineEdit* box = m_lengths[row.length];
        const std::optional<double> value = ParseDialogNumber(box->text());
        if (!value) {
            ShowMessage(this, print_texts::kEnterNumber, QMessageBox::Warning);
            box->setFocus();
            box->selectAll();
            return;
        }
        s.*row.inches = *value / InchFactor(m_unit);
    }
    s.cropMarks = m_cropMarks->isChecked();
    s.cornerMarks = m_cornerMarks->isChecked();
    s.turnOver = m_turn->currentIndex() == 1 ? SheetTurn::None : SheetTurn::LongEdge;
    // In export mode the calibration passed in is kept unchanged.
    if (!m_exportMode) {
        const std::optional<PrinterCalibration> calibration = m_calibration->Read(this);
        if (!calibration)
            return;
        m_options.calibration = *calibration;
    }
    // A selected layout that LayoutFitRefusal rejects blocks OK, though it could still be chosen
    // in the list.
    if (const std::optional<PrintSheetLayout> layout = m_store.Layout(m_list->currentRow())) {
        if (const std::optional<QString> refusal = LayoutFitRefusal(*layout)) {
            ShowMessage(this, *refusal, QMessageBox::Warning);
            return;
        }
    }
    // m_options.settings changes only once every check has passed, so Options() before a
    // successful OK still holds the values passed in.
    m_options.settings = s;
    QDialog::accept();
}

}  // namespace quillon
