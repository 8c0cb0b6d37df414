/*
 * Keeps the four edit texts and the logical values they stand for, for an element's position and
 * size. Load fills both from a rectangle. A lost focus checks the typed text and recomputes that
 * one field's value. Rect rebuilds the rectangle from left, top, width and height. The unit factor
 * from the last Load converts in both directions.
 */
#include "properties/PositionSizeFields.h"

#include "properties/PropertyUnits.h"

namespace quillon {

void CPositionSizeFields::Load(const ElementRect& rect, double unitFactor) {
    m_unitFactor = unitFactor;
    m_value[Left] = rect.left;
    m_value[Top] = rect.top;
    // The difference is taken in 64 bits before SaturatedInt brings it back to int, so the
    // subtraction itself cannot overflow.
    m_value[Width] = SaturatedInt(qint64(rect.right) - rect.left);
    m_value[Height] = SaturatedInt(qint64(rect.bottom) - rect.top);
    m_text[Left] = FormatShown(ShownPosition(rect.left, unitFactor));
    m_text[Top] = FormatShown(ShownPosition(rect.top, unitFactor));
    m_text[Width] = FormatShown(ShownLength(m_value[Width], unitFactor));
    m_text[Height] = FormatShown(ShownLength(m_value[Height], unitFactor));
}

QString CPositionSizeFields::Text(Field field, const QLocale& locale) const {
    return ShownNumberText(m_text[field], locale);
}

void CPositionSizeFields::OnFocusLost(Field field, const QString& shown, const QLocale& locale) {
    const QString typed = TypedNumberText(shown, locale);
    if (field == Left || field == Top) {
        const CheckedField checked = CheckPositionText(typed);
        m_text[field] = checked.text;
        m_value[field] = PositionFromShown(checked.value, m_unitFactor);
    } else {
        // Width and height pass the fallback text and its number, so an out-of-range length turns
        // into the fallback in both its text and its value.
        const CheckedField checked = CheckLengthText(typed, m_lengthFallback, ReadTypedNumber(m_lengthFallback));
        m_text[field] = checked.text;
        m_value[field] = LengthFromShown(checked.value, m_unitFactor);
    }
}

ElementRect CPositionSizeFields::Rect() const {
    // Right and bottom are summed in 64 bits for the same reason as in Load.
    return {m_value[Left], m_value[Top], SaturatedInt(qint64(m_value[Left]) + m_value[Width]),
            SaturatedInt(qint64(m_value[Top]) + m_value[Height])};
}

}  // namespace quillon
