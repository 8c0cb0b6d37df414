/*
 * Renders one side of a design to a PNG file at a chosen resolution. Side and dpi are checked
 * while parsing, and the first bad argument returns usage. The card is rendered at a scale of dpi
 * / 100 and written through AtomicFile. Any failure to open, encode or commit reports "Failed to
 * save.".
 */
#include "cli/Commands.h"
#include "document/DesignFile.h"
#include "document/QuillonDoc.h"
#include "export/CardRenderer.h"
#include "core/AtomicFile.h"
#include "export/ExportRequest.h"
#include "export/encoders/ImageEncoders.h"

namespace quillon::cli {

namespace {

int RenderUsage()
{
    PrintError(QStringLiteral("usage: quillon-cli render FILE -o OUT.png [--side 1|2] [--dpi 100..600]"));
    return kUsage;
}

}  // namespace

int RunRender(const QStringList& args)
{
    QString input, output;
    int side = 1, dpi = kDefaultExportDpi;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        bool ok = true;
        if (arg == QLatin1String("-o") && hasValue) {
            output = args[++i];
        } else if (arg == QLatin1String("--side") && hasValue) {
            side = args[++i].toInt(&ok);
            if (!ok || (side != 1 && side != 2))
                return RenderUsage();
        } else if (arg == QLatin1String("--dpi") && hasValue) {
            dpi = args[++i].toInt(&ok);
            if (!ok || dpi < 100 || dpi > 600)
                return RenderUsage();
        } else if (!arg.startsWith('-') && input.isEmpty()) {
            input = arg;
        } else {
            return RenderUsage();
        }
    }
    if (input.isEmpty() || output.isEmpty())
        return RenderUsage();

    CQuillonDoc doc;
    if (!LoadDesignForCommand(input, doc))
        return kFailed;
    // The scale is dpi / 100, so 300 dpi renders at 3.0. A null image means the card size could
    // not be rendered.
    const QImage card = RenderSide(doc, side, dpi / 100.0);
    if (card.isNull()) {
        PrintError(QStringLiteral("The card size of this design cannot be rendered."));
        return kFailed;
    }
    AtomicFile file(output);
    // The dpi is passed to the encoder as well. The || chain short-circuits, so Commit runs only
    // after a successful open and encode.
    if (!file.Open() || !EncodePng(card, dpi, file.Device()) || !file.Commit()) {
        PrintError(QStringLiteral("Failed to save."));
        return kFailed;
    }
    return kOk;
}

}  // namespace quillon::cli
