#include "printing/PrintJob.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>

#include "document/QuillonDoc.h"
#include "printing/SheetRenderer.h"

namespace quillon {

const QString PrintJob::kUnexpectedError =
    "Unexpected Error occurred... \nPlease close and re-open the application and try again!";

namespace {
constexpr int kPdfResolution = 1200;
}

PrintJob::PrintJob(const CQuillonDoc& doc, PrintSettings settings) : m_doc(doc), m_settings(settings) {
    m_settings.backSideInUse = BackSideInUse(doc);
}

std::optional<QString> PrintJob::PrintPages(QPagedPaintDevice& device, double dotsPerUnit,
                                            QPointF printerOffset, int first, int last) const {
    QPainter painter(&device);
    const SheetDevice sheet{dotsPerUnit, printerOffset};
    std::optional<QString> error;
    for (int page = first; page <= last; ++page) {
        if (page > first)
            device.newPage();
        try {
            DrawSheetPage(painter, sheet, m_doc, m_settings, page);
        } catch (const std::exception&) {
            error = kUnexpectedError;
        }
    }
    return error;
}

std::optional<QString> PrintJob::PrintOn(QPrinter& printer) const {
    const int dpi = printer.resolution();
    const QPointF offsetInches = QPointF(printer.pageLayout().paintRectPixels(dpi).topLeft()) / dpi;
    int first = 1, last = PageCount();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(first, printer.fromPage());
        last = std::min(last, printer.toPage());
    }
    return PrintPages(printer, dpi / 100.0, printer.fullPage() ? QPointF() : offsetInches, first, last);
}

std::optional<QString> PrintJob::PrintToPdf(const QString& path) const {
    QSaveFile file(path);
    const QString failed = "Error writing to pdf file: " + path +
                           "\nFile may be used by some other application. Close the file and try again.";
    if (!file.open(QIODevice::WriteOnly))
        return failed;
    {
        QPdfWriter pdf(&file);
        pdf.setCreator("Quillon");
        pdf.setResolution(kPdfResolution);
        const QSizeF sheet(m_doc.PaperWidth() / 100.0, m_doc.PaperHeight() / 100.0);
        pdf.setPageSize(QPageSize(sheet, QPageSize::Inch, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        if (std::optional<QString> error = PrintPages(pdf, kPdfResolution / 100.0, QPointF(), 1, PageCount()))
            return error;  // the unfinished file is discarded
    }
    if (!file.commit())
        return failed;
    return std::nullopt;
}

}  // namespace quillon
