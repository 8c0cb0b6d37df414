#pragma once
#include <QRgb>

#include <optional>

namespace quillon {

// What a page asks for after one of its events. ApplyFromTransparencySlider is the
// apply that also rebuilds a picture's pixels with the new transparency.
enum class PageReaction { None, Apply, ApplyFromTransparencySlider };

// A colour button's choice: a colour, or nullopt for its automatic entry.
using ColorChoice = std::optional<QRgb>;

// The chosen colour made opaque; the automatic entry stands for the button's default.
inline QRgb ChosenColor(ColorChoice choice, QRgb automatic) { return (choice ? *choice : automatic) | 0xFF000000u; }

}  // namespace quillon
