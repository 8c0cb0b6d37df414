/*
 * Drives a merge print from one dialog. A people file is copied and read into a table, with a card
 * preview for the selected person. The mode and output choices then build a MergeRequest. RunMerge
 * runs on the dialog's thread, with a progress callback that pumps events so that Cancel can set
 * m_cancelled. m_running controls path reloading, the Merge button and what reject does.
 * UpdateButtons keeps the controls in step with the print-shop choice and the running state.
 */
#include "gui/merge/MergePrintDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/DisplayUnit.h"
#include "document/QuillonDoc.h"
#include "export/ExportFileTypes.h"
#include "export/printshop/Preflight.h"
#include "gui/EngineText.h"
#include "gui/MessageBox.h"
#include "merge/MergeJob.h"
#include "merge/MergedCard.h"

namespace quillon {

namespace {
// The preview label has a fixed size; ShowPreview scales the card to fit it, less four pixels on
// each side.
constexpr QSize kPreviewBox(360, 240);

// A column heading from the profile dialog's label: "*Work Phone: " -> "Work Phone".
QString Heading(const ProfileFieldInfo& info) {
    // Traced on "*Work Phone: ": trimming gives "*Work Phone:", removing the star gives "Work
    // Phone:", chopping the colon and trimming again gives "Work Phone".
    QString label = QString::fromLatin1(info.label).trimmed();
    label.remove(QChar('*'));
    if (label.endsWith(':'))
        label.chop(1);
    return label.trimmed();
}
}  // namespace

CMergePrintDlg::CMergePrintDlg(const CQuillonDoc& design, const PrintSettings& settings, QWidget* parent)
    : QDialog(parent), m_design(design), m_settings(settings) {
    setWindowTitle(tr("Merge Print"));

    m_peoplePath = new QLineEdit(this);
    m_peoplePath->setPlaceholderText(tr("A CSV file with a Name column, or a vCard file"));
    auto* browsePeople = new QPushButton(tr("&Browse..."), this);
    // There is one column per profile field, in ProfileFields order, the same index LoadPeople
    // uses to fill each row.
    m_table = new QTableWidget(0, static_cast<int>(kProfileFieldCount), this);
    QStringList headings;
    for (const ProfileFieldInfo& info : ProfileFields())
        headings.append(Heading(info));
    m_table->setHorizontalHeaderLabels(headings);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setMinimumWidth(420);
    m_table->setAccessibleName(tr("People"));
    m_preview = new QLabel(this);
    m_preview->setFixedSize(kPreviewBox);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_preview->setAccessibleName(tr("Card of the selected person"));

    m_oneCardEach = new QRadioButton(tr("&One card per person (a person in every cell)"), this);
    m_sheetEach = new QRadioButton(tr("A full &sheet per person"), this);
    m_fileEach = new QRadioButton(tr("A &file per person (name it with a column: cards/{Name}.pdf)"), this);
    // One card per person is the starting mode; UpdateButtons falls back to it when print-shop
    // rules out a sheet each.
    m_oneCardEach->setChecked(true);
    m_printShop = new QCheckBox(tr("&Print-shop PDF: one card side a page"), this);
    m_bleed = new QDoubleSpinBox(this);
    m_bleed->setRange(0, PrintShopRequest::kMaxBleedMm);
    m_bleed->setDecimals(1);
    m_bleed->setValue(PrintShopRequest::kDefaultBleedMm);
    m_bleed->setSuffix(tr(" mm"));
    m_cropMarks = new QCheckBox(tr("&Crop marks"), this);
    m_output = new QLineEdit(this);
    m_output->setPlaceholderText(tr("cards.pdf, or cards.png for one picture per page"));
    auto* browseOutput = new QPushButton(tr("B&rowse..."), this);
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    m_progress = new QProgressBar(this);
    // A 0..1 range at value 0 shows an empty bar until the merge reports its total.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_merge = new QPushButton(tr("&Merge"), this);
    m_merge->setDefault(true);
    m_close = new QPushButton(tr("Close"), this);

    auto* source = new QHBoxLayout;
    auto* peopleLabel = new QLabel(tr("Peop&le:"), this);
    peopleLabel->setBuddy(m_peoplePath);
    source->addWidget(peopleLabel);
    source->addWidget(m_peoplePath, 1);
    source->addWidget(browsePeople);

    auto* previewColumn = new QVBoxLayout;
    previewColumn->addWidget(new QLabel(tr("Card of the selected person:"), this));
    previewColumn->addWidget(m_preview);
    auto* mode = new QGroupBox(tr("Cards"), this);
    auto* modeLayout = new QVBoxLayout(mode);
    modeLayout->addWidget(m_oneCardEach);
    modeLayout->addWidget(m_sheetEach);
    modeLayout->addWidget(m_fileEach);
    modeLayout->addWidget(m_printShop);
    auto* printShop = new QHBoxLayout;
    auto* bleedLabel = new QLabel(tr("Bl&eed:"), this);
    bleedLabel->setBuddy(m_bleed);
    printShop->addWidget(bleedLabel);
    printShop->addWidget(m_bleed);
    printShop->addWidget(m_cropMarks);
    modeLayout->addLayout(printShop);
    previewColumn->addWidget(mode);
    previewColumn->addStretch(1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(m_table, 1);
    middle->addLayout(previewColumn);

    auto* output = new QHBoxLayout;
    auto* outputLabel = new QLabel(tr("S&ave to:"), this);
    outputLabel->setBuddy(m_output);
    output->addWidget(outputLabel);
    output->addWidget(m_output, 1);
    output->addWidget(browseOutput);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_progress, 1);
    buttons->addWidget(m_merge);
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(source);
    layout->addLayout(middle, 1);
    layout->addWidget(m_status);
    layout->addLayout(output);
    layout->addLayout(buttons);

    connect(browsePeople, &QPushButton::clicked, this, &CMergePrintDlg::BrowsePeople);
    // A typed path is read when the typing ends; the focus leaving for a message about the
    // same path is no new path, and reading it again would repeat the message.
    connect(m_peoplePath, &QLineEdit::textEdited, this, [this] { m_peoplePathTyped = true; });
    // This runs on Enter and on focus loss; the flag counts only a path edited since the last
    // read, and nothing reloads while a merge runs.
    connect(m_peoplePath, &QLineEdit::editingFinished, this, [this] {
        if (m_running || !m_peoplePathTyped)
            return;
        m_peoplePathTyped = false;
        LoadPeople(m_peoplePath->text());
    });
    connect(browseOutput, &QPushButton::clicked, this, &CMergePrintDlg::BrowseOutput);
    // The Merge button's enabled state follows the output text as it is typed.
    connect(m_output, &QLineEdit::textChanged, this, &CMergePrintDlg::UpdateButtons);
    connect(m_printShop, &QCheckBox::toggled, this, &CMergePrintDlg::UpdateButtons);
    // Only the new row is used, so moving between cells of one row rebuilds the same preview.
    connect(m_table, &QTableWidget::currentCellChanged, this, [this](int row) { ShowPreview(row); });
    connect(m_merge, &QPushButton::clicked, this, &CMergePrintDlg::Merge);
    connect(m_close, &QPushButton::clicked, this, &CMergePrintDlg::reject);
    UpdateButtons();
    m_peoplePath->setFocus();
}

void CMergePrintDlg::BrowsePeople() {
    const QString path = QFileDialog::getOpenFileName(
        this, tr("People to Merge"), QFileInfo(m_peoplePath->text()).path(),
        tr("Team files (*.csv *.vcf);;CSV files (*.csv);;vCard files (*.vcf);;All files (*)"));
    if (path.isEmpty())
        return;
    m_peoplePath->setText(path);
    // LoadPeople returns early for the path already loaded, so browsing to the same file keeps the
    // table as it is.
    LoadPeople(path);
}

void CMergePrintDlg::BrowseOutput() {
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save Merged Cards"), m_output->text(),
        tr("PDF file (*.pdf);;PNG pictures (*.png);;JPEG pictures (*.jpg);;TIFF pictures (*.tif)"));
    if (!path.isEmpty())
        m_output->setText(path);
}

