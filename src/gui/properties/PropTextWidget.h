/*
 * Declares the Text tab widget, which holds references to its CPropText logic and to the sheet,
 * plus pointers to every control it builds. The pointers start null and are set by the section
 * builders the constructor calls, so Refresh and the accessors are meaningful only once
 * construction has finished.
 */
#pragma once
#include <array>

#include "gui/properties/PropertyPageWidget.h"
#include "properties/PositionSizeFields.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace quillon {

class CPropText;
class CPropertySheetWidget;
class CTransparencyRow;

// The Text tab of a text element: the text, its alignment, position and size,
// rotation, transparency, shadow and lock. Every change applies at once.
class CPropTextWidget : public CPropertyPageWidget {
    Q_OBJECT
public:
    CPropTextWidget(CPropText& logic, CPropertySheetWidget& sheet, QWidget* parent = nullptr);

    void Refresh() override;

    QPlainTextEdit* TextBox() const { return m_text; }
    QPushButton* AddSymbolsButton() const { return m_addSymbols; }
    // The index must be 0 to 5, with 0 to 2 in the first group and 3 to 5 in the second;
    // std::array's operator[] does no bounds check.
    QRadioButton* AlignButton(int index) const { return m_alignButtons[static_cast<std::size_t>(index)]; }
    // Group 0 or 1; group 0 always sets the vertical alignment, whatever its title says.
    QGroupBox* AlignGroup(int group) const { return m_alignGroups[static_cast<std::size_t>(group)]; }
    QCheckBox* PlaceVertically() const { return m_placeVertically; }
    // Expects a Field value from 0 to 3.
    QLineEdit* PositionEdit(CPositionSizeFields::Field field) const { return m_position[field]; }
    QGroupBox* PositionGroup() const { return m_positionGroup; }
    QCheckBox* LockBox() const { return m_lock; }
    QLineEdit* RotationEdit() const { return m_rotationEdit; }
    QSlider* RotationSlider() const { return m_rotationSlider; }
    CTransparencyRow* Transparency() const { return m_transparency; }
    QPushButton* ShadowSettingsButton() const { return m_shadowSettings; }

protected:
    // Watches only the text box, for its focus-out.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Every user action on this page funnels through here; the sheet connects reacted to its own
    // React.
    void React(PageReaction reaction) { Q_EMIT reacted(reaction); }
    QWidget* MakeTextArea();
    QWidget* MakeAlignment();
    QWidget* MakePositionGroup();
    QWidget* MakeRotationAndLook();
    void OnTextEdited();
    void OpenSymbols();

    CPropText& m_logic;
    CPropertySheetWidget& m_sheet;
    QPlainTextEdit* m_text = nullptr;
    QPushButton* m_addSymbols = nullptr;
    std::array<QGroupBox*, 2> m_alignGroups{};
    std::array<QRadioButton*, 6> m_alignButtons{};
    QCheckBox* m_placeVertically = nullptr;
    QGroupBox* m_positionGroup = nullptr;
    std::array<QLineEdit*, 4> m_position{};
    QCheckBox* m_lock = nullptr;
    QLineEdit* m_rotationEdit = nullptr;
    QSlider* m_rotationSlider = nullptr;
    CTransparencyRow* m_transparency = nullptr;
    QCheckBox* m_shadow = nullptr;
    QPushButton* m_shadowSettings = nullptr;
};

}  // namespace quillon
