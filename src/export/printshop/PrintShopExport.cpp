#include "export/printshop/PrintShopExport.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <cmath>

#include "document/FileMessages.h"
#include "document/QuillonDoc.h"
#include "export/printshop/PdfPageBoxes.h"
#include "export/printshop/PrintShopPage.h"
#include "printing/SheetGeometry.h"

namespace quillon {

namespace {

constexpr int kResolution = 1200;

QString WriteError(const QString& path) { return QString::fromLatin1(file_messages::kPdfWriteFailed).arg(path); }

// Draws the pages with Qt's PDF engine. Qt sizes pages in whole points, so each page is the
// media box rounded up, with the drawing moved down to the page's bottom edge where the media
// box set afterwards begins.
QByteArray DrawPages(CQuillonDoc& doc, const std::vector<int>& sides, const PrintShopBoxes& boxes,
                     const QString& title) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Quillon"));
        pdf.setResolution(kResolution);
        const QSize page(static_cast<int>(std::ceil(boxes.media.width() - 1e-6)),
                         static_cast<int>(std::ceil(boxes.media.height() - 1e-6)));
        pdf.setPageSize(QPageSize(page, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        const double dotsPerPoint = kResolution / 72.0;
        QPainter painter(&pdf);
        painter.setRenderHint(QPainter::LosslessImageRendering, true);
        painter.translate(0, (page.height() - boxes.media.height()) * dotsPerPoint);
        for (size_t i = 0; i < sides.size(); ++i) {
            if (i > 0)
                pdf.newPage();
            DrawPrintShopSide(painter, dotsPerPoint, doc, sides[i], boxes);
        }
    }
    return buffer.data();
}

}  // namespace

PrintShopResult ExportPrintShopPdf(CQuillonDoc& doc, const PrintShopRequest& request, const QString& title,
                                   DisplayUnit unit) {
    PrintShopResult result;
    if (const std::optional<QString> problem = BleedProblem(request.bleedMm)) {
        result.message = *problem;
        return result;
    }
    if (request.side == 2 && doc.SideCount() < 2) {
        result.message = QStringLiteral("This design has no back side.");
        return result;
    }
    std::vector<int> sides;
    for (int side = 1; side <= doc.SideCount(); ++side)
        if (request.side == 0 || request.side == side)
            sides.push_back(side);
    result.preflight = RunPreflight(doc, request.side, unit);

    const PrintShopBoxes boxes = PageBoxes(CardInches(doc), request.bleedMm, request.cropMarks);
    const std::variant<QByteArray, QString> pdf = WithPageBoxes(DrawPages(doc, sides, boxes, title), boxes);
    if (const QString* error = std::get_if<QString>(&pdf)) {
        result.message = *error;
        return result;
    }
    QSaveFile file(request.outputPath);
    const QByteArray& bytes = std::get<QByteArray>(pdf);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        result.message = WriteError(request.outputPath);
        return result;
    }
    result.ok = true;
    result.message = "PDF file has been successfully created at:\n" + request.outputPath;
    return result;
}

}  // namespace quillon
