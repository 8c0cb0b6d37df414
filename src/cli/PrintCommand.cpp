#include "cli/Commands.h"

namespace quillon::cli {
int RunPrint(const QStringList&) { return NotAvailable("print"); }
}  // namespace quillon::cli
