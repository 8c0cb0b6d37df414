#include "cli/Commands.h"

namespace quillon::cli {
int RunEffect(const QStringList&) { return NotAvailable("effect"); }
}  // namespace quillon::cli
