/*
 * Declares the Options dialog over a COptionsGeneral held by reference, which must outlive the
 * dialog. The accessors hand out the controls so callers can read or drive them. Each control
 * pointer is null until the constructor has built the General tab.
 */
#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace quillon {

class CColorPickerCombo;
class COptionsGeneral;

// The Options dialog: one "General" tab over the page's values, which the controls
// change as they are used. OK leaves the take-over to the caller.
class COptionsDlg : public QDialog {
    Q_OBJECT
public:
    explicit COptionsDlg(COptionsGeneral& page, QWidget* parent = nullptr);

    CColorPickerCombo* BackgroundColorList() const { return m_background; }
    QCheckBox* DisplayGridBox() const { return m_displayGrid; }
    CColorPickerCombo* GridColorList() const { return m_gridColor; }
    QComboBox* GridSizeList() const { return m_gridSize; }
    // Type 0 gives the Dotted button; any other value gives Solid.
    QRadioButton* GridTypeButton(int type) const { return type == 0 ? m_dotted : m_solid; }
    QCheckBox* InnerBorderBox() const { return m_innerBorder; }
    QCheckBox* ShowTipBox() const { return m_showTip; }
    // Unit 0 gives the inch button; any other value gives cm.
    QRadioButton* UnitButton(int unit) const { return unit == 0 ? m_inch : m_cm; }
    QComboBox* SpellLanguageList() const { return m_spellLanguage; }
    QComboBox* UiLanguageList() const { return m_uiLanguage; }

private:
    QWidget* MakeGeneralPage();
    void EnableGridControls();

    COptionsGeneral& m_page;
    CColorPickerCombo* m_background = nullptr;
    QCheckBox* m_displayGrid = nullptr;
    CColorPickerCombo* m_gridColor = nullptr;
    QComboBox* m_gridSize = nullptr;
    QRadioButton* m_dotted = nullptr;
    QRadioButton* m_solid = nullptr;
    QCheckBox* m_innerBorder = nullptr;
    QCheckBox* m_showTip = nullptr;
    QRadioButton* m_inch = nullptr;
    QRadioButton* m_cm = nullptr;
    QComboBox* m_spellLanguage = nullptr;
    QComboBox* m_uiLanguage = nullptr;
};

}  // namespace quillon
