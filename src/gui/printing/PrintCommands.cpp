/*
 * Runs the print, print preview and export commands of a design window. Run sends a command id to
 * Print, Preview, Export or ExportForPrintShop. Settings keeps one PrintSettings per window in
 * m_settings; an entry is made on first use and erased when the window is destroyed. Print and
 * Preview first show the print options dialog, which on OK writes back the window's settings, the
 * document's paper size, the sheet turn and the printer's calibration. Both then build a PrintJob
 * on the one shared QPrinter. Export goes through the export options dialog, copies the chosen
 * layout and card size into the document, and runs CardExport with progress shown on the status
 * bar.
 */
#include "gui/printing/PrintCommands.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "app/DisplayUnit.h"
#include "app/FileChoice.h"
#include "document/QuillonDoc.h"
#include "export/CardExport.h"
#include "export/CardRenderer.h"
#include "export/printshop/PrintShopExport.h"
#include "gui/ChildFrame.h"
#include "gui/CommandIds.h"
#include "gui/EngineText.h"
#include "gui/MainFrame.h"
#include "gui/MessageBox.h"
#include "gui/printing/ChosenProfile.h"
#include "gui/printing/PDFOptionsDlg.h"
#include "gui/printing/PrintDlg.h"
#include "gui/printing/PrintShopDlg.h"
#include "gui/printing/PrintWays.h"
#include "gui/printing/ReadableColour.h"
#include "gui/printing/StatusBarProgress.h"
#include "printing/PrintJob.h"
#include "printing/PrintPreferences.h"
#include "printing/SheetGeometry.h"
#include "printing/TestSheets.h"

