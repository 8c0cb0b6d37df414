#include "export/CardExport.h"

#include "core/AtomicFile.h"
#include "core/ScratchFolder.h"
#include "document/FileMessages.h"
#include "document/QuillonDoc.h"
#include "export/ExportGeometry.h"
#include "export/SheetComposer.h"
#include "export/encoders/ImageEncoders.h"
#include "export/encoders/SaveImage.h"
#include "export/pdf/PdfGen.h"
#include "export/pdf/PdfWriter.h"
#include "printing/SheetGeometry.h"

#include <cmath>

namespace quillon {

const QString CardExport::kUnexpectedError =
    "Unexpected Error occurred... \nPlease close and re-open the application and try again!";

namespace {
const QString kFailedToSave = QT_TRANSLATE_NOOP("Engine", "Failed to save.");
const QString kProducer = "https://quillon.example.org";

// A page picture lives only until its PDF is written, in a private folder: it is written
// without the wait for the disk that a file of the user's gets.
bool WritePagePicture(const QImage& rgb, const QString& path, int dpi) {
    AtomicFile file(path, Durability::Scratch);
    return file.Open() && EncodeBmp(rgb, dpi, file.Device()) && file.Commit();
}
}  // namespace

CardExport::CardExport(CQuillonDoc& doc, const PrintSettings& settings, SideRenderer render,
                       ExportProgress& progress)
    : m_doc(doc), m_settings(settings), m_render(std::move(render)), m_progress(progress) {}

ExportResult CardExport::Run(const ExportRequest& request) {
    std::vector<int> sides;
    if (request.bothSides) {
        for (int s = 1; s <= m_doc.SideCount(); ++s)
            sides.push_back(s);
    } else {
        sides.push_back(m_doc.CurrentSide());
    }
    m_progress.Start("Processing", 0, 3 * int(sides.size()), 1);
    ExportResult result;
    try {
        result = request.imageOutput ? ExportImage(request, sides) : ExportPdf(request, sides);
    } catch (const std::exception&) {
        result = {false, kUnexpectedError, true};
    }
    m_progress.Close();
    return result;
}

QImage CardExport::SideBitmap(int side, const ExportRequest& request) const {
    const double f = request.dpiFactor;
    QImage card = m_render(m_doc, side, f);
    if (request.oneCard)
        return card.convertToFormat(QImage::Format_RGB888);
    // Both sides in one PDF go to a duplex printer or a copy shop: the back sheet is turned over.
    const bool turnedOver = side == 2 && request.bothSides && m_settings.turnOver == SheetTurn::LongEdge;
    const QSizeF cellInches = SheetCardsOf(m_settings, m_doc).cell / 100.0;
    return ComposeSheet(card, SheetPixelSize(SheetInches(m_settings, m_doc), f), m_settings, cellInches, f,
                        turnedOver);
}

ExportResult CardExport::ExportImage(const ExportRequest& request, const std::vector<int>& sides) {
    for (int side : sides) {
        m_progress.Step();
        // An image holds one side: it goes to the output path as named.
        const SaveImageResult saved = SaveImage(SideBitmap(side, request), ExportFileName(request.outputPath), request.Dpi());
        if (!saved)
            return {false, saved.message};
    }
    return {true, "Image file has been successfully created at:\n" + request.outputPath};
}

ExportResult CardExport::ExportPdf(const ExportRequest& request, const std::vector<int>& sides) {
    const ScratchFolder pages;
    if (!pages.IsValid())
        return {false, kFailedToSave};
    const QString base = pages.Path() + "/imgtmp~pdf.bmp";
    for (int side : sides) {
        m_progress.Step();
        if (!WritePagePicture(SideBitmap(side, request), ExportFileName(base, side), request.Dpi()))
            return {false, kFailedToSave};
    }

    // The page is the sheet (or the card) itself, in hundred-thousandths of an inch; its picture fills it.
    const QSizeF inches = request.oneCard ? CardInches(m_doc) : SheetInches(m_settings, m_doc);
    const QSize page(int(std::lround(inches.width() * 100000)), int(std::lround(inches.height() * 100000)));
    const int pdf = pdf::CreatePdf(0, 0);
    if (pdf == 0)
        return {false, QT_TRANSLATE_NOOP("Engine", "Could not create PDF file")};
    pdf::SetStrProp(pdf, pdf::kProducer, kProducer);
    pdf::SetNumProp(pdf, pdf::kMeasureUnit, pdf::kInch100000);
    pdf::SetNumProp(pdf, pdf::kPageWidth, page.width());
    pdf::SetNumProp(pdf, pdf::kPageHeight, page.height());
    pdf::SetNumProp(pdf, pdf::kCompression, 1);
    pdf::SetStrProp(pdf, pdf::kOutputPath, request.outputPath);
    bool placed = pdf::BeginDoc(pdf) == 0;
    for (size_t i = 0; placed && i < sides.size(); ++i) {
        if (i > 0)
            pdf::NewPage(pdf);
        placed = pdf::StretchDrawFromFile(pdf, 0, 0, page.width(), page.height(), ExportFileName(base, sides[i])) == 0;
        if (placed) {
            m_progress.Step();
            m_progress.Step();
        }
    }
    // The file is complete only once the document ends, so that decides success too.
    const bool written = pdf::EndDoc(pdf) == 0;
    pdf::FreePdf(pdf);
    if (!placed || !written)
        return {false, file_messages::PdfWriteFailed(request.outputPath),
                true};
    m_progress.SetPosition(3 * int(sides.size()));
    return {true, "PDF file has been successfully created at:\n" + request.outputPath};
}

}  // namespace quillon
