#pragma once
#include "gui/effects/EffectDlg.h"
#include "properties/EffectDialogSettings.h"

class QCheckBox;

namespace quillon {

class CColorButton;
class CEffectSliderRow;

// The settings of the edge effects: the size, the edges worked on, the back colour and
// the shadow. Every change asks for a preview, and so does opening.
class CEdgeEffectsDlg final : public CEffectDlg {
    Q_OBJECT
public:
    CEdgeEffectsDlg(const EdgeDialogSetup& setup, const EffectParams& start, QWidget* parent);

    EffectParams Params() const override;
    bool PreviewsOnOpen() const override { return true; }

    CEffectSliderRow* SizeRow() const { return m_size; }
    QCheckBox* EdgeBox(int index) const { return m_edges[index]; }  // left, top, right, bottom
    CColorButton* BackColorButton() const { return m_backColor; }
    QCheckBox* ShadowBox() const { return m_shadow; }

private:
    QCheckBox* AddBox(const QString& text, bool checked, bool enabled);

    EffectParams m_start;
    CEffectSliderRow* m_size;
    QCheckBox* m_edges[4];
    CColorButton* m_backColor;
    QCheckBox* m_shadow;
};

}  // namespace quillon
