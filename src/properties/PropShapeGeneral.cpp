/*
 * Holds the Size & Pos page state for any element that is neither a text nor a line. Load copies
 * the element's rectangle, rotation and lock into the page fields, and for a picture it also
 * builds the pixel-size text. The event handlers update those fields and return Apply. Write
 * pushes the fields back into the element and needs the Style page so that a picture's rectangle
 * can be reshaped to its pixel proportions. GroupTitle and UnitHint read the unit that Load
 * stores, so Load must run first.
 */
#include "properties/PropShapeGeneral.h"

#include <QCoreApplication>

#include <algorithm>

#include "elements/LineElements.h"
#include "elements/PictureElements.h"
#include "properties/PropShape.h"
#include "properties/PropertyUnits.h"

namespace quillon {
namespace {

// Write sends these kinds through ResizeRect instead of SetRect.
bool IsPointListKind(int kind) { return kind == CFreehandLine::kKind || kind == CClosedCurve::kKind; }

// The rectangle kept in the picture's pixel proportions, from its width or its height.
ElementRect KeepAspect(const CBtImage& picture, const ElementRect& r, const CPropShape& style) {
    // Only one edge moves. The width-based rule wins when both check boxes are on. When the
    // matching pixel dimension is 0, or neither box is on, the rectangle comes back unchanged.
    ElementRect kept = r;
    const qint64 pw = picture.m_pixelWidth;
    const qint64 ph = picture.m_pixelHeight;
    // Example for a 200 x 100 pixel picture, with left 0, right 400 and top 10: bottom = 10 + 100
    // * 400 / 200 = 210. The product is done in 64 bits, then saturated to int.
    if (style.BasedOnWidth() && pw > 0)
        kept.bottom = SaturatedInt(r.top + ph * (qint64(r.right) - r.left) / pw);
    else if (style.BasedOnHeight() && ph > 0)
        kept.right = SaturatedInt(r.left + pw * (qint64(r.bottom) - r.top) / ph);
    return kept;
}

}  // namespace

void CPropShapeGeneral::Load(const CElement& e, DisplayUnit unit) {
    m_unit = unit;
    m_position.Load(e.GetRect(), InchFactor(unit));
    m_rotation.Load(e.m_rotation);
    m_locked = e.m_locked != 0;
    m_actualSize.clear();
    if (const auto* picture = dynamic_cast<const CBtImage*>(&e))
        m_actualSize = QCoreApplication::translate("Engine", "Actual Size: %1 x %2 Pixels").arg(picture->m_pixelWidth).arg(picture->m_pixelHeight);
}

// Order matters here. The typed rectangle is set first, then the rotation. A picture then has its
// rectangle set a second time, to the aspect-kept one.
void CPropShapeGeneral::Write(CElement& e, const CPropShape& style) const {
    e.m_locked = m_locked ? 1 : 0;
    const ElementRect r = m_position.Rect();
    if (IsPointListKind(e.m_kind))
        e.ResizeRect(r);
    else
        e.SetRect(r);
    e.m_rotation = m_rotation.Rotation();
    // The aspect rule needs both a CBtImage element and the Style page's own picture kind.
    if (auto* picture = dynamic_cast<CBtImage*>(&e); picture && style.IsPicture())
        e.SetRect(KeepAspect(*picture, r, style));
}

// Losing focus commits the typed text through the field's checks before the page is applied.
PageReaction CPropShapeGeneral::OnPositionFocusLost(CPositionSizeFields::Field field, const QString& typed) {
    m_position.OnFocusLost(field, typed);
    return PageReaction::Apply;
}

PageReaction CPropShapeGeneral::OnRotationFocusLost(const QString& typed) {
    m_rotation.Typed(typed);
    return PageReaction::Apply;
}

PageReaction CPropShapeGeneral::OnRotationSliderReleased(int position) {
    m_rotation.SliderReleased(position);
    return PageReaction::Apply;
}

PageReaction CPropShapeGeneral::OnLock(bool on) {
    m_locked = on;
    return PageReaction::Apply;
}


// The "&&" shows a literal ampersand in the Qt label text.
QString CPropShapeGeneral::GroupTitle() const {
    return m_unit == DisplayUnit::Centimetre ? QCoreApplication::translate("Engine", "Position && Size (cm)")
                                             : QCoreApplication::translate("Engine", "Position && Size (inch)");
}

QString CPropShapeGeneral::UnitHint() const {
    return m_unit == DisplayUnit::Centimetre ? QCoreApplication::translate("Engine", "Go to Tools ->Options menu to view in US Unit (inch)")
                                             : QCoreApplication::translate("Engine", "Go to Tools ->Options menu to view in metric unit (cm)");
}

}  // namespace quillon
