#include "cli/Commands.h"
#include "document/DesignFile.h"
#include "document/QuillonDoc.h"

namespace quillon::cli {

bool LoadDesignForCommand(const QString& path, CQuillonDoc& doc) {
    const FileResult loaded = LoadDesignFile(path, doc);
    if (!loaded.ok) {
        PrintError(loaded.message);
        return false;
    }
    for (const QString& warning : loaded.warnings)
        PrintError(warning);
    return true;
}

}  // namespace quillon::cli
