/*
 * Declares the widget for a shape's position, size, rotation and lock tab, built over a
 * CPropShapeGeneral page object held by reference and refilled from it by Refresh; the accessors
 * expose each control it creates.
 */
#pragma once
#include "gui/properties/PropertyPageWidget.h"
#include "properties/PositionSizeFields.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace quillon {

class CPropShapeGeneral;

// The "Size && Pos" tab: position, size, rotation and lock, in the display unit.
class CPropShapeGeneralWidget : public CPropertyPageWidget {
    Q_OBJECT
public:
    explicit CPropShapeGeneralWidget(CPropShapeGeneral& page, QWidget* parent = nullptr);

    void Refresh() override;

    QLineEdit* Field(CPositionSizeFields::Field field) const { return m_fields[field]; }
    QLineEdit* RotationEdit() const { return m_rotation; }
    QSlider* RotationSlider() const { return m_rotationSlider; }
    QCheckBox* LockBox() const { return m_lock; }
    QGroupBox* Group() const { return m_group; }
    QLabel* ActualSize() const { return m_actualSize; }

private:
    CPropShapeGeneral& m_page;
    QGroupBox* m_group;
    // Indexed directly by CPositionSizeFields::Field in Field(), so that enum's values must lie in
    // 0 to 3.
    QLineEdit* m_fields[4];
    QLabel* m_unitHint;
    QLineEdit* m_rotation;
    QSlider* m_rotationSlider;
    QCheckBox* m_lock;
    QLabel* m_actualSize;
};

}  // namespace quillon
