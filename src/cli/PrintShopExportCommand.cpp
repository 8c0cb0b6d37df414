/*
 * Implements the print-shop form of the export command. It reads bleed, crop marks, side, colour
 * profile and output path into a PrintShopRequest, loads the design, and writes a print-shop PDF
 * titled with the input's base name. Unlike merge and print, it returns usage at the first
 * unusable argument. PrintPreflight is also used by merge; it prints each preflight finding and
 * any colour conversion note to stderr as warnings.
 */
#include <QFileInfo>
#include <QTextStream>

#include "app/DisplayUnit.h"
#include "app/SettingsStore.h"
#include "cli/Commands.h"
#include "document/QuillonDoc.h"
#include "export/printshop/PrintShopExport.h"

namespace quillon::cli {

namespace {
int PrintShopUsage() {
    PrintError("usage: quillon-cli export FILE -o OUT.pdf --print-shop [--bleed MM] [--crop-marks] [--side 1|2|both] [--profile CMYK.icc]");
    return kUsage;
}
}  // namespace

int RunPrintShopExport(const QStringList& args) {
    QString input;
    PrintShopRequest request;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        // The flag itself is skipped, since it only selected this command form.
        if (arg == "--print-shop") {
            continue;
        } else if (arg == "-o" && hasValue) {
            request.outputPath = args[++i];
        } else if (arg == "--bleed" && hasValue) {
            bool number = false;
            request.bleedMm = args[++i].toDouble(&number);
            if (!number)
                return PrintShopUsage();
        } else if (arg == "--profile" && hasValue) {
            request.profilePath = args[++i];
        } else if (arg == "--crop-marks") {
            request.cropMarks = true;
        } else if (arg == "--side" && hasValue) {
            const QString side = args[++i];
            if (side != "1" && side != "2" && side != "both")
                return PrintShopUsage();
            // 0 stands for both sides; "1" and "2" become 1 and 2.
            request.side = side == "both" ? 0 : side.toInt();
        } else if (!arg.startsWith('-') && input.isEmpty()) {
            input = arg;
        } else {
            return PrintShopUsage();
        }
    }
    // The output must end in .pdf in any letter case. A missing -o leaves an empty path, which has
    // no suffix and is refused.
    if (input.isEmpty() || QFileInfo(request.outputPath).suffix().toLower() != "pdf")
        return PrintShopUsage();
    // The bleed range is checked before the design is loaded, and a bad range is a usage error.
    if (const std::optional<QString> problem = BleedProblem(request.bleedMm)) {
        PrintError(*problem);
        return kUsage;
    }

    CQuillonDoc doc;
    if (!LoadDesignForCommand(input, doc))
        return kFailed;
    const DisplayUnit unit = DisplayUnitFromStored(CSettingsStore().ReadUnitType());
    const PrintShopResult result =
        ExportPrintShopPdf(doc, request, QFileInfo(input).completeBaseName(), unit);
    PrintPreflight(result.preflight, result.colourConversion);
    return ReportOutcome(result.ok, result.message);
}

void PrintPreflight(const std::vector<PreflightFinding>& findings, const QString& colourConversion) {
    for (const QString& line : PreflightLines(findings))
        PrintError("warning: " + line);
    // An empty string means no colour conversion note was produced.
    if (!colourConversion.isEmpty())
        PrintError("warning: " + colourConversion);
}

}  // namespace quillon::cli
