#include "cli/Commands.h"

namespace quillon::cli {
int RunDump(const QStringList&) { return NotAvailable("dump"); }
}  // namespace quillon::cli
