/*
 * Declares the Style tab widget over a CPropShape page. The border controls, shadow check and
 * button, transparency row and apply button live in the shared StyleRows bundle m_rows; the fill
 * controls, aspect note and no-fill box are this class's own members. The sheet reference is kept
 * for the shadow, transparency and apply wiring.
 */
#pragma once
#include "gui/properties/PropertyPageWidget.h"
#include "gui/properties/StyleControlsWiring.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QToolButton;

namespace quillon {

class CColorButton;
class CGradientPatternCbo;
class CPropShape;
class CPropertySheetWidget;
class CStepSpinBox;
class CTransparencyRow;

// The "Style" tab: border, fill, shadow and transparency of a shape or picture.
class CPropShapeWidget : public CPropertyPageWidget {
    Q_OBJECT
public:
    CPropShapeWidget(CPropShape& page, CPropertySheetWidget& sheet, QWidget* parent = nullptr);

    void Refresh() override;

    CColorButton* BorderColor() const { return m_rows.color; }
    CStepSpinBox* BorderWidth() const { return m_rows.width; }
    QComboBox* BorderStyle() const { return m_rows.style; }
    CColorButton* FillColor() const { return m_fillColor; }
    CColorButton* PatternColor() const { return m_patternColor; }
    CGradientPatternCbo* FillPattern() const { return m_fillPattern; }
    QCheckBox* ShadowBox() const { return m_rows.shadow; }
    QToolButton* ShadowButton() const { return m_rows.shadowButton; }
    QCheckBox* NoFillBox() const { return m_noFill; }
    CTransparencyRow* Transparency() const { return m_rows.transparency; }
    QPushButton* ApplyButton() const { return m_rows.apply; }

private:
    // Takes the texts and lists that apply only with the next apply into the page.
    void TakeControls();

    CPropShape& m_page;
    CPropertySheetWidget& m_sheet;
    // Assigned in the constructor body, not its initializer list; Refresh relies on it to switch
    // the fill rows.
    QFormLayout* m_fillForm;
    // Built by MakeStyleRows in the initializer list; the border accessors all read from it.
    StyleRows m_rows;
    CColorButton* m_fillColor;
    CColorButton* m_patternColor;
    CGradientPatternCbo* m_fillPattern;
    QLabel* m_aspectText;
    QCheckBox* m_noFill;
};

}  // namespace quillon
