/*
 * Loads the design at `path` into `doc` and prints every load warning to stderr. If the load
 * failed, it prints the failure message and returns false.
 */
#include "cli/Commands.h"
#include "document/DesignFile.h"
#include "document/QuillonDoc.h"

namespace quillon::cli {

bool LoadDesignForCommand(const QString& path, CQuillonDoc& doc) {
    const FileResult loaded = LoadDesignFile(path, doc);
    for (const QString& warning : loaded.warnings)
        PrintError(warning);
    if (!loaded.ok) {
        PrintError(loaded.message);
        return false;
    }
    return true;
}

}  // namespace quillon::cli