void CMergePrintDlg::LoadPeople(const QString& path) {
    // The guard compares with m_loadedPath, which is cleared on failure, so retrying a failing
    // path reads it again and shows its message again.
    if (path == m_loadedPath)
        return;
    m_peoplePath->setText(path);
    m_loadedPath = path;
    m_people.clear();
    m_table->setRowCount(0);
    m_preview->clear();
    m_status->clear();
    // The list is read through a PeopleFileCopy made from the path; that copy's Path() is also
    // what Request later hands to the merge.
    m_peopleFile = std::make_unique<PeopleFileCopy>(path);
    // A copy error becomes a list holding only that error, so both kinds of failure take the one
    // branch below.
    PeopleList list = m_peopleFile->Error() ? PeopleList{{}, 0, {}, m_peopleFile->Error()}
                                            : ReadPeopleList(m_peopleFile->Path(), PeopleFormatForPath(path), kMaxRowsShown);
    if (list.error) {
        // On failure the table stays empty and the path is forgotten, which keeps Merge disabled.
        m_peopleFile.reset();
        m_loadedPath.clear();
        UpdateButtons();
        ShowMessage(this, *list.error, QMessageBox::Warning);
        return;
    }
    m_people = std::move(list.people);
    m_table->setRowCount(static_cast<int>(m_people.size()));
    for (int row = 0; row < static_cast<int>(m_people.size()); ++row)
        for (int column = 0; column < static_cast<int>(kProfileFieldCount); ++column)
            m_table->setItem(row, column,
                             new QTableWidgetItem(m_people[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]));
    // Columns the file leaves empty for everyone are hidden.
    for (int column = 0; column < static_cast<int>(kProfileFieldCount); ++column) {
        bool empty = true;
        for (const ProfileValues& person : m_people)
            empty = empty && person[static_cast<std::size_t>(column)].trimmed().isEmpty();
        m_table->setColumnHidden(column, empty);
    }
    // %n picks the plural form from the count; one person has its own text.
    QStringList status{list.count == 1 ? tr("1 person.") : tr("%n people.", nullptr, list.count)};
    if (list.count > kMaxRowsShown) status.append(tr("The first %1 are shown.").arg(kMaxRowsShown));
    for (const QString& warning : list.warnings) status.append(EngineText(warning));
    m_status->setText(status.join(' '));
    // The explicit ShowPreview covers the case where the current cell does not change and
    // currentCellChanged stays silent; with no people it clears the preview.
    m_table->setCurrentCell(0, static_cast<int>(ProfileField::Name));
    ShowPreview(0);
    UpdateButtons();
}

