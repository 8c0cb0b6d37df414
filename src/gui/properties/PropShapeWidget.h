#pragma once
#include "gui/properties/PropertyPageWidget.h"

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

    CColorButton* BorderColor() const { return m_borderColor; }
    CStepSpinBox* BorderWidth() const { return m_borderWidth; }
    QComboBox* BorderStyle() const { return m_borderStyle; }
    CColorButton* FillColor() const { return m_fillColor; }
    CColorButton* PatternColor() const { return m_patternColor; }
    CGradientPatternCbo* FillPattern() const { return m_fillPattern; }
    QCheckBox* ShadowBox() const { return m_shadow; }
    QToolButton* ShadowButton() const { return m_shadowButton; }
    QCheckBox* NoFillBox() const { return m_noFill; }
    CTransparencyRow* Transparency() const { return m_transparency; }
    QPushButton* ApplyButton() const { return m_apply; }

private:
    // Takes the texts and lists that apply only with the next apply into the page.
    void TakeControls();

    CPropShape& m_page;
    CPropertySheetWidget& m_sheet;
    QFormLayout* m_fillForm;
    CColorButton* m_borderColor;
    CStepSpinBox* m_borderWidth;
    QComboBox* m_borderStyle;
    CColorButton* m_fillColor;
    CColorButton* m_patternColor;
    CGradientPatternCbo* m_fillPattern;
    QLabel* m_aspectText;
    QCheckBox* m_shadow;
    QToolButton* m_shadowButton;
    QCheckBox* m_noFill;
    CTransparencyRow* m_transparency;
    QPushButton* m_apply;
};

}  // namespace quillon
