/*
 * Builds up to three slider rows from a SliderDialogSetup, starting each at the matching value of
 * the start params, and reads them back into a copy of those params. kGridRow maps each slider to
 * its grid row. fromTop collects the sliders in screen order to set the tab order and the first
 * focus.
 */
#include "gui/effects/SliderOneDlg.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QSlider>
#include <QVBoxLayout>

#include "gui/EngineText.h"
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
    std::array<QSlider*, 3> fromTop{};
    // At most three rows are made whatever the count; with a count of 1 only grid row 1 is filled.
    for (int i = 0; i < setup.count && i < 3; ++i) {
        EffectSlider slider = setup.sliders[i];
        // The start params override the setup's own start value.
        slider.start = values[i];
        const QString title = EngineText(slider.title);
        m_rows[i] = new CEffectSliderRow(slider, title, *grid, kGridRow[i], this);
        connect(m_rows[i], &CEffectSliderRow::moved, this, &CEffectDlg::previewRequested);
        // fromTop is indexed by grid row: slider 2 goes to index 0, slider 1 to index 1 and slider
        // 3 to index 2.
        fromTop[kGridRow[i]] = m_rows[i]->Slider();
    }
    AddButtons(*layout);

    // Tab goes down the rows; the focus starts on the top one.
    QSlider* previous = nullptr;
    // Empty entries are skipped, so with a count of 2 the order is slider 2 then slider 1, and
    // slider 2 takes the focus.
    for (QSlider* slider : fromTop) {
        if (!slider) continue;
        if (previous) setTabOrder(previous, slider);
        else slider->setFocus();
        previous = slider;
    }
}

EffectParams CSliderOneDlg::Params() const {
    // Values of sliders that were not built keep their start values, and the other fields pass
    // through unchanged.
    EffectParams params = m_start;
    int32_t* values[3] = {&params.value1, &params.value2, &params.value3};
    for (int i = 0; i < 3; ++i)
        if (m_rows[i]) *values[i] = m_rows[i]->Value();
    return params;
}

}  // namespace quillon
