#pragma once
#include <QImage>
#include <QString>

#include <functional>

#include "export/ExportProgress.h"
#include "export/ExportRequest.h"
#include "printing/PrintSettings.h"

namespace quillon {

class CQuillonDoc;

// Draws one card side into a bitmap of the card's pixel size at DPI factor f.
using SideRenderer = std::function<QImage(CQuillonDoc& doc, int side, double f)>;

// The outcome of an export: the message to show, a success or the reason it failed.
struct ExportResult {
    bool ok = false;
    QString message;
    bool error = false;  // shown with an error icon: the PDF could not be written, or an exception
};

// Exports a design as an image file or a PDF of raster pages: each exported side is rendered once,
// repeated over a sheet unless one card is asked for, and saved. PDF pages pass through BMP files
// in a private temporary folder that is removed afterwards.
class CardExport {
public:
    static const QString kUnexpectedError;

    CardExport(CQuillonDoc& doc, const PrintSettings& settings, SideRenderer render,
               ExportProgress& progress);

    ExportResult Run(const ExportRequest& request);

private:
    // The bitmap one side becomes: the card itself or a sheet of cards.
    QImage SideBitmap(int side, const ExportRequest& request) const;
    ExportResult ExportImage(const ExportRequest& request, const std::vector<int>& sides);
    ExportResult ExportPdf(const ExportRequest& request, const std::vector<int>& sides);

    CQuillonDoc& m_doc;
    PrintSettings m_settings;
    SideRenderer m_render;
    ExportProgress& m_progress;
};

}  // namespace quillon
