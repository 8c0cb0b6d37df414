#pragma once
#include <QString>

namespace quillon {

// The resolution of an export that names none, in DPI: the export options dialog opens at it, and
// quillon-cli export and render and the merge to pictures use it without --dpi.
inline constexpr int kDefaultExportDpi = 300;

// What the export options dialog hands the export: file, type, resolution, sides and amount.
struct ExportRequest {
    QString outputPath;
    QString fileType = "jpg";  // a lower-case extension of the export file-type table
    bool imageOutput = false;  // true for an image filter, false for the PDF filter
    double dpiFactor = kDefaultExportDpi / 100.0;  // resolution / 100: 1 to 6
    bool bothSides = false;    // export sides 1 and 2 (PDF only) instead of the shown side
    bool oneCard = false;      // a single card instead of a sheet of cards

    int Dpi() const { return static_cast<int>(dpiFactor * 100); }
};

}  // namespace quillon
