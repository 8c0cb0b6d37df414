#pragma once
#include <QColor>
#include <QRect>
#include <QString>

#include "properties/PageReaction.h"
#include "properties/ShadowBlock.h"

namespace quillon {

// The shadow dialog's values and rules. It edits the colour, alpha and depths of a
// shadow block and passes the shadow switch and the extra value through.
class CShadowDlg {
public:
    static constexpr int kSliderMax = 250;
    static constexpr int kMaxDepth = 30;

    explicit CShadowDlg(const ShadowBlock& block);

    void OnColorChosen(ColorChoice choice);  // automatic: black
    void OnSliderMoved(int position) { m_sliderPosition = position; }
    void OnSliderReleased(int position);
    void OnDepthSpin(bool horizontal, bool up);
    void OnApplyToAllChecked(bool on) { m_applyToAll = on; }

    const ShadowBlock& Block() const { return m_block; }
    bool ApplyToAll() const { return m_applyToAll; }
    int SliderPosition() const { return m_sliderPosition; }
    QString SliderLabel() const;
    QString DepthText(bool horizontal) const;

    // The preview inside the group box's client area: the shadow square and the white
    // square with a black outline drawn over it.
    struct Preview {
        QRect shadow;
        QColor shadowColor;  // with the block's alpha
        QRect card;
    };
    Preview PreviewIn(const QRect& groupClient) const;

private:
    ShadowBlock m_block;
    int m_sliderPosition = 0;
    bool m_applyToAll = false;
};

}  // namespace quillon
