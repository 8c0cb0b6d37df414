#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>

#include "export/printshop/CmykProfile.h"
#include "export/printshop/PrintShopGeometry.h"

namespace quillon {

// What turns a PDF drawn by Qt into a PDF/X-4 file for a press.
struct PdfX4Settings {
    CmykProfile profile;  // the output intent; colours are converted for it
    QString title;
    QDateTime created = QDateTime::currentDateTimeUtc();
    // Makes the font subset tags of this file its own (the output path, say).
    QString fileKey;
};

// Rewrites a PDF held in memory as PDF/X-4: PDF 1.6, colours in CMYK for the profile (pictures
// in ICC-based sRGB), the profile as the /GTS_PDFX output intent, XMP metadata and document
// information that name the standard, the dates and /Trapped. With `boxes` every page gets the
// print-shop boxes (and crop marks in the registration colour when the media box is larger
// than the bleed box); without them the trim box is the page. Embedded font subsets get tags
// made from their glyph data and the file key. The message on failure.
std::variant<QByteArray, QString> MakePdfX4(const QByteArray& pdf, const PdfX4Settings& settings,
                                            const std::optional<PrintShopBoxes>& boxes);

}  // namespace quillon
