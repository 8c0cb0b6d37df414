#pragma once
#include <QString>

#include "effects/EffectParams.h"

namespace quillon {

// One row per effect: the panel's label text, a short name for the command
// line, and the slider range and start value of its settings dialog.
struct EffectInfo {
    int code;
    const char* panelName;  // as the panel shows it, "&&" standing for "&"
    const char* shortName;
    bool hasSettings;  // opened with a settings dialog; the backup is restored before it runs
    int minValue, maxValue, startValue;  // value1 (and value2, value3 for colour balance)
};

// The row of an effect code, or nullptr for codes that are no effect.
const EffectInfo* FindEffect(int code);

// Reads an effect code from a number, a short name ("rotate-right") or a panel
// name ("Rotate Right"), ignoring case, spaces and punctuation. Returns 0 when
// the text names no effect.
int EffectCodeFromText(const QString& text);

// Limits the values an effect uses to its slider range and the edge and
// shadow flags to 0 or 1.
EffectParams ClampEffectParams(const EffectInfo& effect, const EffectParams& params);

// Start values of the effect's dialog (edge effects: all four edges, no shadow).
EffectParams DefaultEffectParams(const EffectInfo& effect);

}  // namespace quillon
