// Regenerates the shipped content: quillon-make-content SET RESOURCES_DIR [ARGS]
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

#include "Generators.h"

using namespace quillon::content;

// Picks one generator by name and passes it the resources folder, plus a third argument for
// clipart and contact-sheet.
int main(int argc, char** argv) {
    // Uses the offscreen platform unless the caller set one, so the tool runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Returns 2 for bad arguments, keeping it apart from 1, a generator failure.
    const auto usage = [] {
        std::fputs("usage: quillon-make-content templates|backgrounds|contact-icons|app-icons RESOURCES\n"
                   "       quillon-make-content clipart RESOURCES OPENCLIPART_PNG_FOLDER\n"
                   "       quillon-make-content contact-sheet RESOURCES OUT.png\n",
                   stderr);
        return 2;
    };
    if (argc < 3)
        return usage();
    const QString set = QString::fromLocal8Bit(argv[1]);
    const QString resources = QString::fromLocal8Bit(argv[2]);
    // If a set that needs the third argument gets none, it falls through to the usage message.
    const QString extra = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    bool ok = false;
    if (set == "templates")
        ok = WriteTemplates(resources);
    else if (set == "backgrounds")
        ok = WriteBackgrounds(resources);
    else if (set == "contact-icons")
        ok = WriteContactIcons(resources);
    else if (set == "app-icons")
        ok = WriteAppIcons(resources);
    else if (set == "clipart" && !extra.isEmpty())
        ok = WriteClipArt(resources, extra);
    else if (set == "contact-sheet" && !extra.isEmpty())
        ok = WriteContactSheet(resources, extra);
    else
        return usage();
    return ok ? 0 : 1;
}
