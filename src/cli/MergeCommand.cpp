/*
 * Parses the merge command's arguments into a MergeRequest, together with optional print-shop
 * settings and sheet layout options. Arguments are read in one pass that stops at the first
 * unusable value. Only after that pass are the combinations of mode, file-each, print-shop and
 * output type checked. It then loads the design, applies the sheet options and hands doc and
 * request to quillon::RunMerge. Warnings and preflight findings go to stderr, and a one-line count
 * of people and pages or files goes to stdout on success.
 */
#include <QTextStream>

#include <limits>

#include "app/DisplayUnit.h"
#include "app/SettingsStore.h"
#include "cli/Commands.h"
#include "cli/SheetOptions.h"
#include "document/QuillonDoc.h"
#include "export/ExportFileTypes.h"
#include "merge/MergeJob.h"

namespace quillon::cli {

// Built from the export output usage and the shared SheetOptions::kUsage, so the merge line lists
// those options exactly as the other commands do.
QString MergeUsageLine() {
    return "merge TEMPLATE_OR_DESIGN (--csv FILE.csv | --vcard FILE.vcf) -o " + ExportOutputUsage() +
           " (--one-card-each | --sheet-each | --file-each) [--print-shop [--bleed MM]] [--first N] [--count M] "
           "[--side 1|2|both] [--crop-marks] [--corner-marks] [--dpi N] " +
           SheetOptions::kUsage;
}

namespace {
int MergeUsage() {
    PrintError("usage: quillon-cli " + MergeUsageLine() + "\n  --file-each: -o names a pattern such as cards/{Name}.pdf; "
               "--print-shop: one card side a page, --file-each optional");
    return kUsage;
}
}  // namespace

int RunMerge(const QStringList& args) {
    QString input;
    MergeRequest request;
    std::optional<MergeMode> mode;
    std::optional<PrintShopRequest> printShop;
    std::optional<double> bleedMm;
    int sideNumber = 0;
    SheetOptions sheet;
    bool bad = false;
    // The loop ends as soon as `bad` is set. Sheet layout options are offered to
    // SheetOptions::Take first, so it consumes each one with its value before any merge option is
    // tried.
    for (qsizetype i = 0; i < args.size() && !bad; ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (sheet.Take(args, i, bad))
            continue;
        if (arg == "-o" && hasValue) {
            request.outputPath = args[++i];
        } else if ((arg == "--csv" || arg == "--vcard") && hasValue && request.peoplePath.isEmpty()) {
            // Only the first --csv or --vcard is taken. A second one matches no branch and reaches
            // the final else, which marks the arguments bad.
            request.peoplePath = args[++i];
            request.format = arg == "--csv" ? PeopleFormat::Csv : PeopleFormat::VCard;
        } else if ((arg == "--one-card-each" || arg == "--sheet-each") && !mode) {
            // A second mode flag, even the same one, is refused in the same way, because `mode` is
            // already set.
            mode = arg == "--one-card-each" ? MergeMode::OneCardEach : MergeMode::SheetEach;
        } else if (arg == "--file-each") {
            request.fileEach = true;
        } else if (arg == "--print-shop") {
            printShop.emplace();
        } else if (arg == "--bleed" && hasValue) {
            bool number = false;
            bleedMm = args[++i].toDouble(&number);
            bad = !number;
        } else if ((arg == "--first" || arg == "--count") && hasValue) {
            // Both values must be at least 1. On a bad value the field is set to 1, but `bad` ends
            // the loop and the command prints usage.
            const std::optional<int> value = ParseInt(args[++i], 1, std::numeric_limits<int>::max());
            bad = !value;
            (arg == "--first" ? request.first : request.count) = value.value_or(1);
        } else if (arg == "--side" && hasValue) {
            const QString side = args[++i];
            bad = side != "1" && side != "2" && side != "both";
            request.settings.sideToPrint =
                side == "both" ? PrintSide::Both : side == "2" ? PrintSide::Back : PrintSide::Front;
            // Keeps the side as a number for the print-shop request: 0 for "both", otherwise 1 or
            // 2 from toInt.
            sideNumber = side == "both" ? 0 : side.toInt();
        } else if (arg == "--dpi" && hasValue) {
            const std::optional<int> dpi = ParseInt(args[++i], 100, 600);
            bad = !dpi;
            if (dpi)
                request.dpi = *dpi;
        } else if (arg == "--crop-marks") {
            request.settings.cropMarks = true;
        } else if (arg == "--corner-marks") {
            request.settings.cornerMarks = true;
        } else if (!arg.startsWith('-') && input.isEmpty()) {
            input = arg;
        } else {
            bad = true;
        }
    }
    // Sheets take one mode; print-shop pages take none, and both may be split into a file each.
    const ExportFileType* type = ExportFileTypeOfPath(request.outputPath);
    // Without --print-shop, either a mode or --file-each is required, but not both. With
    // --print-shop, a mode is refused and the output must be a known non-image type. --bleed needs
    // --print-shop, and an output path whose type is unknown is always refused. For example,
    // `--print-shop --sheet-each` and `--one-card-each --file-each` both print usage.
    if (bad || input.isEmpty() || request.peoplePath.isEmpty() || request.outputPath.isEmpty() ||
        (mode && request.fileEach) ||
        (printShop ? mode.has_value() || !type || type->IsImage() : !mode && !request.fileEach) ||
        (bleedMm && !printShop) || !type)
        return MergeUsage();
    // When only --file-each or --print-shop was given, the request falls back to SheetEach.
    request.mode = mode.value_or(MergeMode::SheetEach);
    // The print-shop request copies crop marks, side and output path from the merge options, so
    // they are not given twice. Bleed falls back to PrintShopRequest::kDefaultBleedMm.
    if (printShop) {
        printShop->bleedMm = bleedMm.value_or(PrintShopRequest::kDefaultBleedMm);
        printShop->cropMarks = request.settings.cropMarks;
        printShop->side = sideNumber;
        printShop->outputPath = request.outputPath;
        request.printShop = printShop;
    }

    CQuillonDoc doc;
    if (!LoadDesignForCommand(input, doc))
        return kFailed;
    // Passing false keeps the design's own card size even when a layout is chosen. A layout that
    // cannot be used ends the command before any merging.
    if (const std::optional<QString> problem = sheet.Apply(request.settings, doc, false)) {
        PrintError(*problem);
        return kFailed;
    }
    // The merge is given the display unit stored in the settings.
    request.unit = DisplayUnitFromStored(CSettingsStore().ReadUnitType());
    const MergeResult result = quillon::RunMerge(doc, request);
    for (const QString& warning : result.warnings)
        PrintError("warning: " + warning);
    // Preflight findings are printed before `result.ok` is checked, so they appear even when the
    // merge failed.
    PrintPreflight(result.preflight, result.colourConversion);
    if (!result.ok) {
        PrintError(result.message);
        return kFailed;
    }
    // For example, 12 people split over 12 files prints "12 people in 12 files", and on sheets "12
    // people on 2 pages".
    if (request.fileEach)
        QTextStream(stdout) << QString("%1 people in %2 files\n").arg(result.people).arg(result.files.size());
    else
        QTextStream(stdout) << QString("%1 people on %2 pages\n").arg(result.people).arg(result.pages);
    return kOk;
}

}  // namespace quillon::cli
