#pragma once
#include <QObject>

#include "properties/EffectDialogSettings.h"

class QGridLayout;
class QLabel;
class QSlider;

namespace quillon {

// One row of an effect dialog: the slider's title, the slider and its value, placed in
// three columns of a grid so that the rows of a dialog line up. `moved` is emitted when
// a movement of the slider ends (release of a drag, a key, a click beside the knob).
class CEffectSliderRow : public QObject {
    Q_OBJECT
public:
    // An empty title leaves the first column free.
    CEffectSliderRow(const EffectSlider& setup, const QString& title, QGridLayout& grid, int row, QWidget* parent);

    int Value() const;
    QSlider* Slider() const { return m_slider; }
    QLabel* ValueText() const { return m_value; }

Q_SIGNALS:
    void moved();

private:
    QSlider* m_slider;
    QLabel* m_value;
};

}  // namespace quillon
