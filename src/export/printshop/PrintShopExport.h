#pragma once
#include <QString>

#include <vector>

#include "app/DisplayUnit.h"
#include "export/printshop/Preflight.h"
#include "export/printshop/PrintShopRequest.h"

namespace quillon {

class CQuillonDoc;

struct PrintShopResult {
    bool ok = false;
    QString message;  // what to tell the user: the file written, or why nothing was
    std::vector<PreflightFinding> preflight;
    QString colourConversion;  // how colours were converted, for the preflight's last line
};

// Writes a print-shop PDF/X-4 file of a design: vector shapes, texts with their fonts embedded,
// pictures compressed without loss at their own resolution, colours in CMYK for the request's
// output profile, one page per side with the trim and bleed boxes set; `title` goes into the
// document information. Merged jobs call it once per card. The file appears complete or not at all.
// A refused request (a bleed out of range, a back side the design does not have) writes nothing.
// `unit` names picture positions in the preflight.
PrintShopResult ExportPrintShopPdf(CQuillonDoc& doc, const PrintShopRequest& request, const QString& title,
                                   DisplayUnit unit);

}  // namespace quillon
