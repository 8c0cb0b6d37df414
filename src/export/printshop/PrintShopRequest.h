#pragma once
#include <QString>

#include <optional>

#include "app/DisplayUnit.h"

namespace quillon {

// A PDF for a print shop: one page per card side, the card as the trim box, grown by the bleed.
struct PrintShopRequest {
    static constexpr double kDefaultBleedMm = 3.0;
    static constexpr double kMaxBleedMm = 5.0;

    QString outputPath;
    double bleedMm = kDefaultBleedMm;
    bool cropMarks = false;
    int side = 0;  // 1 front, 2 back, 0 every side of the design
    QString profilePath;  // the CMYK output profile; empty: the default one
};

// The message for a bleed outside 0 to 5 mm; nothing when it can be used.
std::optional<QString> BleedProblem(double bleedMm);

// A bleed shown in the display unit: inches with three decimals, centimetres with two.
QString BleedText(double bleedMm, DisplayUnit unit);
// A bleed typed in the display unit, in millimetres to two decimals; NaN when the text is no
// number.
double BleedFromText(const QString& text, DisplayUnit unit);

}  // namespace quillon
