#include "app/SettingsStore.h"
#include "app/UserProfile.h"
#include "cli/Commands.h"
#include "document/DesignFile.h"
#include "document/FileMessages.h"
#include "document/NewDesign.h"
#include "document/QuillonDoc.h"
#include "elements/PictureDecoder.h"
#include "wizard/NewDesignChoice.h"
#include "wizard/StandardCardSizes.h"

namespace quillon::cli {

namespace {

const char* const kUsageText =
    "usage: quillon-cli new -o OUT.qcd [--template T.qtp] [--background IMAGE] [--width IN] [--height IN] "
    "[--two-sided] [--blank]";

int UsageError() {
    PrintError(QString::fromLatin1(kUsageText));
    return kUsage;
}

}  // namespace

int RunNew(const QStringList& args) {
    NewDesignChoice choice;
    QString output;
    bool sizeGiven = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--two-sided") {
            choice.twoSided = true;
        } else if (arg == "--blank") {
            choice.blank = true;
        } else if (!hasValue) {
            return UsageError();
        } else if (arg == "-o") {
            output = args[++i];
        } else if (arg == "--template") {
            choice.templatePath = args[++i];
        } else if (arg == "--background") {
            choice.backgroundPath = args[++i];
        } else if (arg == "--width" || arg == "--height") {
            bool ok = false;
            const float inches = args[++i].toFloat(&ok);
            if (!ok || !(inches > 0.0f) || inches > 100.0f) return UsageError();
            (arg == "--width" ? choice.widthInches : choice.heightInches) = inches;
            sizeGiven = true;
        } else {
            return UsageError();
        }
    }
    if (output.isEmpty()) return UsageError();
    CSettingsStore settings;
    // Without a size the card takes the template's own, as the wizard offers it: a vertical
    // template makes a vertical card.
    if (!sizeGiven && !choice.blank && !choice.templatePath.isEmpty()) {
        const QSize own = RenderTemplatePreview(choice.templatePath, {}, CUserProfile::Load(settings)).cardSize;
        if (own.isValid() && !own.isEmpty()) {
            choice.widthInches = float(own.width()) / 100.0f;
            choice.heightInches = float(own.height()) / 100.0f;
        }
    }
    // The same size rule as the new design wizard: a card of a fraction of an inch
    // would render, print and export as nothing.
    if (!IsCardSizeInRange({choice.widthInches, choice.heightInches})) {
        PrintError(QString::fromLatin1(kCardSizeRangeMessage));
        return kFailed;
    }
    // The wizard offers only pictures it can show; a background that cannot be read would
    // otherwise be stored as an empty picture.
    if (!choice.blank && !choice.backgroundPath.isEmpty() && LoadPictureFile(choice.backgroundPath).isNull()) {
        PrintError(file_messages::PictureUnreadable(choice.backgroundPath));
        return kFailed;
    }

    CQuillonDoc doc(CUserProfile::Load(settings));
    FileResult result = NewDesignFromChoice(doc, choice, settings);
    for (const QString& warning : result.warnings) PrintError(warning);
    if (!result.ok) {
        PrintError(result.message);
        return kFailed;
    }
    result = SaveDesignFile(output, doc);
    if (!result.ok) {
        PrintError(result.message);
        return kFailed;
    }
    return kOk;
}

}  // namespace quillon::cli
