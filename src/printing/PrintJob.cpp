/*
 * Prints a document to a printer, to the PDF file a printer is set to, or to a PDF file of its
 * own. Each route builds a SheetDevice from dots per hundredth of an inch, the page offset, the
 * paper in hundredths and the calibration, then runs PrintPages, which draws the pages one by one
 * through DrawPage according to the content. PDF files are written only after every page has
 * drawn, either by committing an AtomicFile or by writing the file whole after an optional
 * finisher. The free helpers turn sheet sizes into Qt page sizes and page layouts into hundredths
 * of an inch.
 */
#include "printing/PrintJob.h"

#include <QBuffer>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

#include "core/AtomicFile.h"
#include "document/FileMessages.h"
#include "document/QuillonDoc.h"
#include "printing/SheetGeometry.h"
#include "printing/SheetRenderer.h"
#include "printing/TestSheets.h"

namespace quillon {

const QString PrintJob::kUnexpectedError = QT_TRANSLATE_NOOP(
    "Engine", "Unexpected Error occurred... \nPlease close and re-open the application and try again!");

namespace {
constexpr int kPdfResolution = 1200;
}

// Converts from the page size's own definition units. Any other unit takes the layout's full
// rectangle in millimetres, which is already turned for the orientation, so it returns before the
// transpose below.
QSizeF PaperUnits(const QPageLayout& layout) {
    const QPageSize page = layout.pageSize();
    QSizeF inches = page.definitionSize();
    switch (page.definitionUnits()) {
    case QPageSize::Millimeter: inches /= 25.4; break;
    case QPageSize::Inch: break;
    case QPageSize::Point: inches /= 72.0; break;
    default: return layout.fullRect(QPageLayout::Millimeter).size() / 25.4 * 100.0;
    }
    // A defined size is portrait; for landscape, letter becomes 11 x 8.5 inches.
    if (layout.orientation() == QPageLayout::Landscape)
        inches.transpose();
    // For example, A4 gives 210/25.4 x 297/25.4 inches, about 826.77 x 1169.29 hundredths.
    return inches * 100.0;
}

QString SheetRefusal(QSizeF inches) {
    return QString::asprintf("A sheet of %.2f x %.2f inch cannot be printed: a sheet is at most %.0f inches "
                             "on a side.",
                             inches.width(), inches.height(), kMaxSheetInches);
}

bool SetSheetPaper(QPagedPaintDevice& device, QSizeF sheet) {
    // The test is negated so that a NaN side is refused too.
    if (!(sheet.width() > 0 && sheet.height() > 0 && sheet.width() <= kMaxSheetInches &&
          sheet.height() <= kMaxSheetInches))
        return false;
    // Page sizes are given upright; the turn to landscape is set separately afterwards.
    const QSizeF portrait(std::min(sheet.width(), sheet.height()), std::max(sheet.width(), sheet.height()));
    // A standard size keeps its name for the printer only where it is the sheet within a point;
    // otherwise the page is the sheet's exact size, so that mirrored backs meet their fronts.
    const QPageSize standard(portrait, QPageSize::Inch, QString(), QPageSize::FuzzyMatch);
    const QSizeF standardInches = standard.size(QPageSize::Inch);
    // Within a point means that each side differs by at most 1/72 inch.
    const bool isStandard = std::abs(standardInches.width() - portrait.width()) * 72 <= 1 &&
                            std::abs(standardInches.height() - portrait.height()) * 72 <= 1;
    const QPageSize size = isStandard ? standard : QPageSize(portrait, QPageSize::Inch, QString(), QPageSize::ExactMatch);
    const bool sized = device.setPageSize(size);
    // The orientation is set even when the size was refused; the result reports only the size.
    device.setPageOrientation(sheet.width() > sheet.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    return sized;
}

PrintJob::PrintJob(const CQuillonDoc& doc, PrintSettings settings, PrintContent content)
    : m_doc(doc), m_settings(settings), m_content(content) {
    // Back side in use always comes from the design, replacing whatever the given settings held.
    m_settings.backSideInUse = BackSideInUse(doc);
}

int PrintJob::PageCount() const {
    switch (m_content) {
    case PrintContent::CalibrationSheet: return 1;
    case PrintContent::DuplexTestSheet: return 2;
    case PrintContent::Design: break;
    }
    return m_settings.PageCount();
}

void PrintJob::DrawPage(QPainter& painter, const SheetDevice& sheet, int page) const {
    // The cards are worked out for every page drawn, though only the test sheets use them.
    const SheetCards cards = SheetCardsOf(m_settings, m_doc);
    switch (m_content) {
    case PrintContent::CalibrationSheet: DrawCalibrationSheet(painter, sheet, m_settings, cards); break;
    case PrintContent::DuplexTestSheet: DrawDuplexTestPage(painter, sheet, m_settings, cards, page); break;
    case PrintContent::Design: DrawSheetPage(painter, sheet, m_doc, m_settings, page); break;
    }
}

std::optional<QString> PrintJob::PrintPages(QPagedPaintDevice& device, const SheetDevice& sheet, int first,
                                            int last) const {
    QPainter painter(&device);
    // Pictures keep their pixels: no lossy compression on the way to the printer or the PDF.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    std::optional<QString> error;
    // Pages are one-based and inclusive; a new page is started between pages, never before the
    // first one.
    for (int page = first; page <= last; ++page) {
        if (page > first)
            device.newPage();
        // A failing page keeps what it drew, the loop goes on to the later pages, and the message
        // is returned once the loop has finished.
        try {
            DrawPage(painter, sheet, page);
        } catch (const std::exception&) {
            error = kUnexpectedError;
        }
    }
    return error;
}

struct PrintJob::PrinterPages {
    SheetDevice sheet;
    int first;
    int last;
};

PrintJob::PrinterPages PrintJob::PagesFor(const QPrinter& printer) const {
    const int dpi = printer.resolution();
    const QPageLayout layout = printer.pageLayout();
    // The corner of the printable area, converted from printer pixels to inches.
    const QPointF offsetInches = QPointF(layout.paintRectPixels(dpi).topLeft()) / dpi;
    int first = 1, last = PageCount();
    // A fromPage of 0 means no range was chosen. The range is clamped to the job's pages, and a
    // range that ends before it begins draws nothing.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(first, printer.fromPage());
        last = std::min(last, printer.toPage());
    }
    // On a full-page printer the origin is the paper's corner, so there is no offset.
    const SheetDevice sheet{dpi / 100.0, printer.fullPage() ? QPointF() : offsetInches,
                            PaperUnits(layout), m_calibration};
    return {sheet, first, last};
}

std::optional<QString> PrintJob::PrintOn(QPrinter& printer) const {
    // A preview draws on its own engine whatever the printer's output.
    const QPaintEngine* engine = printer.paintEngine();
    // Only output to a named PDF file through Qt's own PDF engine is taken over; anything else
    // draws on the printer directly.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() && engine &&
        engine->type() == QPaintEngine::Pdf)
        return PrintToPdfFile(printer);
    const PrinterPages pages = PagesFor(printer);
    return PrintPages(printer, pages.sheet, pages.first, pages.last);
}

