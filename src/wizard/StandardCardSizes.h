#pragma once
#include <QString>

#include <array>
#include <cstddef>

#include "app/DisplayUnit.h"

namespace quillon {

// One card stock of the new design wizard's size list. Sizes are decimal text
// in inches; the unit is the stock's own ("in" or "mm") and decides the
// display unit the program switches to.
struct StandardCardSize {
    const char* label;
    const char* width;
    const char* height;
    const char* unit;
};

inline constexpr std::size_t kStandardCardSizeCount = 26;
// Entries 0-12 are horizontal; entries 13-25 are the same stocks turned upright.
const std::array<StandardCardSize, kStandardCardSizeCount>& StandardCardSizes();
DisplayUnit DisplayUnitOf(const StandardCardSize& size);

inline constexpr float kMinCardInches = 1.0f;
inline constexpr float kMaxCardInches = 5.0f;
inline constexpr const char* kCardSizeRangeMessage = QT_TRANSLATE_NOOP(
    "Engine", "Please enter a width and height between 1 inch (2.54 cm) and 5 inch (12.7 cm).");

struct CardSizeInches {
    float width = 3.5f;
    float height = 2.0f;
};

// A typed number, read leniently: the leading number of the text, 0 when there is none.
double ParseTypedNumber(const QString& text);
// Typed width and height in the given unit, as inches.
CardSizeInches TypedCardSize(const QString& width, const QString& height, DisplayUnit unit);
bool IsCardSizeInRange(CardSizeInches size);
// Whole hundredths of an inch, truncated.
int InchesToHundredths(float inches);

double InchesToDisplay(double inches, DisplayUnit unit);
double DisplayToInches(double value, DisplayUnit unit);
QString FormatTwoDecimals(double value);

// The size list entry a template's card size selects: 0 for 350 x 200,
// 13 for 200 x 350, -1 for any other size (typed as "Other:").
int StandardSizeIndexFor(int widthHundredths, int heightHundredths);
// A template's side for the "Other:" boxes: hundredths / 100 with six decimals.
QString FormatOtherSize(int hundredths);

}  // namespace quillon
