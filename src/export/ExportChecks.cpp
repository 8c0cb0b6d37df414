/*
 * Builds the texts of the two questions asked before an export starts, each returning nothing when
 * there is no reason to ask.
 */
#include "export/ExportChecks.h"

namespace quillon {

std::optional<QString> FitQuestion(const ExportRequest& request, int rows, int columns, int cardWidth,
                                   int cardHeight, int sheetWidth, int sheetHeight) {
    if (request.oneCard)
        return std::nullopt;
    // The products are widened to 64 bits so that large counts cannot overflow.
    if (qint64(cardHeight) * rows > sheetHeight || qint64(cardWidth) * columns > sheetWidth)
        return QString("The current card layout does not seem to fit the sheet size\nYou can click the "
                       "\"Change...\" button to correct it.\nDo you want to continue with this incorrect layout?");
    return std::nullopt;
}

std::optional<QString> TimeQuestion(const ExportRequest& request, int sideCount) {
    if (request.fileType != "pdf")
        return std::nullopt;
    const double f = request.dpiFactor;
    // Example: both sides of a two-sided design at 300 DPI gives 2 × 3 = 6 and f = 3, so nothing
    // is asked; at 500 DPI, 2 × 5 = 10 asks.
    if ((request.bothSides && sideCount * f > 8) || f > 3)
        return QString("This may take a few minutes to process the PDF file.\nDo you want to continue?");
    return std::nullopt;
}

}  // namespace quillon
