#pragma once
#include <QByteArray>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

#include "printing/PrintSettings.h"
#include "printing/PrinterCalibration.h"

class QPageLayout;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace quillon {

class CQuillonDoc;
struct SheetDevice;

// What a job prints: the design's sheets, or one of the test sheets that show how a printer
// places its printing.
enum class PrintContent { Design, CalibrationSheet, DuplexTestSheet };

// Sets a printer (or a PDF writer) to the sheet's paper: a standard size where the sheet is one
// (within a few points), a custom size otherwise, turned to landscape for a sheet wider than high.
// The printer's margins stay. False when the device refuses the size or the sheet is not one
// (not positive, or past kMaxSheetInches). `sheet` is in inches.
constexpr double kMaxSheetInches = 200;  // the largest page a PDF holds: 14400 points
bool SetSheetPaper(QPagedPaintDevice& device, QSizeF sheet);
// The paper of a page layout in hundredths of an inch, from the size as it is defined (A4 in
// millimetres, letter in inches), not through Qt's conversions rounded to two decimals.
QSizeF PaperUnits(const QPageLayout& layout);
// Why a sheet of `inches` is not printed.
QString SheetRefusal(QSizeF inches);

// Rewrites a finished PDF held in memory (as a PDF/X file, say); the message when it cannot.
using PdfFinisher = std::function<std::variant<QByteArray, QString>(const QByteArray&)>;

// Runs a whole print job: back side in use is decided from the design, then every page of the job
// is drawn through the sheet renderer (or the test sheets), with the printer's calibration.
class PrintJob {
public:
    static const QString kUnexpectedError;

    PrintJob(const CQuillonDoc& doc, PrintSettings settings, PrintContent content = PrintContent::Design);

    const PrintSettings& Settings() const { return m_settings; }
    int PageCount() const;
    void SetCalibration(const PrinterCalibration& calibration) { m_calibration = calibration; }

    // A printer or its preview: the page origin is the printable area's corner. A page range set
    // on the printer limits the pages drawn. A page whose drawing fails ends there; the result is
    // then the message to show. A printer set to print to a PDF file writes it atomically, as
    // PrintToPdf does.
    std::optional<QString> PrintOn(QPrinter& printer) const;
    // A PDF file of the document's paper size with no unprintable margin, passed through `finish`
    // when one is given. Nothing is left at `path` when it fails; the result is the message to show.
    std::optional<QString> PrintToPdf(const QString& path, const PdfFinisher& finish = {}) const;

private:
    // The sheet device and the pages a printer asks for.
    struct PrinterPages;
    PrinterPages PagesFor(const QPrinter& printer) const;
    std::optional<QString> PrintToPdfFile(const QPrinter& printer) const;
    std::optional<QString> PrintPages(QPagedPaintDevice& device, const SheetDevice& sheet, int first,
                                      int last) const;
    void DrawPage(QPainter& painter, const SheetDevice& sheet, int page) const;

    const CQuillonDoc& m_doc;
    PrintSettings m_settings;
    PrintContent m_content;
    PrinterCalibration m_calibration;
};

}  // namespace quillon