void CMergePrintDlg::ShowPreview(int row) {
    // Row -1 comes when the table loses its current cell.
    if (row < 0 || row >= static_cast<int>(m_people.size())) {
        m_preview->clear();
        return;
    }
    // Example: a 1000x600 card gives min(352/1000, 232/600) = 0.352, a preview of about 352x211
    // pixels.
    const double scale = std::min(double(kPreviewBox.width() - 8) / m_design.CardWidth(),
                                  double(kPreviewBox.height() - 8) / m_design.CardHeight());
    const MergedCard card(m_design, m_people[static_cast<std::size_t>(row)]);
    // Only the side currently shown in the design is rendered.
    m_preview->setPixmap(QPixmap::fromImage(RenderMergedCard(m_design, card, m_design.CurrentSide(), scale)));
}

void CMergePrintDlg::UpdateButtons() {
    // Merge needs no merge running, at least one person loaded and an output path that is not
    // blank.
    m_merge->setEnabled(!m_running && !m_people.empty() && !m_output->text().trimmed().isEmpty());
    // Print-shop pages hold one card each: one file of every person's card, or a file each.
    m_sheetEach->setEnabled(!m_printShop->isChecked());
    // Turning print-shop on while a sheet each is chosen moves the choice to one card each, so a
    // disabled button is not left checked.
    if (m_printShop->isChecked() && m_sheetEach->isChecked())
        m_oneCardEach->setChecked(true);
    m_bleed->setEnabled(m_printShop->isChecked());
    m_cropMarks->setEnabled(m_printShop->isChecked());
    // While merging, the Close button cancels through reject.
    m_close->setText(m_running ? tr("Cancel") : tr("Close"));
}

