#include "cli/Commands.h"

namespace quillon::cli {
int RunExport(const QStringList&) { return NotAvailable("export"); }
}  // namespace quillon::cli
