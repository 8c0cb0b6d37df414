/*
 * Parses the print command's options into PrintSettings, a PrinterCalibration and an optional
 * PDF/X-4 finishing step, then loads the design, applies the sheet layout options and prints to a
 * PDF through PrintJob. Calibration options are matched through a table of member pointers, so one
 * branch parses all of them. Argument errors, an invalid calibration and --profile without
 * --pdf-x4 return kUsage. Load, layout, profile and printing failures return kFailed after the
 * message is printed.
 */
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

#include "cli/Commands.h"
#include "cli/SheetOptions.h"
#include "document/DesignFile.h"
#include "document/QuillonDoc.h"
#include "export/printshop/PdfX4.h"
#include "printing/PrintJob.h"
#include "printing/PrinterCalibration.h"

namespace quillon::cli {
namespace {
int PrintUsage() {
    PrintError(QString("usage: quillon-cli print FILE -o OUT.pdf [--pages N] [--side 1|2|both] [--start-row R] "
                       "[--start-column C] [--crop-marks] [--corner-marks] [--offset-x IN] [--offset-y IN] "
                       "[--scale PCT] [--back-offset-x IN] [--back-offset-y IN] [--pdf-x4 [--profile CMYK.icc]] ") +
               SheetOptions::kUsage);
    return kUsage;
}
}  // namespace

int RunPrint(const QStringList& args) {
    QString input, output;
    PrintSettings settings;
    std::optional<int> startRow, startColumn;
    SheetOptions sheet;
    PrinterCalibration calibration;
    bool pdfX4 = false;
    QString profilePath;
    // Binds an option name to the PrinterCalibration member it sets.
    struct CalibrationOption {
        const char* name;
        double PrinterCalibration::*value;
    };
    static const CalibrationOption calibrationOptions[] = {
        {"--offset-x", &PrinterCalibration::offsetX},         {"--offset-y", &PrinterCalibration::offsetY},
        {"--scale", &PrinterCalibration::scalePercent},       {"--back-offset-x", &PrinterCalibration::backOffsetX},
        {"--back-offset-y", &PrinterCalibration::backOffsetY},
    };
    bool bad = false;
    for (qsizetype i = 0; i < args.size() && !bad; ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (sheet.Take(args, i, bad))
            continue;
        // A calibration option given without a value is not handled here. It falls through the
        // branches below to the final else and sets `bad`.
        const auto calibrationOption = std::find_if(std::begin(calibrationOptions), std::end(calibrationOptions),
                                                    [&](const CalibrationOption& o) { return arg == o.name; });
        if (calibrationOption != std::end(calibrationOptions) && hasValue) {
            bool ok = false;
            // Any number is accepted at this point; ranges are checked after parsing by
            // CalibrationProblem.
            calibration.*calibrationOption->value = args[++i].toDouble(&ok);
            bad = !ok;
            continue;
        }
        if (arg == "-o" && hasValue) {
            output = args[++i];
        } else if (arg == "--pages" && hasValue) {
            const std::optional<int> pages = ParseInt(args[++i], 1, 1000);
            bad = !pages;
            // On a bad count the value is 1, but `bad` ends the loop and the command prints usage.
            settings.pages = pages.value_or(1);
        } else if (arg == "--side" && hasValue) {
            const QString side = args[++i];
            bad = side != "1" && side != "2" && side != "both";
            settings.sideToPrint = side == "both" ? PrintSide::Both : side == "2" ? PrintSide::Back : PrintSide::Front;
        } else if ((arg == "--start-row" || arg == "--start-column") && hasValue) {
            // Stored as optional so that an absent start cell can default to 1 after the grid is
            // known.
            const std::optional<int> value = ParseInt(args[++i], 1, 1000);
            bad = !value;
            (arg == "--start-row" ? startRow : startColumn) = value;
        } else if (arg == "--pdf-x4") {
            pdfX4 = true;
        } else if (arg == "--profile" && hasValue) {
            profilePath = args[++i];
        } else if (arg == "--crop-marks") {
            settings.cropMarks = true;
        } else if (arg == "--corner-marks") {
            settings.cornerMarks = true;
        } else if (!arg.startsWith('-') && input.isEmpty()) {
            input = arg;
        } else {
            bad = true;
        }
    }
    if (bad || input.isEmpty() || output.isEmpty())
        return PrintUsage();
    // Calibration is checked before the design is loaded, so bad values fail fast as a usage
    // error.
    if (const std::optional<QString> problem = CalibrationProblem(calibration)) {
        PrintError(*problem);
        return kUsage;
    }

    CQuillonDoc doc;
    if (!LoadDesignForCommand(input, doc))
        return kFailed;
    // False leaves the design's card size as it is; only the grid, spacing, turn and paper size
    // follow the options.
    if (const std::optional<QString> problem = sheet.Apply(settings, doc, false)) {
        PrintError(*problem);
        return kFailed;
    }
    // As the print options dialog does: a start cell past the grid becomes its last row or column.
    settings.startRow = std::min(startRow.value_or(1), settings.rows);
    // For example, --start-column 4 on a 3-column grid starts in column 3, and without the option
    // the start is column 1.
    settings.startColumn = std::min(startColumn.value_or(1), settings.columns);

    // Stays default-constructed unless --pdf-x4 is given; it is handed to PrintToPdf either way.
    PdfFinisher finish;
    if (pdfX4) {
        // Yields either the CMYK profile or an error message. When --profile was not given, the
        // empty path is passed as it is.
        const std::variant<CmykProfile, QString> profile = ChosenCmykProfile(profilePath);
        if (const QString* error = std::get_if<QString>(&profile)) {
            PrintError(*error);
            return kFailed;
        }
        PdfX4Settings x4;
        x4.profile = std::get<CmykProfile>(profile);
        // The PDF/X-4 title comes from the input file's base name, and the output path serves as
        // the file key.
        x4.title = QFileInfo(input).completeBaseName();
        x4.fileKey = output;
        // Captures the settings by value, so the finisher still holds them after this block ends.
        finish = [x4](const QByteArray& pdf) { return MakePdfX4(pdf, x4, std::nullopt); };
    } else if (!profilePath.isEmpty()) {
        // --profile is used only for PDF/X-4, so on its own it is a usage error.
        return PrintUsage();
    }

    PrintJob job(doc, settings);
    // Calibration must be set before PrintToPdf for it to apply to the output.
    job.SetCalibration(calibration);
    if (const std::optional<QString> error = job.PrintToPdf(output, finish)) {
        PrintError(*error);
        return kFailed;
    }
    return kOk;
}

}  // namespace quillon::cli
