#pragma once
#include <QString>

namespace quillon {

// The program-wide unit lengths are shown and typed in; stored as "UnitType".
enum class DisplayUnit { Inch = 0, Centimetre = 1 };

// Any non-zero stored value means centimetres.
constexpr DisplayUnit DisplayUnitFromStored(int unitType) {
    return unitType != 0 ? DisplayUnit::Centimetre : DisplayUnit::Inch;
}
constexpr int StoredUnitType(DisplayUnit unit) { return unit == DisplayUnit::Centimetre ? 1 : 0; }

// Inches to the display unit: 1 or 2.54.
constexpr double InchFactor(DisplayUnit unit) { return unit == DisplayUnit::Centimetre ? 2.54 : 1.0; }
// Hundredths of an inch per display unit: 100 or 39.37008.
constexpr double HundredthsPerUnit(DisplayUnit unit) {
    return unit == DisplayUnit::Centimetre ? 39.37008 : 100.0;
}
// " inch" or " cm", as status texts end.
inline QString UnitSuffix(DisplayUnit unit) {
    return unit == DisplayUnit::Centimetre ? QStringLiteral(" cm") : QStringLiteral(" inch");
}

// The one value every part of the program reads; loaded from the settings
// when a design view is created and changed by the options and the wizard.
DisplayUnit CurrentDisplayUnit();
void SetCurrentDisplayUnit(DisplayUnit unit);

}  // namespace quillon
