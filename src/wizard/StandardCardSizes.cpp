/*
 * Holds the wizard's fixed list of card stocks and the number handling around it. Typed text goes
 * through ParseTypedNumber into TypedCardSize, which gives inches for IsCardSizeInRange to check
 * against 1 to 5 inches and for InchesToHundredths to store. StandardSizeIndexFor maps a
 * template's size back to a list entry. Every stock's width and height are inch text, even for
 * millimetre stocks; only the unit field differs.
 */
#include "wizard/StandardCardSizes.h"

#include <charconv>
#include <cstring>

namespace quillon {
namespace {
// Entry i and entry i + 13 are the same stock with width and height swapped. StandardSizeIndexFor
// depends on the 3.50 x 2.00 in stock being entry 0 and its upright twin being entry 13.
constexpr std::array<StandardCardSize, kStandardCardSizeCount> kSizes = {{
    {"Horiz: 3.50 x 2.00 in - Avery 8371,8859,5371,8373,5871,8869,5881,8879,5372 etc.", "3.50", "2.00", "in"},
    {"Horiz: 3.43 x 2.00 in- Avery # J8414", "3.43", "2.00", "in"},
    {"Horiz: 83.57 x 50.80 mm - Herma 8840", "3.29016", "2.00", "mm"},
    {"Horiz: 88.14 x 44.96 mm - Formtec LS-3510", "3.470078", "1.770078", "mm"},
    {"Horiz: 80.37 x 50.80 mm - Avery C2354", "3.164173", "2.00", "mm"},
    {"Horiz: 85.00 x 54.00 mm - Avery C32015,C32028,C9312", "3.34646", "2.125984", "mm"},
    {"Horiz: 99.06 x 67.73 mm - Avery C2165,L7565,J8565", "3.90", "2.6665354", "mm"},
    {"Horiz: 89.92 x 50.80 mm - Avery L7413", "3.54015748", "2.00", "mm"},
    {"Horiz: 90.00 x 52.00 mm - Avery L7414, L7415", "3.543307086", "2.04724409", "mm"},
    {"Horiz: 90.00 x 54.00 mm - Avery L7417, L7419", "3.543307086", "2.125984", "mm"},
    {"Horiz: 99.06 x 67.73 mm - Avery J8565,C2165,L7565", "3.90", "2.6665354", "mm"},
    {"Horiz: 85.00 x 54.00 mm - DECAdry SCB-6920,6921,6923", "3.34646", "2.125984", "mm"},
    {"Horiz: 85.00 x 55.00 mm - Sigel DP 8xx, DP xxx", "3.34646", "2.16535", "mm"},
    {"Vert:  2.00 x 3.50 in - Avery 8371,8859,5371,8373,5871,8869,5881,8879,5372 etc.", "2.00", "3.50", "in"},
    {"Vert:  2.00 x 3.43 in- Avery # J8414", "2.00", "3.43", "in"},
    {"Vert: 50.80 x 83.57 mm - Herma 8840", "2.00", "3.29016", "mm"},
    {"Vert: 44.96 x 88.14 mm - Formtec LS-3510", "1.770078", "3.470078", "mm"},
    {"Vert: 50.80 x 80.37 mm - Avery C2354", "2.00", "3.164173", "mm"},
    {"Vert: 54.00 x 85.00 mm - Avery C32015,C32028,C9312", "2.125984", "3.34646", "mm"},
    {"Vert: 67.73 x 99.06 mm - Avery C2165, L7565, J8565", "2.6665354", "3.90", "mm"},
    {"Vert: 50.80 x 89.92 mm - Avery L7413", "2.00", "3.54015748", "mm"},
    {"Vert: 52.00x 90.00 mm - Avery L7414, L7415", "2.04724409", "3.543307086", "mm"},
    {"Vert: 54.00x 90.00 mm - Avery L7417, L7419", "2.125984", "3.543307086", "mm"},
    {"Vert: 67.73x 99.06 mm - Avery J8565,C2165,L7565", "2.6665354", "3.90", "mm"},
    {"Vert: 54.00 x 85.00 mm - DECAdry SCB-6920,6921,6923", "2.125984", "3.34646", "mm"},
    {"Vert: 55.00 x 85.00 mm - Sigel DP 8xx, DP xxx", "2.16535", "3.34646", "mm"},
}};
}  // namespace

const std::array<StandardCardSize, kStandardCardSizeCount>& StandardCardSizes() { return kSizes; }

// Any unit other than exactly "mm" counts as inches.
DisplayUnit DisplayUnitOf(const StandardCardSize& size) {
    return std::strcmp(size.unit, "mm") == 0 ? DisplayUnit::Centimetre : DisplayUnit::Inch;
}

double ParseTypedNumber(const QString& text) {
    const QByteArray bytes = text.trimmed().toLatin1();
    const char* first = bytes.constData();
    const char* last = first + bytes.size();
    // from_chars accepts a minus sign but not a plus, so one leading plus is skipped here.
    if (first != last && *first == '+')
        ++first;
    double value = 0;
    // The fixed format reads only the leading digits and point, so "2.5 in" gives 2.5 and "1e3"
    // gives 1. Text with no digits, or a value outside double's range, sets the error, and the
    // result is then 0.
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    return error == std::errc() ? value : 0.0;
}

CardSizeInches TypedCardSize(const QString& width, const QString& height, DisplayUnit unit) {
    return {static_cast<float>(DisplayToInches(ParseTypedNumber(width), unit)),
            static_cast<float>(DisplayToInches(ParseTypedNumber(height), unit))};
}

// Both sides must be in range with the bounds included: 1.0 and 5.0 pass, 0.99 fails.
bool IsCardSizeInRange(CardSizeInches size) {
    const auto inRange = [](float v) { return v >= kMinCardInches && v <= kMaxCardInches; };
    return inRange(size.width) && inRange(size.height);
}

// The cast truncates toward zero, so 3.499 inches gives 349, not 350.
int InchesToHundredths(float inches) { return static_cast<int>(inches * 100.0f); }

double InchesToDisplay(double inches, DisplayUnit unit) { return inches * InchFactor(unit); }

// This divides by the same InchFactor that InchesToDisplay multiplies by, so a round trip returns
// the input up to rounding.
double DisplayToInches(double value, DisplayUnit unit) { return value / InchFactor(unit); }

QString FormatTwoDecimals(double value) { return QString::number(value, 'f', 2); }

// Only the two exact 3.5 x 2 inch sizes match. Any other size gives -1, even one that is in the
// stock list.
int StandardSizeIndexFor(int widthHundredths, int heightHundredths) {
    if (widthHundredths == 350 && heightHundredths == 200)
        return 0;
    if (widthHundredths == 200 && heightHundredths == 350)
        return 13;
    return -1;
}

// %2f sets no precision, so printf's default of six decimals applies and 350 gives "3.500000"; the
// 2 is only a minimum width.
QString FormatOtherSize(int hundredths) { return QString::asprintf("%2f", hundredths / 100.0); }

}  // namespace quillon
