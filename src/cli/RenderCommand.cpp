#include "cli/Commands.h"

namespace quillon::cli {
int RunRender(const QStringList&) { return NotAvailable("render"); }
}  // namespace quillon::cli
