/*
 * Holds the Line page's editable copy of a line element's properties. Load reads colour, width,
 * dash style, line type, lock, shadow, transparency and the four rectangle edges, and formats the
 * edges in the display unit. The event handlers change the copy, and those that return a reaction
 * answer Apply so the sheet writes it back. Write stores the copy into the element, normalising
 * the rectangle, and then reloads the page from the element.
 */
#include "properties/PropLine.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

#include "elements/LineElements.h"
#include "properties/PropShape.h"
#include "properties/PropertyUnits.h"
#include "properties/TransparencySlider.h"

namespace quillon {

void CPropLine::Load(const CElement& e, DisplayUnit unit) {
    m_unit = unit;
    m_lineColor = e.m_lineColor;
    m_lineWidth = e.m_lineWidth;
    m_dashStyle = e.m_dashStyle;
    // Only a CLine has a line type; for any other element the page keeps its previous value.
    if (const auto* line = dynamic_cast<const CLine*>(&e))
        m_lineType = line->m_lineType;
    m_locked = e.m_locked != 0;
    m_shadowBlock = ShadowBlock::From(e);
    const ElementRect r = e.GetRect();
    m_value[Left] = r.left;
    m_value[Top] = r.top;
    m_value[Right] = r.right;
    m_value[Bottom] = r.bottom;
    // Edges are positions, so each is converted with the unit's inch factor and formatted for its
    // edit.
    const double c = InchFactor(unit);
    for (int edge = Left; edge <= Bottom; ++edge)
        m_text[edge] = FormatShown(ShownPosition(m_value[edge], c));
    m_transparency = e.m_transparency;
    m_transparencyPosition = StyleSliderPosition(e.m_transparency);
}

void CPropLine::Write(CElement& e) {
    e.m_lineWidth = m_lineWidth;
    e.m_lineColor = m_lineColor;
    e.m_dashStyle = m_dashStyle;
    if (auto* line = dynamic_cast<CLine*>(&e))
        line->m_lineType = m_lineType;
    m_shadowBlock.WriteTo(e);
    e.m_locked = m_locked ? 1 : 0;
    // Clamped before narrowing to a byte, so a value of 300 is stored as 255.
    e.m_transparency = static_cast<uint8_t>(std::clamp(m_transparency, 0, 255));
    ElementRect r{m_value[Left], m_value[Top], m_value[Right], m_value[Bottom]};
    // Swapping keeps left <= right and top <= bottom: edges 100, 50, 40, 80 are written as 40, 50,
    // 100, 80.
    if (r.right < r.left)
        std::swap(r.left, r.right);
    if (r.bottom < r.top)
        std::swap(r.top, r.bottom);
    e.SetRect(r);
    // Reloading brings the normalised edges back into the page, so the texts match what the
    // element now holds.
    Load(e, m_unit);
}

PageReaction CPropLine::OnWidthSpin(bool up) {
    // The inner clamp brings a loaded width into 1..30 before the step, so a width of 40 stepped
    // down gives 29, not 39; the outer clamp stops the step at the limits.
    m_lineWidth = std::clamp(std::clamp(m_lineWidth, kMinWidth, kMaxWidth) + (up ? 1 : -1), kMinWidth, kMaxWidth);
    return PageReaction::Apply;
}

void CPropLine::OnWidthTyped(const QString& text) {
    // A typed width is clamped but does not ask for an apply; it goes in with the next apply.
    m_lineWidth = std::clamp(ReadTypedInteger(text), kMinWidth, kMaxWidth);
}

void CPropLine::OnDashStyleChosen(int index) {
    m_dashStyle = std::clamp(index, 0, int(DashStyleNames().size()) - 1);
}

PageReaction CPropLine::OnLineType(int type) {
    m_lineType = std::clamp(type, 0, 3);
    return PageReaction::Apply;
}

PageReaction CPropLine::OnShadowChecked(bool on) {
    m_shadowBlock.shadow = on ? 1 : 0;
    return PageReaction::Apply;
}

PageReaction CPropLine::OnLock(bool on) {
    m_locked = on;
    return PageReaction::Apply;
}

PageReaction CPropLine::OnColorChosen(ColorChoice choice) {
    // The automatic entry is opaque black.
    m_lineColor = ChosenColor(choice, 0xFF000000);
    return PageReaction::Apply;
}

PageReaction CPropLine::OnShadowDialogOk(const ShadowBlock& block) {
    m_shadowBlock = block;
    return PageReaction::Apply;
}

PageReaction CPropLine::OnEdgeFocusLost(Edge edge, const QString& typed, QString* message, const QLocale& locale) {
    const CheckedField checked = CheckPositionText(TypedNumberText(typed, locale));
    double x = checked.value;
    m_text[edge] = checked.text;
    const auto shown = [this](Edge e) { return ReadTypedNumber(m_text[e]); };
    // The four shown texts are compared as numbers after the edited one has been updated. Left
    // equal to right and top equal to bottom would make a single point, so the edited edge moves
    // 0.5 on and shows two decimals: 1.00 becomes 1.50.
    if (shown(Left) == shown(Right) && shown(Top) == shown(Bottom)) {
        if (message)
            *message = QCoreApplication::translate("Engine", kInvalidLineMessage);
        x += 0.5;
        m_text[edge] = QString::asprintf("%2.2f", x);
    }
    // The value follows x, which includes the half-unit move when one was made.
    m_value[edge] = PositionFromShown(x, InchFactor(m_unit));
    return PageReaction::Apply;
}

PageReaction CPropLine::OnTransparencySliderReleased(int position) {
    m_transparencyPosition = std::clamp(position, 0, kStyleSliderMax);
    // Unlike the Style page, a line's slider release answers a plain Apply.
    m_transparency = TransparencyFromSlider(m_transparencyPosition);
    return PageReaction::Apply;
}

PageReaction CPropLine::OnApply() {
    // The transparency is taken from the slider position, so a slider that was moved but not
    // released still counts.
    m_transparency = TransparencyFromSlider(m_transparencyPosition);
    return PageReaction::Apply;
}

QString CPropLine::GroupTitle() const {
    return m_unit == DisplayUnit::Centimetre ? QCoreApplication::translate("Engine", "Position (cm)")
                                             : QCoreApplication::translate("Engine", "Position (inch)");
}

}  // namespace quillon
