#pragma once
#include <cstdint>

namespace quillon {

// Codes of the picture effects; the picture edit panel uses them as label ids.
enum EffectCode : int {
    kEffectBrightness = 2000,
    kEffectContrast = 2001,
    kEffectColourBalance = 2002,
    kEffectInvert = 2003,
    kEffectGrey = 2004,
    kEffectBlackAndWhite = 2006,
    kEffectBlur = 2008,
    kEffectEmboss = 2009,
    kEffectSharpen = 2010,
    kEffectSolarize = 2013,
    kEffectFlipHorizontal = 2021,
    kEffectFlipVertical = 2022,
    kEffectFadeEdges = 2026,
    kEffectTornEdges = 2027,
    kEffectSawEdges = 2028,
    kEffectSharktoothEdges = 2029,
    kEffectWaveEdges = 2030,
    kEffectBevelledEdges = 2031,
    kEffectRotateRight = 2040,
    kEffectRotateLeft = 2041,
};

// What the effect dialogs send with an effect code. A fresh record (all 0)
// goes with the effects that take no settings.
struct EffectParams {
    int32_t value1 = 0;       // slider value; red for colour balance, size for edge effects
    int32_t value2 = 0;       // colour balance green
    int32_t value3 = 0;       // colour balance blue
    uint32_t backColour = 0;  // edge effects: 0x00BBGGRR
    int32_t left = 0, top = 0, right = 0, bottom = 0;  // edge effects: 0 or 1
    int32_t shadow = 0;                                // cut edge effects: 0 or 1
};

}  // namespace quillon
