/*
 * Holds the table of effects and answers lookups on it: by code, by typed text, and for the
 * clamped and start parameters of a row. Text matching compares the Normalised form of the input
 * with that of each row's short and panel names. Case, spaces, punctuation and the colour and grey
 * spellings therefore do not matter. ClampEffectParams and DefaultEffectParams read the row's
 * slider range and start value. A range test on the codes decides which rows get their edges set
 * by default.
 */
#include "effects/EffectCatalog.h"

#include <algorithm>
#include <iterator>

namespace quillon {
namespace {

// Every panel name begins with a space, which Normalised drops along with the "&&". Rows without
// settings have the range 0 ... 0, so their value1 clamps to 0.
const EffectInfo kEffects[] = {
    {kEffectBrightness, " Brightness", "brightness", true, -250, 250, 0},
    {kEffectContrast, " Contrast", "contrast", true, -115, 115, 0},
    {kEffectColourBalance, " Color Balance", "colour-balance", true, -250, 250, 0},
    {kEffectInvert, " Invert Color", "invert", false, 0, 0, 0},
    {kEffectGrey, " Convert To Gray", "grey", false, 0, 0, 0},
    {kEffectBlackAndWhite, " Make Black && White", "black-and-white", true, 0, 255, 100},
    {kEffectBlur, " Blur", "blur", false, 0, 0, 0},
    {kEffectEmboss, " Emboss", "emboss", true, 2, 10, 3},
    {kEffectSharpen, " Sharpen", "sharpen", false, 0, 0, 0},
    {kEffectSolarize, " Solarize", "solarize", true, 0, 128, 10},
    {kEffectFlipHorizontal, " Flip Horizontal", "flip-horizontal", false, 0, 0, 0},
    {kEffectFlipVertical, " Flip Vertical", "flip-vertical", false, 0, 0, 0},
    {kEffectRotateRight, " Rotate Right", "rotate-right", false, 0, 0, 0},
    {kEffectRotateLeft, " Rotate Left", "rotate-left", false, 0, 0, 0},
    {kEffectFadeEdges, " Fade Edges", "fade", true, 2, 50, 20},
    {kEffectTornEdges, " Torn Edges", "torn", true, 2, 50, 15},
    {kEffectSawEdges, " Saw Edges", "saw", true, 2, 50, 15},
    {kEffectSharktoothEdges, " Sharktooth Edges", "sharktooth", true, 2, 50, 15},
    {kEffectWaveEdges, " Wave Edges", "wave", true, 2, 10, 4},
    {kEffectBevelledEdges, " Beveled Edges", "bevel", true, 2, 50, 12},
};

// Lower-case letters and digits only, one spelling of colour and grey:
// "Make Black && White" -> "makeblackwhite", "Invert Colour" -> "invertcolor".
QString Normalised(const QString& text) {
    QString out;
    for (QChar c : text) {
        if (c.isLetterOrNumber()) out += c.toLower();
    }
    // The replacement comes after lower-casing, so "Colour Balance", "colour-balance" and "Color
    // Balance" all read "colorbalance".
    out.replace(QLatin1String("colour"), QLatin1String("color"));
    out.replace(QLatin1String("grey"), QLatin1String("gray"));
    return out;
}

// Any code from fade to bevel, both included, counts as an edge effect.
bool IsEdgeEffect(int code) { return code >= kEffectFadeEdges && code <= kEffectBevelledEdges; }

int Flag(int32_t value) { return value != 0 ? 1 : 0; }

}  // namespace

const EffectInfo* FindEffect(int code) {
    auto it = std::find_if(std::begin(kEffects), std::end(kEffects),
                           [code](const EffectInfo& e) { return e.code == code; });
    return it == std::end(kEffects) ? nullptr : &*it;
}

int EffectCodeFromText(const QString& text) {
    bool isNumber = false;
    const int number = text.trimmed().toInt(&isNumber);
    // Text that parses as a number is never read as a name: a number with no row gives 0.
    if (isNumber) return FindEffect(number) ? number : 0;
    const QString wanted = Normalised(text);
    // Input made only of spaces and punctuation normalises to empty and names nothing.
    if (wanted.isEmpty()) return 0;
    // The first row whose short or panel name matches wins.
    for (const EffectInfo& e : kEffects) {
        if (wanted == Normalised(QString::fromLatin1(e.shortName)) ||
            wanted == Normalised(QString::fromLatin1(e.panelName)))
            return e.code;
    }
    return 0;
}

EffectParams ClampEffectParams(const EffectInfo& effect, const EffectParams& params) {
    EffectParams out = params;
    // E.g. contrast with value1 200 comes out as 115.
    auto clamp = [&effect](int32_t v) { return std::clamp<int32_t>(v, effect.minValue, effect.maxValue); };
    out.value1 = clamp(params.value1);
    // Only colour balance clamps value2 and value3; other effects pass them through unchanged.
    if (effect.code == kEffectColourBalance) {
        out.value2 = clamp(params.value2);
        out.value3 = clamp(params.value3);
    }
    // The alpha byte of the back colour is cleared.
    out.backColour = params.backColour & 0x00FFFFFFu;
    if (effect.code == kEffectBevelledEdges) {
        out.left = out.top = out.right = out.bottom = 1;  // the bevel always frames all four edges
    } else {
        // Any non-zero flag, negative values included, becomes 1.
        out.left = Flag(params.left);
        out.top = Flag(params.top);
        out.right = Flag(params.right);
        out.bottom = Flag(params.bottom);
    }
    out.shadow = Flag(params.shadow);
    return out;
}

EffectParams DefaultEffectParams(const EffectInfo& effect) {
    EffectParams p;
    // All three values start at the row's start value, whether the effect uses them or not.
    p.value1 = p.value2 = p.value3 = effect.startValue;
    if (IsEdgeEffect(effect.code)) p.left = p.top = p.right = p.bottom = 1;
    return p;
}

}  // namespace quillon
