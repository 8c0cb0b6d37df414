#include "cli/Commands.h"

namespace quillon::cli {
int RunLayouts(const QStringList&) { return NotAvailable("layouts"); }
}  // namespace quillon::cli
