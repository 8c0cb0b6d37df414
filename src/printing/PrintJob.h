#pragma once
#include <QPointF>
#include <QString>

#include <optional>

#include "printing/PrintSettings.h"

class QPagedPaintDevice;
class QPrinter;

namespace quillon {

class CQuillonDoc;

// Runs a whole print job: back side in use is decided from the design, then every page of the job
// is drawn through the sheet renderer.
class PrintJob {
public:
    static const QString kUnexpectedError;

    PrintJob(const CQuillonDoc& doc, PrintSettings settings);

    const PrintSettings& Settings() const { return m_settings; }
    int PageCount() const { return m_settings.PageCount(); }

    // A printer or its preview: the page origin is the printable area's corner. A page range set
    // on the printer limits the pages drawn. A page whose drawing fails ends there; the result is
    // then the message to show.
    std::optional<QString> PrintOn(QPrinter& printer) const;
    // A PDF printer of the document's paper size with no unprintable margin. Nothing is left at
    // `path` when it fails; the result is the message to show.
    std::optional<QString> PrintToPdf(const QString& path) const;

private:
    std::optional<QString> PrintPages(QPagedPaintDevice& device, double dotsPerUnit, QPointF printerOffset,
                                      int first, int last) const;

    const CQuillonDoc& m_doc;
    PrintSettings m_settings;
};

}  // namespace quillon
