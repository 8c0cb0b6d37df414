/*
 * Holds the Style page's editable copy of a shape's border, fill, pattern, shadow and
 * transparency, with the element kind deciding which controls take part. Load copies the values
 * from the element and sets the slider position. The handlers change the copy and answer which
 * apply the sheet should run, and Write stores the copy back. For a picture, the shadow and
 * no-fill checks carry other labels and neither is written. A slider release answers the apply
 * that rebuilds a picture's pixels.
 */
#include "properties/PropShape.h"

#include <QCoreApplication>

#include <algorithm>

#include "elements/Element.h"
#include "elements/FillShape.h"
#include "elements/LineElements.h"
#include "elements/PictureElements.h"
#include "properties/PropertyUnits.h"
#include "properties/TransparencySlider.h"

namespace quillon {

// Names in dash-style index order; the Style and Line pages both clamp chosen indices to the size
// of this list.
const QStringList& DashStyleNames() {
    static const QStringList names = {
        QT_TRANSLATE_NOOP("Engine", "Solid Line"), QT_TRANSLATE_NOOP("Engine", "Dashed Line"),
        QT_TRANSLATE_NOOP("Engine", "Dotted Line"), QT_TRANSLATE_NOOP("Engine", "Dash Dot"),
        QT_TRANSLATE_NOOP("Engine", "Dash Dot Dot")};
    return names;
}

void CPropShape::Load(const CElement& e) {
    m_kind = e.m_kind;
    m_lineColor = e.m_lineColor;
    m_lineWidth = e.m_lineWidth;
    m_dashStyle = e.m_dashStyle;
    m_fillColor = e.m_fillColor;
    m_patternColor = e.m_patternColor;
    m_fillPattern = e.m_fillPattern;
    m_noFill = e.m_noFill != 0;
    m_shadowBlock = ShadowBlock::From(e);
    m_transparency = e.m_transparency;
    m_transparencyPosition = StyleSliderPosition(e.m_transparency);
}

void CPropShape::Write(CElement& e) const {
    e.m_dashStyle = m_dashStyle;
    e.m_lineWidth = m_lineWidth;
    e.m_lineColor = m_lineColor;
    e.m_fillColor = m_fillColor;
    e.m_patternColor = m_patternColor;
    e.m_fillPattern = m_fillPattern;
    // A picture's no-fill and shadow fields are left as they are, since for a picture those two
    // checks carry other labels.
    if (!IsPicture()) {
        e.m_noFill = m_noFill ? 1 : 0;
        m_shadowBlock.WriteTo(e);
    }
    // Clamped before narrowing to a byte, as on the Line page.
    e.m_transparency = static_cast<uint8_t>(std::clamp(m_transparency, 0, 255));
}

bool CPropShape::IsPicture() const { return m_kind == CBtImage::kKind; }

PageReaction CPropShape::OnBorderSpin(bool up) {
    // A border may go down to width 0. The inner clamp first brings a loaded width into range, so
    // the step always starts from a valid value.
    m_lineWidth = std::clamp(std::clamp(m_lineWidth, 0, kMaxBorderWidth) + (up ? 1 : -1), 0, kMaxBorderWidth);
    return PageReaction::Apply;
}

void CPropShape::OnBorderWidthTyped(const QString& text) {
    m_lineWidth = std::clamp(ReadTypedInteger(text), 0, kMaxBorderWidth);
}

void CPropShape::OnDashStyleChosen(int index) {
    m_dashStyle = std::clamp(index, 0, int(DashStyleNames().size()) - 1);
}

// The list has no entry for a pattern outside it (index -1): the pattern stays as loaded.
void CPropShape::OnFillPatternChosen(int index) {
    if (index >= 0 && index < kFillPatternCount) m_fillPattern = index;
}

PageReaction CPropShape::OnShadowChecked(bool on) {
    m_shadowBlock.shadow = on ? 1 : 0;
    // For a picture this answers None: the check changes only the page, and Write never stores it.
    return IsPicture() ? PageReaction::None : PageReaction::Apply;
}

PageReaction CPropShape::OnNoFillChecked(bool on) {
    m_noFill = on;
    return IsPicture() ? PageReaction::None : PageReaction::Apply;
}

// The automatic entries are an opaque black border, a white fill and a blue pattern.
PageReaction CPropShape::OnColorChosen(ColorButton button, ColorChoice choice) {
    switch (button) {
    case Border:
        m_lineColor = ChosenColor(choice, 0xFF000000);
        break;
    case Fill:
        m_fillColor = ChosenColor(choice, 0xFFFFFFFF);
        break;
    case Pattern:
        m_patternColor = ChosenColor(choice, 0xFF0000FF);
        break;
    }
    return PageReaction::Apply;
}

PageReaction CPropShape::OnShadowDialogOk(const ShadowBlock& block) {
    m_shadowBlock = block;
    return PageReaction::Apply;
}

PageReaction CPropShape::OnTransparencySliderReleased(int position) {
    m_transparencyPosition = std::clamp(position, 0, kStyleSliderMax);
    m_transparency = TransparencyFromSlider(m_transparencyPosition);
    // A release answers the apply that also rebuilds a picture's pixels with the new transparency.
    return PageReaction::ApplyFromTransparencySlider;
}

PageReaction CPropShape::OnApply() {
    // The transparency is taken from the slider position, so a moved but unreleased slider still
    // counts.
    m_transparency = TransparencyFromSlider(m_transparencyPosition);
    return PageReaction::Apply;
}

bool CPropShape::FillControlsEnabled() const {
    // Freehand lines and pictures never enable the fill controls; other shapes enable them unless
    // No Fill is checked.
    if (m_kind == CFreehandLine::kKind || IsPicture())
        return false;
    return !m_noFill;
}

bool CPropShape::NoFillEnabled() const { return m_kind != CFreehandLine::kKind; }
// For a picture, the shadow button is hidden and the aspect text is shown in its place.
bool CPropShape::ShadowButtonVisible() const { return !IsPicture(); }
bool CPropShape::AspectTextVisible() const { return IsPicture(); }

QString CPropShape::ShadowCheckLabel() const {
    return IsPicture() ? QCoreApplication::translate("Engine", "Based on Width")
                       : QCoreApplication::translate("Engine", "Show Shadow");
}

QString CPropShape::NoFillCheckLabel() const {
    return IsPicture() ? QCoreApplication::translate("Engine", "Based on Height")
                       : QCoreApplication::translate("Engine", "No Fill Inside");
}

}  // namespace quillon
