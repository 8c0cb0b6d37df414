/*
 * Implements the effect command, which applies one picture effect to an image file and writes the
 * result as PNG. The arguments fill an EffectRequest; the picture is decoded, colour-keyed and
 * checked for transparency as a picture in a design would be. The effect then runs with the parsed
 * parameters. The output goes through AtomicFile, so the target file is replaced only when the
 * write commits.
 */
#include <QImageWriter>
#include <QString>

#include "cli/Commands.h"
#include "core/AtomicFile.h"
#include "document/FileMessages.h"
#include "effects/EffectCatalog.h"
#include "effects/PictureEffect.h"
#include "elements/PictureDecoder.h"
#include "elements/PictureOps.h"

// quillon-cli effect IN_IMAGE CODE -o OUT.png [--value1 N] [--value2 N] [--value3 N]
//   [--back-colour 0x00BBGGRR] [--edges SUBSET_OF_ltrb] [--shadow]
namespace quillon::cli {
namespace {

struct EffectRequest {
    QString input;
    QString output;
    int code = 0;
    EffectParams params;
};

bool ParseEdges(const QString& text, EffectParams& p) {
    // All four edges are cleared first, so "--edges lt" sets exactly left and top, an empty value
    // clears every edge, and a repeated letter does no harm.
    p.left = p.top = p.right = p.bottom = 0;
    for (QChar c : text.toLower()) {
        int32_t* edge = c == 'l'   ? &p.left
                        : c == 't' ? &p.top
                        : c == 'r' ? &p.right
                        : c == 'b' ? &p.bottom
                                   : nullptr;
        // Any other character, as in "lx", makes the whole value bad.
        if (!edge) return false;
        *edge = 1;
    }
    return true;
}

// Returns an empty string on success, else what is wrong with the arguments.
QString ParseArguments(const QStringList& args, EffectRequest& request) {
    QStringList positional;
    // Options are collected first and applied later, because the defaults they override depend on
    // CODE, which may appear after them.
    QStringList valueOptions;  // options given, applied once the code is known
    QList<QString> values;
    bool shadow = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--shadow")) {
            shadow = true;
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1 && !arg[1].isDigit()) {
            if (i + 1 >= args.size()) return QStringLiteral("%1 needs a value").arg(arg);
            valueOptions << arg;
            // The next argument is taken as the value whatever it looks like, so "-o --shadow"
            // names the output "--shadow".
            values << args[++i];
        } else {
            positional << arg;
        }
    }
    if (positional.size() != 2) return QStringLiteral("expected IN_IMAGE and CODE");
    request.input = positional[0];
    request.code = EffectCodeFromText(positional[1]);
    if (request.code == 0) return QStringLiteral("unknown effect \"%1\"").arg(positional[1]);
    // The effect's defaults come first; the white background and the --shadow flag then override
    // them.
    request.params = DefaultEffectParams(*FindEffect(request.code));
    request.params.backColour = 0x00FFFFFF;
    request.params.shadow = shadow ? 1 : 0;

    // Options are applied in the order given, so "--value1 3 --value1 5" leaves 5.
    for (int i = 0; i < valueOptions.size(); ++i) {
        const QString& option = valueOptions[i];
        const QString& value = values[i];
        bool ok = true;
        if (option == QLatin1String("-o")) {
            request.output = value;
        } else if (option == QLatin1String("--value1")) {
            request.params.value1 = value.toInt(&ok);
        } else if (option == QLatin1String("--value2")) {
            request.params.value2 = value.toInt(&ok);
        } else if (option == QLatin1String("--value3")) {
            request.params.value3 = value.toInt(&ok);
        } else if (option == QLatin1String("--back-colour") || option == QLatin1String("--back-color")) {
            // Base 0 accepts "0x" hex, leading-zero octal or decimal; anything above 0x00FFFFFF,
            // such as 0x01000000, is a bad value.
            request.params.backColour = value.toUInt(&ok, 0);
            ok = ok && request.params.backColour <= 0x00FFFFFFu;
        } else if (option == QLatin1String("--edges")) {
            ok = ParseEdges(value, request.params);
        } else {
            // Unknown options are reported only after CODE is checked, so a bad code is reported
            // first.
            return QStringLiteral("unknown option %1").arg(option);
        }
        if (!ok) return QStringLiteral("bad value for %1: %2").arg(option, value);
    }
    if (request.output.isEmpty()) return QStringLiteral("-o OUT.png is required");
    return {};
}

// Whether any pixel is fully transparent, as a picture read from a design
// file is judged; this also counts the pixels that the colour key cleared.
bool HasTransparentPixel(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(row[x]) == 0) return true;
        }
    }
    return false;
}

}  // namespace

int RunEffect(const QStringList& args) {
    EffectRequest request;
    const QString problem = ParseArguments(args, request);
    if (!problem.isEmpty()) {
        PrintError(QStringLiteral("quillon-cli effect: ") + problem);
        return kUsage;
    }

    const QImage decoded = LoadPictureFile(request.input);
    if (decoded.isNull()) {
        PrintError(file_messages::PictureUnreadable(request.input));
        return kFailed;
    }
    EffectTarget target;
    // The colour key is applied before the transparency check, so pixels it cleared count as
    // transparent.
    target.picture = ApplyColourKey(decoded, nullptr);
    target.hasTransparency = HasTransparentPixel(target.picture);
    target.pixelWidth = target.picture.width();
    target.pixelHeight = target.picture.height();

    // Only the Failed status stops the command; any other outcome goes on to write the picture.
    if (ApplyPictureEffect(target, request.code, request.params) == EffectStatus::Failed) {
        PrintError(QString::fromLatin1(kEffectFailureMessage));
        return kFailed;
    }
    AtomicFile file(request.output);
    // If opening, writing or committing fails, the temporary output is discarded and the cause
    // comes from file.Failure().
    if (!file.Open() || !QImageWriter(&file.Device(), "png").write(target.picture) || !file.Commit()) {
        file.Discard();
        PrintError(file_messages::WriteFailureMessage(file.Failure(), request.output, file_messages::kWriteFailed));
        return kFailed;
    }
    return kOk;
}

}  // namespace quillon::cli
