#include "merge/MergeJob.h"

#include <QPainter>

#include "document/FileMessages.h"
#include "document/QuillonDoc.h"
#include "merge/MergePages.h"
#include "merge/MergedCard.h"
#include "printing/SheetGeometry.h"
#include "printing/SheetImposition.h"
#include "printing/SheetRenderer.h"

namespace quillon {

std::optional<QString> MergeRefusal(const CQuillonDoc& design) {
    if (!HasMergeFields(design))
        return QStringLiteral("This design has no merge fields, so every card would be the same. Merge printing "
                              "needs a template, or a design whose texts still hold fields such as {{_NAME_}}.");
    return std::nullopt;
}

MergeResult RunMerge(const CQuillonDoc& design, const MergeRequest& request, const MergeProgress& progress) {
    MergeResult result;
    if (const std::optional<QString> refusal = MergeRefusal(design)) {
        result.message = *refusal;
        return result;
    }
    const PeopleScan scan = ScanPeople(request.peoplePath, request.format);
    result.warnings = scan.warnings;
    if (scan.error) {
        result.message = *scan.error;
        return result;
    }
    QString error;
    std::unique_ptr<PeopleReader> people = OpenPeople(request.peoplePath, request.format, error);
    if (!people) {
        result.message = error;
        return result;
    }

    PrintSettings settings = request.settings;
    settings.startRow = settings.startColumn = 1;
    settings.backSideInUse = BackSideInUse(design);
    const bool bothSides = settings.backSideInUse && settings.sideToPrint == PrintSide::Both;
    const SheetCards cards = SheetCardsOf(settings, design);
    const int cellsPerSheet = static_cast<int>(PageCells(settings, 1, cards.cell, cards.card).size());
    if (cellsPerSheet == 0) {
        result.message = QStringLiteral("The sheet layout holds no cards.");
        return result;
    }

    const QSizeF sheetInches = SheetInches(settings, design);
    if (const std::optional<QString> refusal = MergePages::SheetRefusal(request.outputPath, sheetInches, request.dpi)) {
        result.message = *refusal;
        return result;
    }
    std::unique_ptr<MergePages> pages = MergePages::Open(request.outputPath, sheetInches, request.dpi);
    if (!pages) {
        result.message = QString::fromLatin1(file_messages::kWriteFailed).arg(request.outputPath);
        return result;
    }
    const SheetDevice device{pages->DotsPerUnit(), QPointF(), pages->Paper()};

    std::vector<MergedCard> sheet;
    ProfileValues person;
    bool more = true;
    while (more) {
        // The people of one sheet: as many as it has cells, or one for a sheet each.
        sheet.clear();
        const int wanted = request.mode == MergeMode::OneCardEach ? cellsPerSheet : 1;
        while (static_cast<int>(sheet.size()) < wanted && (more = people->Next(person)))
            sheet.emplace_back(design, person);
        if (people->Error()) {
            result.message = *people->Error();
            return result;
        }
        if (sheet.empty())
            break;
        const CellElements cells = [&](int index) -> const std::vector<CElement*>* {
            if (request.mode == MergeMode::SheetEach)
                return &sheet.front().Elements();
            return index < static_cast<int>(sheet.size()) ? &sheet[static_cast<std::size_t>(index)].Elements() : nullptr;
        };
        for (int face = 1; face <= (bothSides ? 2 : 1); ++face) {
            // Page 1 of the job draws the front when both sides print, page 2 the back.
            DrawSheetPage(pages->BeginPage(), device, design, settings, bothSides ? face : 1, cells);
            if (const std::optional<QString> failed = pages->EndPage()) {
                result.message = *failed;
                return result;
            }
            ++result.pages;
        }
        result.people += static_cast<int>(sheet.size());
        if (progress && !progress(result.people, scan.count)) {
            result.cancelled = true;
            return result;
        }
    }
    if (const std::optional<QString> failed = pages->Finish()) {
        result.message = *failed;
        return result;
    }
    result.files = pages->Files();
    result.ok = true;
    return result;
}

}  // namespace quillon
