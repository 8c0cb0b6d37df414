#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "export/ExportRequest.h"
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
    QString outputPath;  // ".pdf" for a vector PDF, else one image per page at `dpi`
    int dpi = kDefaultExportDpi;
};

// Told after every person placed; returns false to stop the merge.
using MergeProgress = std::function<bool(int done, int total)>;

struct MergeResult {
    bool ok = false;
    bool cancelled = false;
    QString message;       // why it failed
    QStringList warnings;  // from reading the people
    QStringList files;     // what was written
    int people = 0;
    int pages = 0;
};

// Why a design cannot be merged, or nothing when it can.
std::optional<QString> MergeRefusal(const CQuillonDoc& design);

// Fills the design's merge fields for every person of the file and writes the sheets. The file is
// read twice, once to check it whole and once while drawing, so memory stays the same for any
// number of people (a pipe or device is copied once to a temporary file for this); a refused
// file, a failure or a cancel leaves nothing written.
MergeResult RunMerge(const CQuillonDoc& design, const MergeRequest& request, const MergeProgress& progress = {});

}  // namespace quillon
