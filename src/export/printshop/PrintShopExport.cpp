/*
 * Turns a print-shop request into a PDF/X-4 file. It checks the bleed, the asked-for side and the
 * CMYK profile in that order, and the first problem becomes the message with nothing written. It
 * then collects the sides, runs the preflight, sizes the page boxes from the card and draws each
 * side as a page through PrintShopWriter before saving.
 */
#include "export/printshop/PrintShopExport.h"

#include "document/QuillonDoc.h"
#include "export/printshop/PdfX4.h"
#include "export/printshop/PrintShopWriter.h"
#include "printing/SheetGeometry.h"

namespace quillon {

PrintShopResult ExportPrintShopPdf(CQuillonDoc& doc, const PrintShopRequest& request, const QString& title,
                                   DisplayUnit unit) {
    PrintShopResult result;
    if (const std::optional<QString> problem = BleedProblem(request.bleedMm)) {
        result.message = *problem;
        return result;
    }
    if (request.side == 2 && doc.SideCount() < 2) {
        result.message = QStringLiteral(QT_TRANSLATE_NOOP("Engine", "This design has no back side."));
        return result;
    }
    const std::variant<CmykProfile, QString> profile = ChosenCmykProfile(request.profilePath);
    if (const QString* error = std::get_if<QString>(&profile)) {
        result.message = *error;
        return result;
    }
    // Side 0 takes every side from 1 to SideCount, and 1 or 2 takes just that side; for example,
    // request.side 2 on a two-sided design gives {2}.
    std::vector<int> sides;
    for (int side = 1; side <= doc.SideCount(); ++side)
        if (request.side == 0 || request.side == side)
            sides.push_back(side);
    // The preflight runs before any drawing, and its findings stay in the result even when the
    // save below fails.
    result.preflight = RunPreflight(doc, request.side, unit, request.bleedMm);

    PdfX4Settings settings;
    settings.profile = std::get<CmykProfile>(profile);
    settings.title = title;
    settings.fileKey = request.outputPath;
    result.colourConversion = CmykConversionText(settings.profile);

    const PrintShopBoxes boxes = PageBoxes(CardInches(doc), request.bleedMm, request.cropMarks);
    PrintShopWriter pdf(boxes, settings);
    for (const int side : sides)
        pdf.AddSide(doc, side);
    if (const std::optional<QString> error = pdf.Save(request.outputPath)) {
        result.message = *error;
        return result;
    }
    // ok is set only after Save reports no error, so a failed write leaves ok false and carries
    // the writer's message.
    result.ok = true;
    result.message = "PDF file has been successfully created at:\n" + request.outputPath;
    return result;
}

}  // namespace quillon
