#pragma once
#include <QString>

#include <string>

#include "app/DisplayUnit.h"
#include "properties/PageReaction.h"
#include "properties/PositionSizeFields.h"
#include "properties/PropertyUnits.h"
#include "properties/ShadowBlock.h"

namespace quillon {

class CElement;
class CFontPage;

// Labels of the two alignment groups; swapped while "Place Vertically" is on, while the
// buttons keep their fields (1015-1017 vertical, 1018-1020 horizontal).
struct AlignmentLabels {
    const char* firstGroup;
    const char* firstButtons[3];
    const char* secondGroup;
    const char* secondButtons[3];
};

// The Text page of a text element: its data and its reactions to events.
class CPropText {
public:
    CPropText() : m_position(QStringLiteral(".25")) {}

    void Load(const CElement& text, DisplayUnit unit);
    // Writes the page, with the font of the Font page, into a text element.
    void Write(CElement& text, const CFontPage& font) const;

    // Events.
    PageReaction OnTextChanged(const std::string& ansiText);
    PageReaction OnVerticalAlign(int value);  // buttons 1015-1017
    PageReaction OnHorizontalAlign(int value);  // buttons 1018-1020
    PageReaction OnShadowChecked(bool on);
    PageReaction OnPlaceVertically(bool on);
    PageReaction OnLock(bool on);
    PageReaction OnPositionFocusLost(CPositionSizeFields::Field field, const QString& typed);
    PageReaction OnRotationFocusLost(const QString& typed);
    void OnRotationSliderMoved(int position) { m_rotation.SliderMoved(position); }
    PageReaction OnRotationSliderReleased(int position);
    void OnTransparencySliderMoved(int position) { m_transparencyPosition = position; }
    PageReaction OnTransparencySliderReleased(int position);
    PageReaction OnShadowDialogOk(const ShadowBlock& block);
    PageReaction OnSymbolsOk(const std::string& ansiText);
    PageReaction OnApply();

    // What the controls show.
    const std::string& Text() const { return m_text; }
    int VerticalAlign() const { return m_vAlign; }
    int HorizontalAlign() const { return m_hAlign; }
    bool Vertical() const { return m_vertical; }
    bool Locked() const { return m_locked; }
    bool PositionEditsEnabled() const { return !m_locked; }
    const CPositionSizeFields& Position() const { return m_position; }
    const QString& RotationText() const { return m_rotation.Text(); }
    int Rotation() const { return m_rotation.Rotation(); }
    int RotationSliderPosition() const { return m_rotation.SliderPosition(); }
    int TransparencySliderPosition() const { return m_transparencyPosition; }
    QString TransparencyLabel() const;
    const ShadowBlock& Shadow() const { return m_shadowBlock; }
    AlignmentLabels Labels() const;
    QString PositionGroupTitle() const;

private:
    std::string m_text;
    int m_vAlign = 1;
    int m_hAlign = 1;
    bool m_vertical = false;
    bool m_labelsSwapped = false;
    bool m_locked = false;
    int m_transparency = 255;
    int m_transparencyPosition = 0;
    ShadowBlock m_shadowBlock;
    CPositionSizeFields m_position;
    RotationField m_rotation;
    DisplayUnit m_unit = DisplayUnit::Inch;
};

}  // namespace quillon
