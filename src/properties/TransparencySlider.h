#pragma once
#include <QString>

#include <cstdint>

// The transparency sliders of the property pages. The slider position counts how far
// an element is from opaque: position p stands for the alpha 255 - p.
namespace quillon {

// Style and Line pages: range 0 to 250, so the faintest alpha reachable is 5.
inline constexpr int kStyleSliderMax = 250;
int StyleSliderPosition(int transparency);
// Text page: range 0 to 255.
inline constexpr int kTextSliderMax = 255;
int TextSliderPosition(int transparency);

// The alpha a released slider position gives, held to 0..255.
uint8_t TransparencyFromSlider(int position);

// The label next to a slider: "(" position ")".
QString SliderLabel(int position);

}  // namespace quillon
