/*
 * Formats the status bar texts, turning logical hundredths of an inch into the display unit
 * through LengthText, which uses the default QLocale's number format.
 */
#include "view/StatusTexts.h"

#include <QCoreApplication>
#include <QLocale>

#include "view/ViewMapping.h"
#include "view/ZoomLevels.h"

namespace quillon {

namespace {
// Translates in the StatusTexts context that every QT_TRANSLATE_NOOP marker below names.
QString Tr(const char* text) { return QCoreApplication::translate("StatusTexts", text); }
}  // namespace

QString UnitName(DisplayUnit unit) {
    return unit == DisplayUnit::Centimetre ? Tr(QT_TRANSLATE_NOOP("StatusTexts", "cm"))
                                           : Tr(QT_TRANSLATE_NOOP("StatusTexts", "inch"));
}

QString LengthText(double hundredths, DisplayUnit unit, int decimals) {
    // Divides by HundredthsPerUnit(unit) and rounds to the given number of decimals with the
    // default locale's decimal separator.
    return QLocale().toString(hundredths / HundredthsPerUnit(unit), 'f', decimals);
}

QString ZoomStatusText(float zoom) {
    return Tr(QT_TRANSLATE_NOOP("StatusTexts", "Zoom:%1%")).arg(ZoomPercent(zoom));
}

QString CardSizeStatusText(int exactWidth, int exactHeight, DisplayUnit unit) {
    // The exact size is in hundred-thousandths of an inch.
    return Tr(QT_TRANSLATE_NOOP("StatusTexts", "Card Size: %1 x %2 %3"))
        .arg(LengthText(exactWidth / 1000.0, unit, 3), LengthText(exactHeight / 1000.0, unit, 3), UnitName(unit));
}

QString MouseStatusText(QPoint logical, DisplayUnit unit) {
    // Subtracting kCardOrigin makes the card's top-left corner read 0, 0; positions in the margin
    // left of or above the card read negative.
    return Tr(QT_TRANSLATE_NOOP("StatusTexts", "Mouse: %1, %2 %3"))
        .arg(LengthText(logical.x() - kCardOrigin, unit, 2), LengthText(logical.y() - kCardOrigin, unit, 2),
             UnitName(unit));
}

QString SelectionStatusText(const std::optional<ElementRect>& single, DisplayUnit unit) {
    if (!single)
        return QStringLiteral(" ");
    return Tr(QT_TRANSLATE_NOOP("StatusTexts", "Selected Object: %1 x %2 %3"))
        .arg(LengthText(single->width(), unit, 2), LengthText(single->height(), unit, 2), UnitName(unit));
}

}  // namespace quillon