void CMergePrintDlg::Merge() {
    const QString output = m_output->text().trimmed();
    const ExportFileType* type = ExportFileTypeOfPath(output);
    // An unknown extension, or a picture type with print-shop on, is refused before anything runs.
    if (!type || (m_printShop->isChecked() && type->IsImage())) {
        ShowMessage(
            this,
            m_printShop->isChecked()
                ? tr("Save print-shop pages as a PDF file (.pdf).")
                : tr("Save the cards as a PDF file (.pdf) or as pictures (.png, .jpg, .bmp, .gif or .tif)."),
            QMessageBox::Warning);
        return;
    }
    const MergeRequest request = Request(output);

    m_running = true;
    // The flag is reset for each run, so a cancel from an earlier run does not stop this one.
    m_cancelled = false;
    m_status->setText(tr("Merging..."));
    UpdateButtons();
    const MergeResult result = RunMerge(m_design, request, [this](int done, int total) {
        m_progress->setRange(0, total);
        m_progress->setValue(done);
        // The callback runs inside RunMerge on this thread; processing events lets Cancel clicks
        // and repaints through, and returning false asks the merge to stop.
        QApplication::processEvents();
        return !m_cancelled;
    });
    m_running = false;
    UpdateButtons();
    // A cancelled run resets the bar and reports that nothing was saved.
    if (result.cancelled) {
        m_progress->setValue(0);
        m_status->setText(tr("Canceled: nothing was saved."));
        return;
    }
    if (!result.ok) {
        m_status->clear();
        ShowMessage(this, result.message, QMessageBox::Warning);
        return;
    }
    // For a file each, the status gives the file count with the first and last file names.
    if (request.fileEach) {
        m_status->setText(tr("%n people saved in %1 files, %2 ... %3", nullptr, result.people)
                              .arg(result.files.size())
                              .arg(result.files.front(), result.files.back()));
        ShowPreflight(result);
        return;
    }
    // A single file is shown by name, several as "first ... last".
    const QString files = result.files.size() == 1
                              ? result.files.front()
                              : result.files.front() + QStringLiteral(" ... ") + result.files.back();
    m_status->setText(
        tr("%n people on %1 pages saved as %2", nullptr, result.people).arg(result.pages).arg(files));
    ShowPreflight(result);
}

void CMergePrintDlg::ShowPreflight(const MergeResult& result) {
    // Preflight findings and any colour-conversion note are added under the summary, one a line.
    QStringList lines = PreflightLines(result.preflight);
    if (!result.colourConversion.isEmpty())
        lines.append(result.colourConversion);
    if (!lines.isEmpty())
        m_status->setText(m_status->text() + "\n" + lines.join("\n"));
}

MergeRequest CMergePrintDlg::Request(const QString& output) const {
    MergeRequest request;
    // The merge reads the kept copy of the people file when there is one; the format comes from
    // the extension of the typed path.
    request.peoplePath = m_peopleFile ? m_peopleFile->Path() : m_peoplePath->text();
    request.format = PeopleFormatForPath(m_peoplePath->text());
    // The file-each radio means OneCardEach mode with fileEach set, since only the sheet-each
    // radio selects SheetEach.
    request.mode = m_sheetEach->isChecked() ? MergeMode::SheetEach : MergeMode::OneCardEach;
    request.fileEach = m_fileEach->isChecked();
    request.settings = m_settings;
    request.outputPath = output;
    if (m_printShop->isChecked()) {
        PrintShopRequest printShop;
        printShop.outputPath = output;
        printShop.bleedMm = m_bleed->value();
        printShop.cropMarks = m_cropMarks->isChecked();
        // The side code is 0 for both sides, 2 for the back and 1 for the front.
        printShop.side = m_settings.sideToPrint == PrintSide::Both ? 0 : m_settings.sideToPrint == PrintSide::Back ? 2 : 1;
        request.printShop = printShop;
        // The display unit is passed only with a print-shop request.
        request.unit = CurrentDisplayUnit();
    }
    return request;
}

void CMergePrintDlg::reject() {
    // While merging, Close, Escape and the window's close button only set m_cancelled; the
    // progress callback reads it, and the dialog stays open until RunMerge returns.
    if (m_running) {
        m_cancelled = true;
        return;
    }
    QDialog::reject();
}

}  // namespace quillon
