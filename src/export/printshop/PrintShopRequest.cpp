#include "export/printshop/PrintShopRequest.h"

#include <cmath>
#include <limits>

namespace quillon {

std::optional<QString> BleedProblem(double bleedMm) {
    if (bleedMm >= 0 && bleedMm <= PrintShopRequest::kMaxBleedMm)
        return std::nullopt;
    return QStringLiteral("The bleed must be between 0 and %1 mm.").arg(PrintShopRequest::kMaxBleedMm);
}

QString BleedText(double bleedMm, DisplayUnit unit) {
    return QString::number(bleedMm / 25.4 * InchFactor(unit), 'f', unit == DisplayUnit::Inch ? 3 : 2);
}

double BleedFromText(const QString& text, DisplayUnit unit) {
    bool number = false;
    const double value = text.trimmed().toDouble(&number);
    if (!number)
        return std::numeric_limits<double>::quiet_NaN();
    // To a hundredth of a millimetre, so that the shown values (0.118 inch for 3 mm, 0.197 for
    // the largest bleed) read back as the millimetres they stand for.
    return std::round(value * 2540.0 / InchFactor(unit)) / 100.0;
}

}  // namespace quillon
