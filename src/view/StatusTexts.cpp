#include "view/StatusTexts.h"

#include "view/ViewMapping.h"
#include "view/ZoomLevels.h"

namespace quillon {

QString ZoomStatusText(float zoom) { return QStringLiteral("Zoom:%1%").arg(ZoomPercent(zoom)); }

QString CardSizeStatusText(int exactWidth, int exactHeight, DisplayUnit unit) {
    const double d = HundredthsPerUnit(unit);
    return QStringLiteral("Card Size: ") + QString::asprintf("%2.3f", exactWidth / 1000.0 / d) +
           QStringLiteral(" x ") + QString::asprintf("%2.3f", exactHeight / 1000.0 / d) +
           UnitSuffix(unit);
}

QString MouseStatusText(QPoint logical, DisplayUnit unit) {
    const double d = HundredthsPerUnit(unit);
    return QStringLiteral("Mouse: ") + QString::asprintf("%2.2f", (logical.x() - kCardOrigin) / d) +
           QStringLiteral(", ") + QString::asprintf("%2.2f", (logical.y() - kCardOrigin) / d) +
           UnitSuffix(unit);
}

QString SelectionStatusText(const std::optional<ElementRect>& single, DisplayUnit unit) {
    if (!single)
        return QStringLiteral(" ");
    const double d = HundredthsPerUnit(unit);
    return QStringLiteral("Selected Object: ") + QString::asprintf("%2.2f", single->width() / d) +
           QStringLiteral(" x ") + QString::asprintf("%2.2f", single->height() / d) + UnitSuffix(unit);
}

}  // namespace quillon
