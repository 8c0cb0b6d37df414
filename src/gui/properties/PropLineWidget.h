#pragma once
#include "gui/properties/PropertyPageWidget.h"
#include "properties/PropLine.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace quillon {

class CColorButton;
class CPropertySheetWidget;
class CStepSpinBox;
class CTransparencyRow;

// The "Line" tab: every property of a straight line.
class CPropLineWidget : public CPropertyPageWidget {
    Q_OBJECT
public:
    CPropLineWidget(CPropLine& page, CPropertySheetWidget& sheet, QWidget* parent = nullptr);

    void Refresh() override;

    CColorButton* LineColor() const { return m_color; }
    CStepSpinBox* LineWidth() const { return m_width; }
    QComboBox* LineStyle() const { return m_style; }
    QButtonGroup* LineTypes() const { return m_types; }
    QLineEdit* EdgeEdit(CPropLine::Edge edge) const { return m_edges[edge]; }
    CTransparencyRow* Transparency() const { return m_transparency; }
    QCheckBox* ShadowBox() const { return m_shadow; }
    QToolButton* ShadowButton() const { return m_shadowButton; }
    QCheckBox* LockBox() const { return m_lock; }
    QPushButton* ApplyButton() const { return m_apply; }

private:
    // Takes the width text and the style list, which apply only with the next apply.
    void TakeControls();
    void OnEdgeFinished(CPropLine::Edge edge);

    CPropLine& m_page;
    CPropertySheetWidget& m_sheet;
    CColorButton* m_color;
    CStepSpinBox* m_width;
    QComboBox* m_style;
    QButtonGroup* m_types;
    QGroupBox* m_position;
    QLineEdit* m_edges[4];
    CTransparencyRow* m_transparency;
    QCheckBox* m_shadow;
    QToolButton* m_shadowButton;
    QCheckBox* m_lock;
    QPushButton* m_apply;
};

}  // namespace quillon
