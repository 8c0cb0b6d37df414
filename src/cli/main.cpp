#include <QGuiApplication>
#include <QLocale>
#include <QTextStream>

#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/Commands.h"
#include "core/Leftovers.h"
#include "core/ScratchFolder.h"
#include "export/ExportFileTypes.h"

namespace quillon::cli {
QString ExportOutputUsage() { return "OUT.(" + ExportExtensions().join('|') + ')'; }
}  // namespace quillon::cli

namespace {
struct Command {
    const char* name;
    int (*run)(const QStringList&);
    QString usage;
};

const Command kCommands[] = {
    {"dump", quillon::cli::RunDump, "dump FILE"},
    {"new", quillon::cli::RunNew,
     "new -o OUT.qcd [--template T.qtp] [--background IMAGE] [--width IN] [--height IN] [--two-sided] [--blank]"},
    {"render", quillon::cli::RunRender, "render FILE -o OUT.png [--side 1|2] [--dpi 100..600]"},
    {"effect", quillon::cli::RunEffect,
     "effect IN_IMAGE CODE -o OUT.png [--value1 N] [--value2 N] [--value3 N] [--back-colour 0x00BBGGRR] "
     "[--edges ltrb] [--shadow]"},
    {"export", quillon::cli::RunExport,
     "export FILE -o " + quillon::cli::ExportOutputUsage() +
         " [--dpi N] [--one-card] [--side 1|2|both] [layout options]\n"
         "  quillon-cli export FILE -o OUT.pdf --print-shop [--bleed MM] [--crop-marks] [--side 1|2|both] [--profile CMYK.icc]"},
    {"print", quillon::cli::RunPrint,
     "print FILE -o OUT.pdf [--pages N] [--side 1|2|both] [--start-row R] [--start-column C] [--crop-marks] "
     "[--corner-marks] [--offset-x IN] [--offset-y IN] [--scale PCT] [--back-offset-x IN] [--back-offset-y IN] "
     "[--pdf-x4 [--profile CMYK.icc]] [layout options]"},
    {"layouts", quillon::cli::RunLayouts, "layouts [--file FILE]"},
    {"spell", quillon::cli::RunSpell, "spell FILE"},
    {"merge", quillon::cli::RunMerge, quillon::cli::MergeUsageLine()},
    {"qr", quillon::cli::RunQr,
     "qr FILE.qcd -o OUT.qcd (--vcard | --text TEXT) [--side 1|2] [--left IN --top IN --size IN] "
     "[--level L|M|Q|H]"},
};

int Usage() {
    std::fputs("usage: quillon-cli COMMAND [ARGS]\n", stderr);
    for (const Command& c : kCommands)
        std::fprintf(stderr, "  quillon-cli %s\n", qPrintable(c.usage));
    return quillon::cli::kUsage;
}
}  // namespace

namespace quillon::cli {
void PrintError(const QString& message) {
    QTextStream err(stderr);
    err << message << '\n';
}

int ReportOutcome(bool ok, const QString& message) {
    if (!ok) {
        PrintError(message);
        return kFailed;
    }
    QTextStream(stdout) << message << '\n';
    return kOk;
}

int NotAvailable(const char* command) {
    std::fprintf(stderr, "quillon-cli: the %s command is not available in this build\n", command);
    return kFailed;
}
}  // namespace quillon::cli

int main(int argc, char** argv) {
    quillon::InstallInterruptCleanup();
    // Text and pictures need a GUI application; without a display use the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Batch runs (cron, CI, ssh) often have no runtime folder; give Qt the private one
    // it would fall back to, so that it does not warn on every run.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const std::string runtime = "/tmp/runtime-" + std::to_string(getuid());
        struct stat info {};
        if (mkdir(runtime.c_str(), 0700) == 0 ||
            (stat(runtime.c_str(), &info) == 0 && info.st_uid == getuid() && (info.st_mode & 077) == 0))
            qputenv("XDG_RUNTIME_DIR", runtime.c_str());
    }
    QGuiApplication app(argc, argv);
    // What the tool writes is the same under every locale: the C library's numbers (PDF operators,
    // parsed values) and Qt's default locale are C; no translator is ever installed.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    QGuiApplication::setApplicationName("Quillon");
    QGuiApplication::setOrganizationName("Morvane");
    quillon::RemoveStaleScratchFolders();

    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2)
        return Usage();
    for (const Command& c : kCommands) {
        if (args[1] == QLatin1String(c.name))
            return c.run(args.mid(2));
    }
    return Usage();
}
