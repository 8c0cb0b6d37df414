#pragma once
#include <QColor>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace quillon {

// `wanted` where it stands out from the palette's window colour (a contrast ratio of 3 or more,
// as asked of large text), else the palette's own colour of `fallback`: dark and high-contrast
// desktops keep the dialogs' coloured notes readable.
inline QColor ReadableColour(QColor wanted, const QPalette& palette, QPalette::ColorRole fallback) {
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double a = luminance(wanted);
    const double b = luminance(palette.color(QPalette::Window));
    const double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    return ratio >= 3.0 ? wanted : palette.color(fallback);
}

}  // namespace quillon
