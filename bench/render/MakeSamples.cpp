// Writes the sample designs and templates: quillon-make-samples RESOURCES_DIR
#include "SampleCards.h"
#include "document/DesignFile.h"
#include "document/QuillonDoc.h"
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

using namespace quillon;

namespace {

// A fresh document is built with `build` and saved as a template or as a design. On failure, the
// path and the message are printed to stderr, and the save's success is returned.
bool Write(const QString& path, void (*build)(CQuillonDoc&), bool asTemplate)
{
    CQuillonDoc doc;
    build(doc);
    const FileResult result = asTemplate ? SaveTemplateFile(path, doc) : SaveDesignFile(path, doc);
    if (!result.ok)
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(result.message));
    return result.ok;
}

}  // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is chosen only when none is set, so the tool runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Exactly one argument, the resources folder, is accepted. Otherwise usage is printed and the
    // exit code is 2.
    if (argc != 2) {
        std::fputs("usage: quillon-make-samples RESOURCES_DIR\n", stderr);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // mkpath creates the subfolders when they are missing.
    root.mkpath("Samples");
    root.mkpath("Templates");
    bool ok = Write(root.filePath("Samples/Sampler.qcd"), samples::BuildSampler, false);
    // Using &= keeps writing after a failure, so every file is attempted. The exit code is 1 if
    // any save failed.
    ok &= Write(root.filePath("Samples/Northwind.qcd"), samples::BuildCorporateCard, false);
    ok &= Write(root.filePath("Samples/LumenStudio.qcd"), samples::BuildStudioCard, false);
    ok &= Write(root.filePath("Samples/Greenleaf.qcd"), samples::BuildGardenCard, false);
    ok &= Write(root.filePath("Templates/Classic.qtp"), samples::BuildTemplateClassic, true);
    ok &= Write(root.filePath("Templates/Modern.qtp"), samples::BuildTemplateModern, true);
    ok &= Write(root.filePath("Templates/Bold.qtp"), samples::BuildTemplateBold, true);
    ok &= Write(root.filePath("Templates/Elegant.qtp"), samples::BuildTemplateElegant, true);
    return ok ? 0 : 1;
}
