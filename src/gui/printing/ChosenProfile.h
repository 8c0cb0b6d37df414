#pragma once
#include <QString>

namespace quillon {

// The CMYK output profile chosen last in this run (empty: the default one): Export for Print
// Shop starts with it and the design view proofs colours with it.
QString& ChosenProfilePath();

}  // namespace quillon
