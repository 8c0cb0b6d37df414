#pragma once
#include <QLocale>
#include <QString>

#include <utility>

#include "elements/Element.h"

namespace quillon {

// The "Left:", "Top:", "Width:" and "Height:" edits shared by the Text and Size & Pos
// pages: the texts shown and the logical values they stand for.
class CPositionSizeFields {
public:
    enum Field { Left, Top, Width, Height };

    // lengthFallback is what an out-of-range width or height turns into (".15" or ".25").
    explicit CPositionSizeFields(QString lengthFallback) : m_lengthFallback(std::move(lengthFallback)) {}

    void Load(const ElementRect& rect, double unitFactor);
    // A field lost the focus: the text, typed in `locale`, is checked and the logical value
    // follows it.
    void OnFocusLost(Field field, const QString& typed, const QLocale& locale = QLocale());

    // The text shown in a field, with the decimal point of `locale`.
    QString Text(Field field, const QLocale& locale = QLocale()) const;
    int Value(Field field) const { return m_value[field]; }
    // (left, top, left + width, top + height).
    ElementRect Rect() const;

private:
    QString m_lengthFallback;
    double m_unitFactor = 1.0;
    QString m_text[4];
    int m_value[4] = {50, 50, 0, 0};
};

}  // namespace quillon
