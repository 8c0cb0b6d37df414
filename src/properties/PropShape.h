#pragma once
#include <QRgb>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "properties/PageReaction.h"
#include "properties/ShadowBlock.h"

namespace quillon {

class CElement;

// The line and border styles of the style lists, index = m_dashStyle.
const QStringList& DashStyleNames();

// The Style page of every element that is neither a text nor a line. For a picture
// the two check boxes fix the aspect ratio instead of switching shadow and fill.
class CPropShape {
public:
    enum ColorButton { Border, Fill, Pattern };
    static constexpr int kMaxBorderWidth = 20;

    void Load(const CElement& element);
    // Everything but the rectangle and rotation (written by the Size & Pos page).
    void Write(CElement& element) const;

    PageReaction OnBorderSpin(bool up);
    void OnBorderWidthTyped(const QString& text);
    void OnDashStyleChosen(int index);
    void OnFillPatternChosen(int index);
    PageReaction OnShadowChecked(bool on);  // check box 1026
    PageReaction OnNoFillChecked(bool on);  // check box 1012
    PageReaction OnColorChosen(ColorButton button, ColorChoice choice);
    PageReaction OnShadowDialogOk(const ShadowBlock& block);
    void OnTransparencySliderMoved(int position) { m_transparencyPosition = position; }
    PageReaction OnTransparencySliderReleased(int position);
    PageReaction OnApply();

    int Kind() const { return m_kind; }
    bool IsPicture() const;
    QRgb LineColor() const { return m_lineColor; }
    int LineWidth() const { return m_lineWidth; }
    int DashStyle() const { return m_dashStyle; }
    QRgb FillColor() const { return m_fillColor; }
    QRgb PatternColor() const { return m_patternColor; }
    int FillPattern() const { return m_fillPattern; }
    bool ShadowChecked() const { return m_shadowBlock.shadow != 0; }
    bool NoFillChecked() const { return m_noFill; }
    bool BasedOnWidth() const { return IsPicture() && ShadowChecked(); }
    bool BasedOnHeight() const { return IsPicture() && m_noFill; }
    const ShadowBlock& Shadow() const { return m_shadowBlock; }
    int TransparencySliderPosition() const { return m_transparencyPosition; }
    int Transparency() const { return m_transparency; }

    // How the controls adapt to the kind.
    bool FillControlsEnabled() const;   // fill colour, pattern colour, fill pattern
    bool NoFillEnabled() const;         // "No Fill Inside"
    bool ShadowButtonVisible() const;   // "..."
    bool AspectTextVisible() const;     // "Fix Aspect Ratio => (width/height) "
    QString ShadowCheckLabel() const;
    QString NoFillCheckLabel() const;

private:
    int m_kind = 0;
    QRgb m_lineColor = 0xFF000000;
    int m_lineWidth = 0;
    int m_dashStyle = 0;
    QRgb m_fillColor = 0xFFFFFFFF;
    QRgb m_patternColor = 0xFF0000FF;
    int m_fillPattern = 1;
    bool m_noFill = false;
    ShadowBlock m_shadowBlock;
    int m_transparencyPosition = 0;
    int m_transparency = 255;
};

}  // namespace quillon
