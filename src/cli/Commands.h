#pragma once
#include <QStringList>

#include <vector>

// One function per quillon-cli command. Each takes the arguments after the
// command name and returns the exit code: 0 success, 1 a refused file or a
// failed operation (the message is on stderr), 2 bad usage.
namespace quillon {
class CQuillonDoc;
struct PreflightFinding;
}

namespace quillon::cli {

enum ExitCode { kOk = 0, kFailed = 1, kUsage = 2 };

int RunDump(const QStringList& args);
int RunNew(const QStringList& args);
int RunRender(const QStringList& args);
int RunEffect(const QStringList& args);
int RunExport(const QStringList& args);
// export --print-shop: the bleed PDF for a print shop.
int RunPrintShopExport(const QStringList& args);
int RunPrint(const QStringList& args);
int RunLayouts(const QStringList& args);
int RunSpell(const QStringList& args);
int RunMerge(const QStringList& args);
int RunQr(const QStringList& args);

// Opens a design for a command: prints the refusal or any early-version warning on
// stderr and returns whether the design is loaded.
bool LoadDesignForCommand(const QString& path, CQuillonDoc& doc);

// Prints a message on stderr with a trailing line break.
void PrintError(const QString& message);
// An operation's outcome as the exit code: its message on stdout when it succeeded,
// on stderr when it failed.
int ReportOutcome(bool ok, const QString& message);
// The print-shop preflight's findings and the colour conversion, as warnings on stderr.
void PrintPreflight(const std::vector<PreflightFinding>& findings, const QString& colourConversion);
// A command that is not built yet.
int NotAvailable(const char* command);
// "OUT.(pdf|bmp|...)": the output files export and merge write, from the table of export file types.
QString ExportOutputUsage();
// The merge command's usage line, after "quillon-cli ".
QString MergeUsageLine();

}  // namespace quillon::cli
