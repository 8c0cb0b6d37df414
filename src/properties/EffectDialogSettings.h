#pragma once
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <cstdint>

#include "effects/EffectParams.h"

namespace quillon {

struct EffectSlider {
    int minimum, maximum, tick, start, page, line;
    const char* title;
};

// The slider dialog of the colour adjustments and filters: one to three sliders.
// Slider 1 sits in the middle row, slider 2 on top and slider 3 below.
struct SliderDialogSetup {
    int count = 0;  // 0: the code has no slider dialog
    EffectSlider sliders[3] = {};
};
SliderDialogSetup SliderDialogFor(int code);

// The edge dialog's heading, filled with the slider's title ("Torn").
inline constexpr const char* kEdgeHeading = QT_TRANSLATE_NOOP("Engine", "%1 Edge Setting:");

// The edge dialog of the edge effects.
struct EdgeDialogSetup {
    bool valid = false;
    EffectSlider slider = {};
    QString heading;  // "Torn Edge Setting:"
    bool edgesAndColourEnabled = true;
    bool shadowEnabled = true;
};
EdgeDialogSetup EdgeDialogFor(int code);

// What a settings dialog holds when it opens: the sliders' start values, and for the
// edge effects all four edges, the side's background colour (0x00BBGGRR) and no shadow.
EffectParams DialogStartParams(int code, uint32_t defaultBackColour);

// Where an effect dialog opens: 20 pixels below the pointer, moved left or up so that
// at least 300 pixels of the desktop remain to its right and below it.
QPoint EffectDialogPosition(QPoint pointer, const QRect& desktop);

}  // namespace quillon
