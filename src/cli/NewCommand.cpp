#include "cli/Commands.h"

namespace quillon::cli {
int RunNew(const QStringList&) { return NotAvailable("new"); }
}  // namespace quillon::cli
