/*
 * Builds the options dialog for saving a design as PDF or image, and edits its own copy of the
 * ExportOptions it was given. The file box, Browse and accept turn a typed or chosen name into the
 * request's path, type and image output. The quality, sides and amount controls reach the request
 * only in accept. Change opens the print layout dialog and copies back only its layout fields.
 * accept checks, in order, for a name, for replacing an existing file, whether the cards fit, and
 * how long the export may take, and it stays open on any refusal.
 */
#include "gui/printing/PDFOptionsDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "export/ExportChecks.h"
#include "export/ExportOptionRules.h"
#include "gui/EngineText.h"
#include "gui/FileChooser.h"
#include "gui/MessageBox.h"
#include "gui/TabOrder.h"

namespace quillon {

namespace {
// A link, drawn as underlined text in the palette's link colour (blue unless the desktop's colours
// say otherwise) with a hand cursor: a flat button, so that one Tab reaches it and Enter or Space
// shows its help text as a click does.
QPushButton* HelpLink(const QString& text, const QString& help, QWidget* parent, QWidget* dialog) {
    auto* link = new QPushButton(text, parent);
    link->setFlat(true);
    link->setAutoDefault(false);
    link->setCursor(Qt::PointingHandCursor);
    link->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    QPalette palette = link->palette();
    palette.setColor(QPalette::ButtonText, palette.color(QPalette::Link));
    link->setPalette(palette);
    link->setAccessibleDescription(CPDFOptionsDlg::tr("Shows help in a message"));
    QObject::connect(link, &QPushButton::clicked, dialog,
                     [dialog, help] { ShowMessage(dialog, help, QMessageBox::Information); });
    return link;
}

// Only an explicit Yes counts; No, or closing the message, gives false.
bool Yes(QWidget* parent, const QString& question) {
    return ShowMessage(parent, question, QMessageBox::Warning,
                       QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
}  // namespace

CPDFOptionsDlg::CPDFOptionsDlg(const ExportOptions& options, DisplayUnit unit, PrintLayoutStore layouts,
                               QString& lastPath, QWidget* parent)
    : QDialog(parent), m_options(options), m_unit(unit), m_layouts(std::move(layouts)), m_lastPath(lastPath) {
    setWindowTitle(tr("Options - Save As PDF or Image"));
    auto* box = new QVBoxLayout(this);
    box->addWidget(CreateFilePart());
    box->addWidget(CreateQualityPart());
    box->addWidget(CreateAmountPart());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPDFOptionsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    box->addWidget(buttons);

    // setChecked does not emit clicked, so these defaults never raise BothSidesClicked's PDF-only
    // warning. For a non-PDF type the current side is then checked instead.
    m_both->setChecked(true);
    m_dpi->setCurrentIndex(kDefaultDpiIndex);
    m_amount->setCurrentIndex(0);
    // The sides group is shown only when the design has more than one side.
    m_sides->setVisible(m_options.sideCount > 1);
    if (m_options.request.fileType != "pdf")
        m_current->setChecked(true);
    m_path->setText(m_options.request.outputPath);
    WriteSummary();

    // Reading order: the file, the quality and its help, the sides beside them, the amount and
    // the layout, then the dialog's buttons.
    SetTabOrder({m_path, m_browse, m_fileTypeHelp, m_dpi, m_dpiHelp, m_both, m_current, m_amount, m_change,
                 buttons->button(QDialogButtonBox::Ok), buttons->button(QDialogButtonBox::Cancel)});
    m_path->setFocus();
}

QWidget* CPDFOptionsDlg::CreateFilePart() {
    auto* group = new QGroupBox(tr("File Name (type it, or click on Browse)"), this);
    auto* grid = new QGridLayout(group);
    m_path = new QLineEdit(group);
    m_path->setObjectName(QStringLiteral("path"));
    m_path->setMinimumWidth(320);
    m_path->setAccessibleName(tr("File name"));
    m_browse = new QPushButton(tr("&Browse..."), group);
    m_browse->setObjectName(QStringLiteral("browse"));
    m_browse->setAutoDefault(false);
    connect(m_browse, &QPushButton::clicked, this, &CPDFOptionsDlg::Browse);
    grid->addWidget(m_path, 0, 0);
    grid->addWidget(m_browse, 0, 1);
    m_fileTypeHelp = HelpLink(tr("Click for help on File Type!"), export_texts::kFileTypeHelp, group, this);
    m_fileTypeHelp->setObjectName(QStringLiteral("fileTypeHelp"));
    grid->addWidget(m_fileTypeHelp, 1, 0);
    return group;
}

QWidget* CPDFOptionsDlg::CreateQualityPart() {
    auto* part = new QWidget(this);
    auto* row = new QHBoxLayout(part);
    row->setContentsMargins(0, 0, 0, 0);

    auto* quality = new QGroupBox(tr("Print Quality (DPI)"), part);
    auto* grid = new QGridLayout(quality);
    m_dpi = new QComboBox(quality);
    m_dpi->setObjectName(QStringLiteral("dpi"));
    // Item i reads i * 100, so each index is one less than its factor: index 2 shows 300, and
    // accept sets dpiFactor to 3.
    for (int i = 1; i <= kDpiChoices; ++i)
        m_dpi->addItem(QString::number(i * 100));
    auto* dpiLabel = new QLabel(tr("Print &DPI Quality"), quality);
    dpiLabel->setBuddy(m_dpi);
    grid->addWidget(dpiLabel, 0, 0);
    grid->addWidget(m_dpi, 0, 1);
    grid->addWidget(new QLabel(EngineText(export_texts::kDpiNote), quality), 1, 0, 1, 3);
    m_dpiHelp = HelpLink(tr("Click here for Help on DPI"), export_texts::kDpiHelp, quality, this);
    m_dpiHelp->setObjectName(QStringLiteral("dpiHelp"));
    grid->addWidget(m_dpiHelp, 2, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    row->addWidget(quality, 1);

    m_sides = new QGroupBox(tr("Sides to export"), part);
    auto* sides = new QVBoxLayout(m_sides);
    m_both = new QRadioButton(tr("Export b&oth sides"), m_sides);
    m_current = new QRadioButton(tr("Export c&urrent side"), m_sides);
    // Connected to clicked, not toggled, so only a user's choice of both sides is checked against
    // the file type.
    connect(m_both, &QRadioButton::clicked, this, &CPDFOptionsDlg::BothSidesClicked);
    sides->addWidget(m_both);
    sides->addWidget(m_current);
    sides->addStretch(1);
    row->addWidget(m_sides);
    return part;
}

QWidget* CPDFOptionsDlg::CreateAmountPart() {
    auto* part = new QWidget(this);
    auto* box = new QVBoxLayout(part);
    box->setContentsMargins(0, 0, 0, 0);
    auto* amount = new QGroupBox(tr("How many cards to export as image/pdf?"), part);
    auto* amountBox = new QVBoxLayout(amount);
    m_amount = new QComboBox(amount);
    m_amount->setObjectName(QStringLiteral("amount"));
    // Index 0 is the sheet layout and index 1 is one card; WriteSummary, AmountChosen and accept
    // all test for 1.
    m_amount->addItems({EngineText(export_texts::kSheetAmount), EngineText(export_texts::kOneCardAmount)});
    connect(m_amount, &QComboBox::currentIndexChanged, this, &CPDFOptionsDlg::AmountChosen);
    amountBox->addWidget(m_amount);
    box->addWidget(amount);

    auto* layout = new QGroupBox(tr("Current Card Layout"), part);
    auto* grid = new QGridLayout(layout);
    m_summary = new QLabel(layout);
    m_summary->setWordWrap(true);
    // The summary is at least eight text lines tall, whatever it holds.
    m_summary->setMinimumHeight(m_summary->fontMetrics().lineSpacing() * 8);
    m_summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_change = new QPushButton(tr("C&hange..."), layout);
    m_change->setObjectName(QStringLiteral("change"));
    // The summary is read with the button that changes it.
    m_change->setAccessibleDescription(tr("Changes the card layout"));
    m_change->setAutoDefault(false);
    connect(m_change, &QPushButton::clicked, this, &CPDFOptionsDlg::ChangeLayout);
    grid->addWidget(m_summary, 0, 0, 2, 1);
    grid->addWidget(m_change, 0, 1, Qt::AlignTop);
    grid->setColumnStretch(0, 1);
    box->addWidget(layout);
    return part;
}

void CPDFOptionsDlg::WriteSummary() {
    // One card has no sheet layout, so a fixed text replaces the layout summary.
    if (m_amount->currentIndex() == 1)
        m_summary->setText(EngineText(export_texts::kOneCardSummary));
    else
        m_summary->setText(LayoutSummary(m_options.layout.settings, m_unit));
}

void CPDFOptionsDlg::AmountChosen(int index) {
    // The layout cannot be changed while one card is chosen, since no sheet is laid out.
    m_change->setEnabled(index != 1);
    WriteSummary();
}

void CPDFOptionsDlg::BothSidesClicked() {
    // Only PDF exports both sides. For any other type the user is warned and the choice goes back
    // to the current side.
    if (m_options.request.fileType == "pdf")
        return;
    ShowMessage(this, export_texts::kPdfOnly, QMessageBox::Warning);
    m_current->setChecked(true);
}

void CPDFOptionsDlg::Browse() {
    CFileChooser chooser(this, tr("Save As"), m_lastPath, ExportChooserTypes());
    // The chooser opens on the filter of the current file type, PDF or PNG.
    chooser.SelectType(m_options.request.fileType == "pdf" ? kPdfFilterIndex : kPngFilterIndex);
    // A cancelled chooser, or one with no selection, leaves the path and type as they were.
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    // The chosen path becomes where later choosers open, and where accept places a bare typed
    // name.
    m_lastPath = chooser.Chosen().path;
    TakeChosenFile(m_lastPath, chooser.TypeIndex());
}

void CPDFOptionsDlg::TakeChosenFile(const QString& chosen, int filterIndex) {
    // ReadChosenExportFile decides the path, type and image output from the name and the filter
    // together. A non-PDF result forces the current side, as BothSidesClicked does.
    const ChosenExportFile file = ReadChosenExportFile(chosen, filterIndex);
    ExportRequest& request = m_options.request;
    request.outputPath = file.path;
    request.fileType = file.fileType;
    request.imageOutput = file.imageOutput;
    if (request.fileType != "pdf")
        m_current->setChecked(true);
    m_path->setText(request.outputPath);
}

void CPDFOptionsDlg::ChangeLayout() {
    // The layout dialog starts from the export's layout; on Cancel nothing changes.
    CPrintDlg dialog(m_layouts, m_options.layout, m_unit, true, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Marks, pages and side belong to printing and stay as they were.
    const PrintSettings& chosen = dialog.Options().settings;
    PrintSettings& s = m_options.layout.settings;
    s.rows = chosen.rows;
    s.columns = chosen.columns;
    s.startRow = chosen.startRow;
    s.startColumn = chosen.startColumn;
    s.rowGap = chosen.rowGap;
    s.columnGap = chosen.columnGap;
    s.topMargin = chosen.topMargin;
    s.leftMargin = chosen.leftMargin;
    s.turnOver = chosen.turnOver;  // a PDF of both sides turns its back sheet over too
    s.sheetWidth = chosen.sheetWidth;  // the stock, exactly
    s.sheetHeight = chosen.sheetHeight;
    s.cellWidth = chosen.cellWidth;
    s.cellHeight = chosen.cellHeight;
    // The sheet and card sizes are taken whole, and FitQuestion in accept compares them with the
    // rows and columns.
    m_options.layout.sheet = dialog.Options().sheet;
    m_options.layout.card = dialog.Options().card;
    WriteSummary();
}

void CPDFOptionsDlg::accept() {
    ExportRequest& request = m_options.request;
    const QString path = m_path->text().trimmed();
    // An empty or all-blank name is refused with a message, and the dialog stays open.
    if (path.isEmpty()) {
        ShowMessage(this, export_texts::kEnterFileName, QMessageBox::Warning);
        return;
    }
    // A typed name is completed as the chooser completes one: a known extension decides the
    // type, any other name gets the current type's; a bare name goes where the chooser opens.
    if (path != request.outputPath) {
        // Relative names are resolved against the start folder of the last path, while absolute
        // names are kept as typed. Native separators are converted first.
        const QString full = QDir(SaveStartFolder(m_lastPath)).absoluteFilePath(QDir::fromNativeSeparators(path));
        const int filterIndex = ExportFilterIndexOf(request.fileType);
        const QString completed = ReadChosenExportFile(full, filterIndex).path;
        // The replace question is asked about the completed name, the one that will be written; No
        // keeps the dialog open with nothing taken.
        if (QFileInfo::exists(completed) && !Yes(this, ReplaceFileQuestion(completed)))
            return;
        // TakeChosenFile receives the uncompleted path and completes it again with the same
        // filter, so the request gets the same name that was asked about.
        TakeChosenFile(full, filterIndex);
        m_lastPath = request.outputPath;
    }
    // The controls are copied into the request only here, before the questions below, which read
    // it.
    request.bothSides = m_both->isChecked();
    request.oneCard = m_amount->currentIndex() == 1;
    request.dpiFactor = m_dpi->currentIndex() + 1;

    const PrintOptions& layout = m_options.layout;
    const std::optional<QString> fit =
        FitQuestion(request, layout.settings.rows, layout.settings.columns, layout.card.width(),
                    layout.card.height(), layout.sheet.width(), layout.sheet.height());
    // Each question is asked only when its check returns one. No to either keeps the dialog open,
    // and Yes goes on.
    if (fit && !Yes(this, *fit))
        return;
    const std::optional<QString> time = TimeQuestion(request, m_options.sideCount);
    if (time && !Yes(this, *time))
        return;
    QDialog::accept();
}

}  // namespace quillon
