#include "gui/effects/SliderOneDlg.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "gui/effects/EffectSliderRow.h"

namespace quillon {

CSliderOneDlg::CSliderOneDlg(const SliderDialogSetup& setup, const EffectParams& start, QWidget* parent)
    : CEffectDlg(parent), m_start(start) {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    // Grid rows of sliders 1, 2 and 3.
    static constexpr int kGridRow[3] = {1, 0, 2};
    const int values[3] = {start.value1, start.value2, start.value3};
    for (int i = 0; i < setup.count && i < 3; ++i) {
        EffectSlider slider = setup.sliders[i];
        slider.start = values[i];
        m_rows[i] = new CEffectSliderRow(slider, QString::fromLatin1(slider.title), *grid, kGridRow[i], this);
        connect(m_rows[i], &CEffectSliderRow::moved, this, &CEffectDlg::previewRequested);
    }
    AddButtons(*layout);
}

EffectParams CSliderOneDlg::Params() const {
    EffectParams params = m_start;
    int32_t* values[3] = {&params.value1, &params.value2, &params.value3};
    for (int i = 0; i < 3; ++i)
        if (m_rows[i]) *values[i] = m_rows[i]->Value();
    return params;
}

}  // namespace quillon
