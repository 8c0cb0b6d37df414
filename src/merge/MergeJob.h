#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "app/DisplayUnit.h"
#include "export/ExportRequest.h"
#include "export/printshop/Preflight.h"
#include "export/printshop/PrintShopRequest.h"
#include "merge/PeopleReader.h"
#include "printing/PrintSettings.h"

namespace quillon {

class CQuillonDoc;

enum class MergeMode {
    OneCardEach,  // one person per cell, filling sheet after sheet
    SheetEach,    // a full sheet of every person's card
};

struct MergeRequest {
    QString peoplePath;
    PeopleFormat format = PeopleFormat::Csv;
    MergeMode mode = MergeMode::OneCardEach;
    // The sheet layout and the side or sides printed. Pages and the start cell are not used: the
    // people decide the number of sheets, and every sheet starts in its first cell.
    PrintSettings settings;
    // Print-shop pages (one card side a page, with bleed and crop marks) in place of sheets; the mode
    // and the sheet layout are then not used, and its output path is `outputPath`.
    std::optional<PrintShopRequest> printShop;
    DisplayUnit unit = DisplayUnit::Inch;  // names positions in the print-shop preflight
    // One file per person: `outputPath` is a pattern such as "cards/{Name}.pdf" (PersonFileNames),
    // and each file holds a full sheet of the person's card, or their print-shop pages.
    bool fileEach = false;
    QString outputPath;  // ".pdf" for a vector PDF, else one image per page at `dpi`
    int dpi = kDefaultExportDpi;
    // The people merged: `count` of them (all to the end when 0) from the `first` (1-based, data
    // rows only), so that parts of a long list can run apart and be joined.
    int first = 1;
    int count = 0;
};

// Told after every person placed; returns false to stop the merge.
using MergeProgress = std::function<bool(int done, int total)>;

struct MergeResult {
    bool ok = false;
    bool cancelled = false;
    QString message;       // why it failed
    QStringList warnings;  // from reading the people, or about the range
    QStringList files;     // what was written
    // For print-shop pages: the print-shop preflight of the design, run once for all the people,
    // and how colours were converted.
    std::vector<PreflightFinding> preflight;
    QString colourConversion;
    int people = 0;
    int pages = 0;
};

// Why a design cannot be merged, or nothing when it can.
std::optional<QString> MergeRefusal(const CQuillonDoc& design);

// Fills the design's merge fields for every person of the file and writes the cards. The file is
// read twice, once to check it whole (and every merged person's card) and once while drawing, so
// memory stays the same for any number of people (a pipe or device is copied once to a temporary
// file for this); a refused file, a failure or a cancel leaves nothing written.
MergeResult RunMerge(const CQuillonDoc& design, const MergeRequest& request, const MergeProgress& progress = {});

}  // namespace quillon
