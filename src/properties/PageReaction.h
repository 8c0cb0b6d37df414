#pragma once
#include <QRgb>

#include <optional>

namespace quillon {

// What a page asks for after one of its events. ApplyFromTransparencySlider is the
// apply that also rebuilds a picture's pixels with the new transparency; ApplyTyped is
// the apply of a keystroke in the text box, which joins the undo step of the keystrokes
// before it.
enum class PageReaction { None, Apply, ApplyFromTransparencySlider, ApplyTyped };

// The field key of the text box's run of typing in the undo history.
inline constexpr int kTypedTextField = 1;

// A colour button's choice: a colour, or nullopt for its automatic entry.
using ColorChoice = std::optional<QRgb>;

// The chosen colour made opaque; the automatic entry stands for the button's default.
inline QRgb ChosenColor(ColorChoice choice, QRgb automatic) { return (choice ? *choice : automatic) | 0xFF000000u; }

}  // namespace quillon
