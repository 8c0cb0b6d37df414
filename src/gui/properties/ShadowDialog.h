#pragma once
#include <QDialog>

#include <functional>

#include "properties/PageReaction.h"
#include "properties/ShadowDlg.h"

class QCheckBox;

namespace quillon {

class CColorButton;
class CPropertyPageWidget;
class CPropertySheetWidget;
class CStepSpinBox;
class CTransparencyRow;

// "Shadow Settings": colour, transparency and depths of a shadow with a live preview.
// It edits the logic object it is given; OK records the "Apply this to all objects" box.
class CShadowDialog : public QDialog {
    Q_OBJECT
public:
    CShadowDialog(CShadowDlg& logic, QWidget* parent = nullptr);

    void accept() override;

    CColorButton* ColorButton() const { return m_color; }
    CTransparencyRow* Transparency() const { return m_transparency; }
    CStepSpinBox* Depth(bool horizontal) const { return horizontal ? m_dx : m_dy; }
    QCheckBox* ApplyToAllBox() const { return m_applyToAll; }

private:
    void ShowDepths();

    CShadowDlg& m_logic;
    CColorButton* m_color;
    CTransparencyRow* m_transparency;
    CStepSpinBox* m_dx;
    CStepSpinBox* m_dy;
    QWidget* m_preview;
    QCheckBox* m_applyToAll;
};

// The "..." button of a page: runs the dialog over the page's shadow block. On OK the
// page takes the block through `take` (its reaction is applied into the element), and
// with "Apply this to all objects" checked every element of the active design then
// gets the shadow's colour, alpha and depths.
void EditShadow(CPropertyPageWidget& page, CPropertySheetWidget& sheet, const ShadowBlock& block,
                const std::function<PageReaction(const ShadowBlock&)>& take);

}  // namespace quillon
