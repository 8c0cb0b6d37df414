/*
 * Holds each effect's dialog layout as data. SliderDialogFor gives the slider dialog of colour
 * adjustments and filters, EdgeDialogFor the edge dialog of edge effects, and DialogStartParams
 * reads the start values from whichever of the two knows the code. A code neither knows yields a
 * count of 0 or valid false, and DialogStartParams then returns default parameters.
 * EffectDialogPosition places the dialog near the pointer within the desktop.
 */
#include "properties/EffectDialogSettings.h"


#include <algorithm>

namespace quillon {

// Fields run minimum, maximum, tick, start, page, line, title: brightness spans -250 to 250 and
// starts at 0; count tells how many of the three entries are set.
SliderDialogSetup SliderDialogFor(int code) {
    switch (code) {
    case kEffectBrightness:
        return {1, {{-250, 250, 20, 0, 10, 10, QT_TRANSLATE_NOOP("Engine", "Brightness :")}}};
    case kEffectContrast:
        return {1, {{-115, 115, 20, 0, 10, 10, QT_TRANSLATE_NOOP("Engine", "Contrast :")}}};
    case kEffectColourBalance:
        return {3,
                {{-250, 250, 20, 0, 10, 10, QT_TRANSLATE_NOOP("Engine", "Red :")},
                 {-250, 250, 20, 0, 10, 10, QT_TRANSLATE_NOOP("Engine", "Green :")},
                 {-250, 250, 20, 0, 10, 10, QT_TRANSLATE_NOOP("Engine", "Blue :")}}};
    case kEffectBlackAndWhite:
        return {1, {{0, 255, 25, 100, 20, 20, QT_TRANSLATE_NOOP("Engine", "Threshold :")}}};
    case kEffectEmboss:
        return {1, {{2, 10, 1, 3, 1, 1, QT_TRANSLATE_NOOP("Engine", "Emboss :")}}};
    case kEffectSolarize:
        return {1, {{0, 128, 20, 10, 10, 10, QT_TRANSLATE_NOOP("Engine", "Solarize :")}}};
    default:
        return {};
    }
}

EdgeDialogSetup EdgeDialogFor(int code) {
    struct Row {
        int code, maximum, start;
        const char* title;
    };
    static constexpr Row rows[] = {
        {kEffectFadeEdges, 50, 20, QT_TRANSLATE_NOOP("Engine", "Fade")},  {kEffectTornEdges, 50, 15, QT_TRANSLATE_NOOP("Engine", "Torn")},
        {kEffectSawEdges, 50, 15, QT_TRANSLATE_NOOP("Engine", "Saw")},    {kEffectSharktoothEdges, 50, 15, QT_TRANSLATE_NOOP("Engine", "Shark")},
        {kEffectWaveEdges, 10, 4, QT_TRANSLATE_NOOP("Engine", "Wave")},   {kEffectBevelledEdges, 50, 12, QT_TRANSLATE_NOOP("Engine", "Beveled")},
    };
    for (const Row& row : rows) {
        if (row.code != code)
            continue;
        EdgeDialogSetup setup;
        setup.valid = true;
        setup.slider = {2, row.maximum, 5, row.start, 5, 1, row.title};
        setup.heading = QString::fromLatin1(kEdgeHeading).arg(QString::fromLatin1(row.title));
        // Bevelled edges disable the edge and colour controls; bevelled and fade both disable the
        // shadow.
        setup.edgesAndColourEnabled = code != kEffectBevelledEdges;
        setup.shadowEnabled = code != kEffectBevelledEdges && code != kEffectFadeEdges;
        return setup;
    }
    return {};
}

EffectParams DialogStartParams(int code, uint32_t defaultBackColour) {
    EffectParams params;
    // Edge codes are checked first and set only value1 of the slider values; all four edges are
    // switched on with 1.
    if (const EdgeDialogSetup edge = EdgeDialogFor(code); edge.valid) {
        params.value1 = edge.slider.start;
        params.backColour = defaultBackColour;
        params.left = params.top = params.right = params.bottom = 1;
        return params;
    }
    const SliderDialogSetup sliders = SliderDialogFor(code);
    // Slider i writes value i+1, so a one-slider dialog leaves value2 and value3 at their
    // defaults.
    int* values[3] = {&params.value1, &params.value2, &params.value3};
    for (int i = 0; i < sliders.count; ++i)
        *values[i] = sliders.sliders[i].start;
    return params;
}

QPoint EffectDialogPosition(QPoint pointer, const QRect& desktop) {
    // right() is the last pixel, so right() + 1 - 300 keeps 300 pixels free; desktop 0..1919 and
    // pointer (1800, 100) give (1620, 120). On a desktop narrower than 300 the outer max wins and
    // the dialog opens at its left or top edge.
    const int x = std::max(desktop.left(), std::min(pointer.x(), desktop.right() + 1 - 300));
    const int y = std::max(desktop.top(), std::min(pointer.y() + 20, desktop.bottom() + 1 - 300));
    return {x, y};
}

}  // namespace quillon