namespace quillon {

using namespace cmd;

CPrintCommands::CPrintCommands(CMainFrame& mainFrame, CSettingsStore& store, QPrinter& printer, QString& lastPath,
                               QObject* parent)
    : QObject(parent), m_main(mainFrame), m_store(store), m_printer(printer), m_lastPath(lastPath) {}

// Static, so a caller can test an id before routing the command; the five ids here are exactly the
// ones Run switches on.
bool CPrintCommands::Handles(int id) {
    return id == kFilePrint || id == kFilePrintPreview || id == kSaveAsImage || id == kExportPdf ||
           id == kExportPrintShop;
}

void CPrintCommands::Run(int id, CChildFrame& frame) {
    switch (id) {
    case kFilePrint: Print(frame); break;
    case kFilePrintPreview: Preview(frame); break;
    // Save As Image and Export As PDF both start the export flow with no output path and differ
    // only in file type; Print's export choice also starts it with "pdf".
    case kSaveAsImage: Export(frame, QString(), QStringLiteral("jpg")); break;
    case kExportPdf: Export(frame, QString(), QStringLiteral("pdf")); break;
    case kExportPrintShop: ExportForPrintShop(frame); break;
    default: break;
    }
}

PrintSettings& CPrintCommands::Settings(CChildFrame& frame) {
    // The entry is keyed by the frame's address, so a frame always gets back its own settings
    // while it lives.
    const auto found = m_settings.find(&frame);
    if (found != m_settings.end())
        return found->second;
    // Connected only when the entry is first made, so each window is connected once. Erasing on
    // destruction stops a later window at the same address from inheriting the old settings.
    connect(&frame, &QObject::destroyed, this, [this, key = &frame] { m_settings.erase(key); });
    // operator[] default-constructs the PrintSettings of a window seen for the first time.
    return m_settings[&frame];
}

// Without a store from SetLayoutStore, a default-constructed PrintLayoutStore is used.
PrintLayoutStore CPrintCommands::Layouts() const { return m_layouts ? *m_layouts : PrintLayoutStore(); }

QString CPrintCommands::PrinterName() const {
    // PDF output has no printer name to key the calibration by, so an empty name is used.
    return m_printer.outputFormat() == QPrinter::PdfFormat ? QString() : m_printer.printerName();
}

void CPrintCommands::ShowPrintOptions(CChildFrame& frame) {
    CQuillonDoc& doc = frame.Document();
    PrintSettings& settings = Settings(frame);
    // The sheet turn is read from the settings store every time, so a turn stored from any window
    // is the one shown.
    settings.turnOver = ReadSheetTurn(m_store);
    const PrintOptions options{settings,
                               QSize(doc.CardWidth(), doc.CardHeight()),
                               CardInches(doc),
                               QSize(doc.PaperWidth(), doc.PaperHeight()),
                               PrinterName(),
                               ReadCalibration(m_store, PrinterName())};
    // false is the dialog's export mode, so the calibration box is shown.
    CPrintDlg dialog(Layouts(), options, CurrentDisplayUnit(), false, &m_main);
    // Test sheets print from inside the dialog with the values typed so far, before OK. The lambda
    // holds the dialog by reference; the dialog lives until exec returns.
    dialog.SetTestSheetPrinter([this, &frame, &dialog](PrintContent content, const PrintOptions& typed) {
        PrintTestSheet(frame, content, typed, &dialog);
    });
    if (dialog.exec() != QDialog::Accepted)
        return;  // the previous settings stay
    settings = dialog.Options().settings;
    doc.SetPaperSize(dialog.Options().sheet.width(), dialog.Options().sheet.height());
    WriteSheetTurn(m_store, settings.turnOver);
    // The calibration is stored under the printer named when the dialog opened, not any printer
    // picked later.
    WriteCalibration(m_store, options.printer, dialog.Options().calibration);
}

void CPrintCommands::PrintTestSheet(CChildFrame& frame, PrintContent content, const PrintOptions& options,
                                    QWidget* parent) {
    const PrintSettings& s = options.settings;
    // A settings sheet size in inches is used when both sides are positive. Otherwise the options'
    // sheet, kept in hundredths of an inch, is divided by 100: a sheet of 850 × 1100 becomes 8.5 ×
    // 11 inches.
    SetSheetPaper(m_printer, s.sheetWidth > 0 && s.sheetHeight > 0 ? QSizeF(s.sheetWidth, s.sheetHeight)
                                                                   : QSizeF(options.sheet) / 100.0);
    m_printer.setPrintRange(QPrinter::AllPages);
    PrintJob job(frame.Document(), options.settings, content);
    job.SetCalibration(options.calibration);
    QPrintDialog dialog(&m_printer, parent);
    // The print dialog's page range is bounded by the pages this job produces.
    dialog.setMinMax(1, job.PageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // PrintOn gives back an error message, or nothing on success.
    const std::optional<QString> error = job.PrintOn(m_printer);
    QApplication::restoreOverrideCursor();
    if (error) {
        ShowMessage(parent, *error, QMessageBox::Critical);
        return;
    }
    // The paper actually chosen in the print dialog, in hundredths of an inch like the sheet
    // sizes, feeds the calibration instructions.
    const QSizeF paper = m_printer.pageLayout().fullRect(QPageLayout::Inch).size() * 100;
    ShowMessage(
        parent,
        content == PrintContent::CalibrationSheet
            ? test_sheet_texts::CalibrationHowTo(paper, EngineText(test_sheet_texts::kCalibrationHowTo))
            : EngineText(test_sheet_texts::kDuplexHowTo),
        QMessageBox::Information);
}

void CPrintCommands::Print(CChildFrame& frame) {
    CPrintWays ways(&m_main);
    // The value exec returns is the way chosen; anything other than the two ways handled here ends
    // the command.
    const int way = ways.exec();
    if (way == CPrintWays::kExportFile) {
        Export(frame, QString(), QStringLiteral("pdf"));
        return;
    }
    if (way != CPrintWays::kPrintHere)
        return;
    ShowPrintOptions(frame);
    // The job prints whether the options were confirmed or not, on paper of the layout's sheet.
    const CQuillonDoc& doc = frame.Document();
    SetSheetPaper(m_printer, SheetInches(Settings(frame), doc));
    // The job is built from the window's settings as they stand after the options dialog, whether
    // they changed or not.
    PrintJob job(doc, Settings(frame));
    m_printer.setPrintRange(QPrinter::AllPages);
    QPrintDialog dialog(&m_printer, &m_main);
    dialog.setMinMax(1, job.PageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The calibration of the printer chosen in the print dialog.
    job.SetCalibration(ReadCalibration(m_store, PrinterName()));
    // The wait cursor covers only the printing. It is restored before any error box appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<QString> error = job.PrintOn(m_printer);
    QApplication::restoreOverrideCursor();
    if (error) ShowMessage(&m_main, *error, QMessageBox::Critical);
}

void CPrintCommands::Preview(CChildFrame& frame) {
    // Preview also shows the options first; Cancel there keeps the previous settings and the
    // preview still opens.
    ShowPrintOptions(frame);
    const CQuillonDoc& doc = frame.Document();
    SetSheetPaper(m_printer, SheetInches(Settings(frame), doc));
    PrintJob job(doc, Settings(frame));
    job.SetCalibration(ReadCalibration(m_store, PrinterName()));
    m_printer.setPrintRange(QPrinter::AllPages);
    QPrintPreviewDialog preview(&m_printer, &m_main);
    // The preview opens at nine tenths of the main window's size.
    preview.resize(m_main.size() * 9 / 10);
    // A design whose card is not the stock's is told under the sheets, as the print options do.
    const PrintSettings& s = Settings(frame);
    PrintLayoutStore layouts = Layouts();
    layouts.Load();  // the layouts that fit are named; a file that cannot be read names none
    if (const std::optional<QString> warning =
            CardMismatchWarning(CardInches(doc), {s.cellWidth, s.cellHeight}, layouts, CurrentDisplayUnit())) {
        auto* note = new QLabel(EngineText(*warning), &preview);
        note->setObjectName(QStringLiteral("cardMismatch"));
        note->setWordWrap(true);
        note->setStyleSheet(
            QStringLiteral("color: %1; padding: 6px;")
                .arg(ReadableColour(QColor(0xc0, 0, 0), note->palette(), QPalette::WindowText).name()));
        preview.layout()->addWidget(note);
    }
    // The job and the preview are held by reference. Both live in this function until exec
    // returns, so every repaint of the preview prints the job again.
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&job, &preview](QPrinter* printer) {
        if (const std::optional<QString> error = job.PrintOn(*printer))
            ShowMessage(&preview, *error, QMessageBox::Critical);
    });
    preview.exec();
}

void CPrintCommands::Export(CChildFrame& frame, const QString& path, const QString& fileType) {
    CQuillonDoc& doc = frame.Document();
    PrintSettings& settings = Settings(frame);
    // The sheet turn comes from the settings store, as in the print options.
    settings.turnOver = ReadSheetTurn(m_store);
    ExportOptions options;
    options.request.outputPath = path;
    options.request.fileType = fileType;
    // The layout gets no printer name or calibration; those members keep their defaults.
    options.layout = {settings, QSize(doc.CardWidth(), doc.CardHeight()), CardInches(doc),
                      QSize(doc.PaperWidth(), doc.PaperHeight())};
    options.sideCount = doc.SideCount();
    CPDFOptionsDlg dialog(options, CurrentDisplayUnit(), Layouts(), m_lastPath, &m_main);
    if (dialog.exec() != QDialog::Accepted)
        return;

    // The layout chosen for the export becomes the design window's, and its sizes the design's.
    const ExportOptions& chosen = dialog.Options();
    settings = chosen.layout.settings;
    WriteSheetTurn(m_store, settings.turnOver);
    const QSize card = chosen.layout.card;
    // The document's card and paper sizes are in hundredths of an inch.
    if (card != QSize(doc.CardWidth(), doc.CardHeight())) {
        // The stock's card, exactly, where the chosen layout gave it.
        const QSizeF stock(settings.cellWidth, settings.cellHeight);
        // The stock's cell size in inches, times 100 and truncated, is compared with the chosen
        // card. A 2.5 × 3.5 inch cell gives 250 × 350; if the card equals that, the exact inch
        // size is stored and no precision is lost.
        if (QSize(int(stock.width() * 100), int(stock.height() * 100)) == card)
            SetExactCardSize(doc, stock);
        else
            doc.SetCardSize(card.width(), card.height());
        // The design is marked modified only when its card size changed. The paper size below is
        // set either way.
        doc.SetModified();
    }
    doc.SetPaperSize(chosen.layout.sheet.width(), chosen.layout.sheet.height());
    doc.UpdateAllViews();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    CStatusBarProgress progress(m_main.Progress());
    // RenderSide draws each card side for CardExport, and progress reports to the status bar. Run
    // writes the file the request names.
    const ExportResult result = CardExport(doc, settings, RenderSide, progress).Run(chosen.request);
    QApplication::restoreOverrideCursor();
    // Pane 0 of the status bar is set back to Ready after the progress display.
    m_main.SetPaneText(0, tr("Ready"));
    // Success and failure share one message box; only its icon differs.
    ShowMessage(&m_main, result.message,
                result.error ? QMessageBox::Critical : QMessageBox::NoIcon);
}

void CPrintCommands::ExportForPrintShop(CChildFrame& frame) {
    CQuillonDoc& doc = frame.Document();
    const QFileInfo design(doc.PathName());
    PrintShopRequest request;
    // Beside the design, unless the design is one the program ships (a sample, a template).
    if (!doc.PathName().isEmpty()) {
        const QString beside = design.absolutePath();
        // When SaveStartFolder gives back the design's folder unchanged, the file goes beside the
        // design. Otherwise it starts in the folder for the last used path. A design named card in
        // folder F gives F/card-print.pdf.
        const QString folder = SaveStartFolder(beside) == beside ? beside : SaveStartFolder(m_lastPath);
        request.outputPath = QDir(folder).filePath(design.completeBaseName() + "-print.pdf");
    }
    // ChosenProfilePath is assignable, and the dialog starts from the profile last chosen.
    request.profilePath = ChosenProfilePath();
    CPrintShopDlg dialog(doc, request, CurrentDisplayUnit(), m_lastPath, &m_main);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // An unsaved design takes its title from the output file name chosen in the dialog.
    const QString title = doc.PathName().isEmpty() ? QFileInfo(dialog.Request().outputPath).completeBaseName()
                                                   : design.completeBaseName();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PrintShopResult result = ExportPrintShopPdf(doc, dialog.Request(), title, CurrentDisplayUnit());
    QApplication::restoreOverrideCursor();
    if (result.ok)
        m_lastPath = dialog.Request().outputPath;
    // The profile chosen is kept even when the export fails.
    ChosenProfilePath() = dialog.Request().profilePath;
    ShowMessage(&m_main, result.message, result.ok ? QMessageBox::NoIcon : QMessageBox::Critical);
}

}  // namespace quillon
