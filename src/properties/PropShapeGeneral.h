#pragma once
#include <QString>

#include "app/DisplayUnit.h"
#include "properties/PageReaction.h"
#include "properties/PositionSizeFields.h"
#include "properties/PropertyUnits.h"

namespace quillon {

class CElement;
class CPropShape;

// The Size & Pos page: position, size, rotation and lock of any element that is
// neither a text nor a line.
class CPropShapeGeneral {
public:
    CPropShapeGeneral() : m_position(QStringLiteral(".15")) {}

    void Load(const CElement& element, DisplayUnit unit);
    // The rectangle (through ResizeRect for point-list kinds, SetRect otherwise), the
    // rotation and the lock; for a picture the aspect rule of the Style page follows.
    void Write(CElement& element, const CPropShape& style) const;

    PageReaction OnPositionFocusLost(CPositionSizeFields::Field field, const QString& typed);
    PageReaction OnRotationFocusLost(const QString& typed);
    void OnRotationSliderMoved(int position) { m_rotation.SliderMoved(position); }
    PageReaction OnRotationSliderReleased(int position);
    PageReaction OnLock(bool on);

    const CPositionSizeFields& Position() const { return m_position; }
    const QString& RotationText() const { return m_rotation.Text(); }
    int Rotation() const { return m_rotation.Rotation(); }
    int RotationSliderPosition() const { return m_rotation.SliderPosition(); }
    bool Locked() const { return m_locked; }
    bool EditsEnabled() const { return !m_locked; }
    // "Actual Size: w x h Pixels" for a picture, empty otherwise.
    const QString& ActualSizeText() const { return m_actualSize; }
    QString GroupTitle() const;
    QString UnitHint() const;

private:
    CPositionSizeFields m_position;
    RotationField m_rotation;
    bool m_locked = false;
    QString m_actualSize;
    DisplayUnit m_unit = DisplayUnit::Inch;
};

}  // namespace quillon
