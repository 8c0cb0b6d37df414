/*
 * Implements the export command. It parses the output path, resolution, side and sheet options
 * into an ExportRequest and SheetOptions, and hands --print-shop runs to RunPrintShopExport. It
 * then loads the design, applies the sheet options and picks the side. The fit and time questions
 * become stderr warnings, and CardExport runs with terminal progress. The exit code follows
 * ReportOutcome.
 */
#include <QFileInfo>
#include <QTextStream>

#include "cli/Commands.h"
#include "cli/SheetOptions.h"
#include "cli/TerminalProgress.h"
#include "document/DesignFile.h"
#include "document/QuillonDoc.h"
#include "export/CardExport.h"
#include "export/CardRenderer.h"
#include "export/ExportChecks.h"
#include "export/ExportFileTypes.h"

namespace quillon::cli {
namespace {
int ExportUsage() {
    PrintError("usage: quillon-cli export FILE -o " + ExportOutputUsage() +
               " [--dpi N] [--one-card] [--side 1|2|both] " + SheetOptions::kUsage +
               "\n       quillon-cli export FILE -o OUT.pdf --print-shop [--bleed MM] [--crop-marks] [--side 1|2|both] [--profile CMYK.icc]");
    return kUsage;
}
}  // namespace

int RunExport(const QStringList& args) {
    // "--print-shop" anywhere in the arguments sends the whole list to the print-shop export.
    if (args.contains("--print-shop"))
        return RunPrintShopExport(args);
    QString input;
    QString side = "1";
    ExportRequest request;
    SheetOptions sheet;
    bool bad = false;
    // Parsing stops at the first bad argument; sheet options are offered to SheetOptions first and
    // consume their own values.
    for (qsizetype i = 0; i < args.size() && !bad; ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (sheet.Take(args, i, bad))
            continue;
        // An option that needs a value matches only when one follows, so a trailing "-o" falls
        // through and counts as bad.
        if (arg == "-o" && hasValue) {
            request.outputPath = args[++i];
        } else if (arg == "--dpi" && hasValue) {
            // 100 to 600 dpi gives a factor of 1.0 to 6.0, so 300 gives 3.0; a value out of range
            // is a usage error.
            const std::optional<int> dpi = ParseInt(args[++i], 100, 600);
            bad = !dpi;
            if (dpi)
                request.dpiFactor = *dpi / 100.0;
        } else if (arg == "--one-card") {
            request.oneCard = true;
        } else if (arg == "--side" && hasValue) {
            side = args[++i];
            bad = side != "1" && side != "2" && side != "both";
        } else if (!arg.startsWith('-') && input.isEmpty()) {
            input = arg;
        } else {
            bad = true;
        }
    }
    // The output's extension must be in the export type table; a missing -o also ends here with
    // the usage message.
    const ExportFileType* type = ExportFileTypeOfPath(request.outputPath);
    if (bad || input.isEmpty() || !type)
        return ExportUsage();
    request.fileType = QFileInfo(request.outputPath).suffix().toLower();
    request.imageOutput = type->IsImage();

    CQuillonDoc doc;
    if (!LoadDesignForCommand(input, doc))
        return kFailed;

    PrintSettings settings;
    if (const std::optional<QString> problem = sheet.Apply(settings, doc, true)) {
        PrintError(*problem);
        return kFailed;
    }
    request.bothSides = side == "both";
    // An image holds one side only, so "both" becomes a warning and only the current side is
    // saved.
    if (request.bothSides && request.imageOutput) {
        PrintError("warning: This option is for PDF only.\n\nFor saving as image, only the current card side will be "
                   "saved. ");
        request.bothSides = false;
    }
    // "both" starts from side 1.
    doc.SwitchSide(side == "2" ? 2 : 1);

    // These are questions an interactive run would ask; here each one is only printed, and the
    // export goes ahead.
    for (const std::optional<QString>& question :
         {FitQuestion(request, settings.rows, settings.columns, doc.CardWidth(), doc.CardHeight(), doc.PaperWidth(),
                      doc.PaperHeight()),
          TimeQuestion(request, doc.SideCount())}) {
        if (question)
            PrintError("warning: " + *question);
    }

    TerminalProgress progress;
    const ExportResult result = CardExport(doc, settings, RenderSide, progress).Run(request);
    return ReportOutcome(result.ok, result.message);
}

}  // namespace quillon::cli
