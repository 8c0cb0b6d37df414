/*
 * Converts between the logical units stored in elements and the numbers the property pages show,
 * and checks typed text. One display unit is 100 logical units, multiplied by the factor c, and
 * position 50 is the card corner. For example, ShownPosition(150, 2.54) gives 2.54, and
 * PositionFromShown(2.54, 2.54) gives 50 + 100 = 150. Typed text is first reduced to the allowed
 * characters, then read, then range-checked.
 */
#include "properties/PropertyUnits.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "wizard/StandardCardSizes.h"

namespace quillon {
int TruncateTypedUnits(double units) {
    // Snapping to six decimals turns 28.999999999999996 into 29 before truncation. A NaN or a
    // magnitude of 1e9 or more fails the comparison and gives 0.
    const double snapped = std::round(units * 1e6) / 1e6;
    if (!(std::abs(snapped) < 1e9))
        return 0;
    return static_cast<int>(std::trunc(snapped));
}

int SaturatedInt(qint64 value) {
    return static_cast<int>(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Halves round toward +infinity. 0.125 gives 13 / 100 = 0.13, while -0.125 gives -12 / 100 =
// -0.12.
double Round2(double x) { return std::floor(x * 100 + 0.5) / 100; }

double ShownPosition(int logical, double c) { return Round2((double(logical) - 50) * c / 100); }
double ShownLength(int logical, double c) { return Round2(logical * c / 100); }
int PositionFromShown(double shown, double c) { return 50 + TruncateTypedUnits(100 * shown / c); }
int LengthFromShown(double shown, double c) { return TruncateTypedUnits(100 * shown / c); }

QString FormatShown(double value) { return QString::number(value, 'g', 6); }

QString ShownNumberText(const QString& text, const QLocale& locale) {
    const QString point = locale.decimalPoint();
    // The text is copied only when the locale's decimal point differs from ".".
    return point == QLatin1String(".") ? text : QString(text).replace(QLatin1Char('.'), point);
}

QString TypedNumberText(const QString& typed, const QLocale& locale) {
    const QString point = locale.decimalPoint();
    // The locale's point is turned into "." and a typed "." is left as it is, so either form reads
    // the same.
    return point == QLatin1String(".") ? typed : QString(typed).replace(point, QLatin1String("."));
}

QString CleanTypedNumber(const QString& typed, const QString& allowed) {
    QString cleaned;
    for (QChar ch : typed)
        if (allowed.contains(ch))
            cleaned += ch;
    // Every "-" and "." in the input is kept, wherever it appears. Only an empty result or a lone
    // "-" is replaced by "0".
    if (cleaned.isEmpty() || cleaned == QLatin1String("-"))
        return QStringLiteral("0");
    return cleaned;
}

double ReadTypedNumber(const QString& text) { return ParseTypedNumber(text); }

int ReadTypedInteger(const QString& text) {
    // The value is truncated toward zero before saturating. A NaN from parsing gives 0.
    const double value = std::trunc(ParseTypedNumber(text));
    if (std::isnan(value))
        return 0;
    if (value >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

CheckedField CheckPositionText(const QString& typed) {
    const QString cleaned = CleanTypedNumber(typed, kDecimalCharacters);
    const double x = ReadTypedNumber(cleaned);
    // The negated test also catches NaN. For example, "25" gives "0" with value 0, and "1.5cm"
    // gives "1.5" with value 1.5.
    if (!(x >= -1 && x <= 20))
        return {QStringLiteral("0"), 0};
    return {cleaned, x};
}

CheckedField CheckLengthText(const QString& typed, const QString& fallbackText, double fallback) {
    // Length text is not cleaned first. Values up to 0.01, and values above 20, give back the
    // caller's fallback text and value unchanged.
    const double y = ReadTypedNumber(typed);
    if (!(y > 0.01 && y <= 20))
        return {fallbackText, fallback};
    return {typed, y};
}

CheckedRotation CheckRotationText(const QString& typed) {
    const QString cleaned = CleanTypedNumber(typed, kIntegerCharacters);
    const int r = ReadTypedInteger(cleaned);
    // Only the shown text is reduced; the rotation stays r. 400 shows "40" but keeps 400, -720
    // shows "0", and an r of 0 shows "0" in place of something like "000".
    if (r == 0 || r < -360 || r > 360)
        return {QString::number(r % 360), r};
    return {cleaned, r};
}

}  // namespace quillon
