/*
 * Declares the Line tab widget, which works on a CPropLine and a property sheet held by reference;
 * both must outlive the widget. The accessors expose each control so callers can read or drive
 * them.
 */
#pragma once
#include "gui/properties/PropertyPageWidget.h"
#include "gui/properties/StyleControlsWiring.h"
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

    CColorButton* LineColor() const { return m_rows.color; }
    CStepSpinBox* LineWidth() const { return m_rows.width; }
    QComboBox* LineStyle() const { return m_rows.style; }
    QButtonGroup* LineTypes() const { return m_types; }
    QLineEdit* EdgeEdit(CPropLine::Edge edge) const { return m_edges[edge]; }
    CTransparencyRow* Transparency() const { return m_rows.transparency; }
    QCheckBox* ShadowBox() const { return m_rows.shadow; }
    QToolButton* ShadowButton() const { return m_rows.shadowButton; }
    QCheckBox* LockBox() const { return m_lock; }
    QPushButton* ApplyButton() const { return m_rows.apply; }

private:
    // Takes the width text and the style list, which apply only with the next apply.
    void TakeControls();
    void OnEdgeFinished(CPropLine::Edge edge);

    CPropLine& m_page;
    CPropertySheetWidget& m_sheet;
    StyleRows m_rows;
    QButtonGroup* m_types;
    QGroupBox* m_position;
    // Indexed by CPropLine::Edge; all four are made in the constructor.
    QLineEdit* m_edges[4];
    QCheckBox* m_lock;
};

}  // namespace quillon
