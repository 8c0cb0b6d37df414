#pragma once
#include <array>

#include "gui/effects/EffectDlg.h"
#include "properties/EffectDialogSettings.h"

namespace quillon {

class CEffectSliderRow;

// The settings of the colour adjustments and filters: one to three sliders as the
// effect's setup lists them. Slider 1 sits in the middle row, slider 2 above it and
// slider 3 below; each ended movement asks for a preview.
class CSliderOneDlg final : public CEffectDlg {
    Q_OBJECT
public:
    CSliderOneDlg(const SliderDialogSetup& setup, const EffectParams& start, QWidget* parent);

    EffectParams Params() const override;
    // Slider 1, 2 or 3 (nullptr beyond the configured count).
    CEffectSliderRow* Row(int slider) const { return m_rows[slider - 1]; }

private:
    EffectParams m_start;
    std::array<CEffectSliderRow*, 3> m_rows{};
};

}  // namespace quillon
