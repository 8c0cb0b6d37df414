/*
 * Holds the one program-wide display unit, which starts as inches, with its getter and setter.
 */
#include "app/DisplayUnit.h"

namespace quillon {
namespace {
DisplayUnit g_displayUnit = DisplayUnit::Inch;  // user-interface thread only
}

DisplayUnit CurrentDisplayUnit() { return g_displayUnit; }
void SetCurrentDisplayUnit(DisplayUnit unit) { g_displayUnit = unit; }

}  // namespace quillon
