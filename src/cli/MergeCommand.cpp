#include <QFileInfo>
#include <QTextStream>

#include "cli/Commands.h"
#include "cli/SheetOptions.h"
#include "document/QuillonDoc.h"
#include "merge/MergeJob.h"

namespace quillon::cli {
namespace {
int MergeUsage() {
    PrintError(QString("usage: quillon-cli merge TEMPLATE_OR_DESIGN (--csv FILE.csv | --vcard FILE.vcf) "
                       "-o OUT.(pdf|bmp|jpg|jpeg|gif|png|tif) (--one-card-each | --sheet-each) [--side 1|2|both] "
                       "[--crop-marks] [--corner-marks] [--dpi N] ") +
               SheetOptions::kUsage);
    return kUsage;
}

const QStringList kOutputTypes = {"pdf", "bmp", "jpg", "jpeg", "gif", "png", "tif"};
}  // namespace

int RunMerge(const QStringList& args) {
    QString input;
    MergeRequest request;
    std::optional<MergeMode> mode;
    SheetOptions sheet;
    bool bad = false;
    for (qsizetype i = 0; i < args.size() && !bad; ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (sheet.Take(args, i, bad))
            continue;
        if (arg == "-o" && hasValue) {
            request.outputPath = args[++i];
        } else if ((arg == "--csv" || arg == "--vcard") && hasValue && request.peoplePath.isEmpty()) {
            request.peoplePath = args[++i];
            request.format = arg == "--csv" ? PeopleFormat::Csv : PeopleFormat::VCard;
        } else if ((arg == "--one-card-each" || arg == "--sheet-each") && !mode) {
            mode = arg == "--one-card-each" ? MergeMode::OneCardEach : MergeMode::SheetEach;
        } else if (arg == "--side" && hasValue) {
            const QString side = args[++i];
            bad = side != "1" && side != "2" && side != "both";
            request.settings.sideToPrint =
                side == "both" ? PrintSide::Both : side == "2" ? PrintSide::Back : PrintSide::Front;
        } else if (arg == "--dpi" && hasValue) {
            const std::optional<int> dpi = ParseInt(args[++i], 100, 600);
            bad = !dpi;
            request.dpi = dpi.value_or(300);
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
    if (bad || input.isEmpty() || request.peoplePath.isEmpty() || request.outputPath.isEmpty() || !mode ||
        !kOutputTypes.contains(QFileInfo(request.outputPath).suffix().toLower()))
        return MergeUsage();
    request.mode = *mode;

    CQuillonDoc doc;
    if (!LoadDesignForCommand(input, doc))
        return kFailed;
    if (const std::optional<QString> problem = sheet.Apply(request.settings, doc, false)) {
        PrintError(*problem);
        return kFailed;
    }
    const MergeResult result = quillon::RunMerge(doc, request);
    for (const QString& warning : result.warnings)
        PrintError("warning: " + warning);
    if (!result.ok) {
        PrintError(result.message);
        return kFailed;
    }
    QTextStream(stdout) << QString("%1 people on %2 pages\n").arg(result.people).arg(result.pages);
    return kOk;
}

}  // namespace quillon::cli
