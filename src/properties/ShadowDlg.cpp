/*
 * Holds the shadow dialog's working copy of a shadow block. The slider position stands for 255
 * minus the alpha and is limited to 0..250. Dragging moves only the position; a release sets the
 * alpha. The depth spins keep dx and dy within plus or minus 30. PreviewIn lays out the sample
 * squares from the current block.
 */
#include "properties/ShadowDlg.h"

#include <algorithm>

#include "app/SettingsStore.h"
#include "properties/TransparencySlider.h"

namespace quillon {

CShadowDlg::CShadowDlg(const ShadowBlock& block)
    : m_block(block), m_sliderPosition(std::clamp(255 - block.alpha, 0, kSliderMax)) {}

void CShadowDlg::OnColorChosen(ColorChoice choice) {
    // Automatic maps to opaque black. The chosen colour is stored in the block's 0x00BBGGRR form.
    m_block.color = ColorRefFromColor(ChosenColor(choice, 0xFF000000));
}

void CShadowDlg::OnSliderReleased(int position) {
    m_sliderPosition = std::clamp(position, 0, kSliderMax);
    // Because the position is capped at 250, the lowest alpha this sets is 5.
    m_block.alpha = 255 - m_sliderPosition;
}

void CShadowDlg::OnDepthSpin(bool horizontal, bool up) {
    int& depth = horizontal ? m_block.dx : m_block.dy;
    // The inner clamp first pulls an out-of-range loaded depth back into range, and the outer
    // clamp then holds the step. For example, 40 stepped up gives 30 + 1 = 31, which is held to
    // 30.
    depth = std::clamp(std::clamp(depth, -kMaxDepth, kMaxDepth) + (up ? 1 : -1), -kMaxDepth, kMaxDepth);
}

QString CShadowDlg::SliderLabel() const { return quillon::SliderLabel(m_sliderPosition); }

QString CShadowDlg::DepthText(bool horizontal) const { return QString::number(horizontal ? m_block.dx : m_block.dy); }

CShadowDlg::Preview CShadowDlg::PreviewIn(const QRect& groupClient) const {
    // For a client area of (0, 0, 200, 100), the centre is (100, 50) and the card is 50 x 50 at
    // (75, 25). With dx = dy = 3 the shadow square sits at (78, 28).
    const QPoint centre(groupClient.left() + groupClient.width() / 2, groupClient.top() + groupClient.height() / 2);
    const QRect card(centre.x() - 25, centre.y() - 25, 50, 50);
    QColor colour = QColor::fromRgb(ColorFromColorRef(m_block.color));
    colour.setAlpha(std::clamp(m_block.alpha, 0, 255));
    return {card.translated(m_block.dx, m_block.dy), colour, card};
}

}  // namespace quillon
