/*
 * Implements the dump command: it loads a single design file and writes the whole design as JSON
 * on stdout.
 */
#include <QTextStream>
#include <iostream>

#include "cli/Commands.h"
#include "document/DesignFile.h"
#include "document/DesignJson.h"
#include "document/QuillonDoc.h"

namespace quillon::cli {

int RunDump(const QStringList& args) {
    // Exactly one argument is accepted, and it must not start with '-', so options or a second
    // file give exit code 2.
    if (args.size() != 1 || args[0].startsWith('-')) {
        PrintError(QStringLiteral("usage: quillon-cli dump FILE"));
        return kUsage;
    }
    CQuillonDoc doc;
    if (!LoadDesignForCommand(args[0], doc))
        return kFailed;
    // Load refusals and warnings have already gone to stderr, so stdout carries only the JSON.
    std::cout << DesignToJson(doc).dump() << '\n';
    return kOk;
}

}  // namespace quillon::cli
