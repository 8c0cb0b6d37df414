/*
 * Models the Text page of a text element. Load copies the element's text, alignment, orientation,
 * shadow, position, lock and transparency into the page. Each handler changes one value and
 * returns the PageReaction the caller should act on. Write copies everything back, together with
 * the font and text colour taken from the Font page. Transparency is kept twice, as a slider
 * position and as an alpha. Dragging changes only the position; a release or OnApply turns it into
 * the alpha.
 */
#include "properties/PropText.h"

#include <QCoreApplication>

#include <algorithm>

#include "elements/Element.h"
#include "properties/FontPage.h"
#include "properties/PropertyUnits.h"
#include "properties/TransparencySlider.h"

namespace quillon {

void CPropText::Load(const CElement& e, DisplayUnit unit) {
    m_unit = unit;
    m_text = e.m_text;
    m_rotation.Load(e.m_rotation);
    m_hAlign = e.m_hAlign;
    m_vAlign = e.m_vAlign;
    m_vertical = e.m_vertical != 0;
    // The label swap starts equal to the loaded orientation. After that, OnPlaceVertically flips
    // it on each call, whatever value it is given.
    m_labelsSwapped = m_vertical;
    m_transparency = e.m_transparency;
    // Alpha 255 gives position 0 and alpha 55 gives 200. Values outside 0..255 are clamped first.
    m_transparencyPosition = TextSliderPosition(e.m_transparency);
    m_shadowBlock = ShadowBlock::From(e);
    m_position.Load(e.GetRect(), InchFactor(unit));
    m_locked = e.m_locked != 0;
}

void CPropText::Write(CElement& e, const CFontPage& font) const {
    e.m_text = m_text;
    e.m_rotation = m_rotation.Rotation();
    e.m_vertical = m_vertical ? 1 : 0;
    e.m_hAlign = m_hAlign;
    e.m_vAlign = m_vAlign;
    m_shadowBlock.WriteTo(e);
    e.m_font = font.Font();
    e.m_textColor = font.TextColor();
    e.SetRect(m_position.Rect());
    e.m_locked = m_locked ? 1 : 0;
    // Load copies the element's transparency without a check, and slider values are already held
    // to 0..255. The clamp keeps the uint8_t cast from wrapping, for example 300 would otherwise
    // store 44.
    e.m_transparency = static_cast<uint8_t>(std::clamp(m_transparency, 0, 255));
}

PageReaction CPropText::OnTextChanged(const std::string& ansiText) {
    m_text = ansiText;
    // Typed text returns ApplyTyped, while every other handler here returns Apply.
    return PageReaction::ApplyTyped;
}

PageReaction CPropText::OnVerticalAlign(int value) {
    // Out-of-range button values are pinned: 5 becomes 2 (Bottom) and -1 becomes 0 (Top).
    m_vAlign = std::clamp(value, 0, 2);
    return PageReaction::Apply;
}

PageReaction CPropText::OnHorizontalAlign(int value) {
    m_hAlign = std::clamp(value, 0, 2);
    return PageReaction::Apply;
}

PageReaction CPropText::OnShadowChecked(bool on) {
    m_shadowBlock.shadow = on ? 1 : 0;
    return PageReaction::Apply;
}

PageReaction CPropText::OnPlaceVertically(bool on) {
    m_vertical = on;
    // The swap is toggled, not set from on, so two calls bring the labels back.
    m_labelsSwapped = !m_labelsSwapped;
    return PageReaction::Apply;
}

PageReaction CPropText::OnLock(bool on) {
    m_locked = on;
    return PageReaction::Apply;
}

PageReaction CPropText::OnPositionFocusLost(CPositionSizeFields::Field field, const QString& typed) {
    m_position.OnFocusLost(field, typed);
    return PageReaction::Apply;
}

PageReaction CPropText::OnRotationFocusLost(const QString& typed) {
    m_rotation.Typed(typed);
    return PageReaction::Apply;
}

PageReaction CPropText::OnRotationSliderReleased(int position) {
    m_rotation.SliderReleased(position);
    return PageReaction::Apply;
}

PageReaction CPropText::OnTransparencySliderReleased(int position) {
    // A release sets both the position and the alpha. Position 100 gives alpha 155.
    m_transparencyPosition = position;
    m_transparency = TransparencyFromSlider(position);
    return PageReaction::Apply;
}

PageReaction CPropText::OnShadowDialogOk(const ShadowBlock& block) {
    m_shadowBlock = block;
    return PageReaction::Apply;
}

PageReaction CPropText::OnSymbolsOk(const std::string& ansiText) {
    m_text = ansiText;
    return PageReaction::Apply;
}

PageReaction CPropText::OnApply() {
    // The alpha is rebuilt from the last slider position. A drag that was moved but never
    // released, which only stored a position, still takes effect here.
    m_transparency = TransparencyFromSlider(m_transparencyPosition);
    return PageReaction::Apply;
}


QString CPropText::TransparencyLabel() const { return SliderLabel(m_transparencyPosition); }

// Both tables hold untranslated source strings, marked for the "Engine" context, and the caller
// translates them. When swapped, the first group is labelled horizontal, although its buttons
// still set the vertical alignment.
AlignmentLabels CPropText::Labels() const {
    static constexpr AlignmentLabels normal{
        QT_TRANSLATE_NOOP("Engine", "Vertical Align"),
        {QT_TRANSLATE_NOOP("Engine", "Top"), QT_TRANSLATE_NOOP("Engine", "Middle"), QT_TRANSLATE_NOOP("Engine", "Bottom")},
        QT_TRANSLATE_NOOP("Engine", "Horizontal Align"),
        {QT_TRANSLATE_NOOP("Engine", "Left"), QT_TRANSLATE_NOOP("Engine", "Center"), QT_TRANSLATE_NOOP("Engine", "Right")}};
    static constexpr AlignmentLabels swapped{
        QT_TRANSLATE_NOOP("Engine", "Horizontal Align"),
        {QT_TRANSLATE_NOOP("Engine", "Left"), QT_TRANSLATE_NOOP("Engine", "Center"), QT_TRANSLATE_NOOP("Engine", "Right")},
        QT_TRANSLATE_NOOP("Engine", "Vertical Align"),
        {QT_TRANSLATE_NOOP("Engine", "Top"), QT_TRANSLATE_NOOP("Engine", "Middle"), QT_TRANSLATE_NOOP("Engine", "Bottom")}};
    return m_labelsSwapped ? swapped : normal;
}

QString CPropText::PositionGroupTitle() const {
    return m_unit == DisplayUnit::Centimetre ? QCoreApplication::translate("Engine", "Pos. && Size (cm)")
                                             : QCoreApplication::translate("Engine", "Pos. && Size (Inch)");
}

}  // namespace quillon
