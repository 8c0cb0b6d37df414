#pragma once
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include "export/printshop/CmykProfile.h"
#include "export/printshop/PrintShopRequest.h"
#include "merge/MergedCard.h"
#include "printing/PrintSettings.h"

namespace quillon {

class CQuillonDoc;

// Where the cards of a merge go, one person's card after another. Until Finish succeeds nothing is
// left at the destination: destroying the output removes what it wrote.
class MergeOutput {
public:
    virtual ~MergeOutput() = default;
    // Takes the next person's card; the message when a page could not be kept.
    virtual std::optional<QString> Add(MergedCard card) = 0;
    // Draws what is pending and keeps the file or files.
    virtual std::optional<QString> Finish() = 0;
    virtual QStringList Files() const = 0;
    virtual int Pages() const = 0;
};

// Sheets of the design's sheet layout: a person in every cell (`sheetEach` false) or a full sheet
// of each person, both sides when `settings` prints both, to a vector PDF or numbered images.
// nullptr with `error` set when the output cannot be opened or the layout holds no cards.
std::unique_ptr<MergeOutput> OpenSheetOutput(const CQuillonDoc& design, const PrintSettings& settings, bool sheetEach,
                                             const QString& path, int dpi, QString& error);

// A print-shop PDF: one page for each person's card side, with the request's bleed and crop marks,
// PDF/X-4 for the output `profile`.
std::unique_ptr<MergeOutput> OpenPrintShopOutput(const CQuillonDoc& design, const PrintShopRequest& request,
                                                 const CmykProfile& profile, const QString& path,
                                                 const QString& title);

// The number of cards on a sheet of the layout, the cells of page 1 starting at the first.
int CardsPerSheet(const CQuillonDoc& design, const PrintSettings& settings);

}  // namespace quillon