// Qt's PDF printer writes its file itself and never reports a failed write: the same pages go
// through a PDF writer of the printer's page layout into an AtomicFile instead.
std::optional<QString> PrintJob::PrintToPdfFile(const QPrinter& printer) const {
    const QString path = printer.outputFileName();
    AtomicFile file(path);
    const QString failed = file_messages::PdfWriteFailed(path);
    if (!file.Open())
        return failed;
    // Pages and offset come from the printer's layout, so the file matches what the printer would
    // have drawn.
    const PrinterPages pages = PagesFor(printer);
    {
        // The writer lives in its own block so that it is gone before Commit runs.
        QPdfWriter pdf(&file.Device());
        pdf.setCreator(printer.creator());
        pdf.setTitle(printer.docName());
        pdf.setResolution(printer.resolution());
        QPageLayout layout = printer.pageLayout();
        // Without margins, the PDF page's origin is the paper's corner, matching the zero offset
        // PagesFor gives a full-page printer.
        if (printer.fullPage())
            layout.setMargins(QMarginsF());
        pdf.setPageLayout(layout);
        if (std::optional<QString> error = PrintPages(pdf, pages.sheet, pages.first, pages.last))
            return error;  // the unfinished file is discarded
    }
    if (!file.Commit())
        return failed;
    return std::nullopt;
}

std::optional<QString> PrintJob::PrintToPdf(const QString& path, const PdfFinisher& finish) const {
    const QString failed = file_messages::PdfWriteFailed(path);
    // Pages are drawn into memory, so nothing reaches `path` until the finisher and the drawing
    // have both succeeded.
    QBuffer drawn;
    drawn.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&drawn);
        pdf.setCreator("Quillon");
        pdf.setResolution(kPdfResolution);
        const QSizeF sheetInches = SheetInches(m_settings, m_doc);
        // A sheet that is not positive or is past kMaxSheetInches on a side is refused before
        // anything is drawn.
        if (!SetSheetPaper(pdf, sheetInches))
            return SheetRefusal(sheetInches);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        // The paper is read back from the writer, so it is the size actually set, standard or
        // custom.
        const QSizeF paper = PaperUnits(pdf.pageLayout());
        const SheetDevice sheet{kPdfResolution / 100.0, QPointF(), paper, m_calibration};
        if (std::optional<QString> error = PrintPages(pdf, sheet, 1, PageCount()))
            return error;  // nothing is written
    }
    QByteArray bytes = drawn.data();
    if (finish) {
        // The finisher returns either the rewritten bytes or the message to show.
        std::variant<QByteArray, QString> finished = finish(bytes);
        if (QString* error = std::get_if<QString>(&finished))
            return *error;
        bytes = std::move(std::get<QByteArray>(finished));
    }
    if (!WriteWholeFile(path, bytes))
        return failed;
    return std::nullopt;
}

}  // namespace quillon
