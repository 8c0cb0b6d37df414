#pragma once
#include <QLocale>
#include <QString>

#include <algorithm>

#include "app/DisplayUnit.h"
#include "elements/Element.h"

// How the property pages show lengths and positions in the display unit and read
// typed numbers back. c is the unit factor: 1 for inches, 2.54 for centimetres.
namespace quillon {

// floor(x x 100 + 0.5) / 100.
double Round2(double x);

// A logical position (card corner at 50) or length as shown, rounded to two decimals.
double ShownPosition(int logical, double c);
double ShownLength(int logical, double c);
// A shown value back to logical units, truncated toward zero.
int PositionFromShown(double shown, double c);
int LengthFromShown(double shown, double c);

// A typed amount of whole units, truncated toward zero after a tolerance for the
// binary form of decimals (0.29 x 100 reaches 29, not 28); 0 for non-finite values.
int TruncateTypedUnits(double units);

// A 64-bit sum or difference of stored coordinates, saturated to the int range.
int SaturatedInt(qint64 value);

// The float text form of the pages: six significant digits ("1.25", "0.15").
QString FormatShown(double value);

// The pages keep decimals in the C form ("1.25") and show them with the locale's decimal
// point ("1,25" in German); what is typed is read with either point. The values kept and
// stored never depend on the locale.
QString ShownNumberText(const QString& text, const QLocale& locale = QLocale());
QString TypedNumberText(const QString& typed, const QLocale& locale = QLocale());

// Keeps only the characters of `allowed`; an empty result or "-" becomes "0".
QString CleanTypedNumber(const QString& typed, const QString& allowed);
inline const QString kDecimalCharacters = QStringLiteral("0123456789-.");
inline const QString kIntegerCharacters = QStringLiteral("0123456789-");

// The leading number of a text, 0 when there is none.
double ReadTypedNumber(const QString& text);
// The leading integer, saturated to the int range.
int ReadTypedInteger(const QString& text);

// A typed field after its check: the text to show and the value it stands for.
struct CheckedField {
    QString text;
    double value = 0;
};

// "Left:" / "Top:": cleaned; a value outside -1 to 20 becomes "0".
CheckedField CheckPositionText(const QString& typed);
// "Width:" / "Height:": a value not above 0.01 or above 20 becomes the fallback.
CheckedField CheckLengthText(const QString& typed, const QString& fallbackText, double fallback);

struct CheckedRotation {
    QString text;
    int rotation = 0;
};
// Rotation edits: cleaned to an integer r; when r is 0 or outside -360 to 360 the text
// shows r modulo 360 (C remainder). The rotation is r itself.
CheckedRotation CheckRotationText(const QString& typed);

// The rotation box and slider of the Text and Size & Pos pages: the text shown and the
// rotation kept. A slider drag shows its position; the release or a typed value takes it.
class RotationField {
public:
    void Load(int rotation) { Set(QString::number(rotation), rotation); }
    void Typed(const QString& typed) {
        const CheckedRotation checked = CheckRotationText(typed);
        Set(checked.text, checked.rotation);
    }
    void SliderMoved(int position) { m_text = QString::number(position); }
    void SliderReleased(int position) { Load(position); }

    const QString& Text() const { return m_text; }
    int Rotation() const { return m_rotation; }
    int SliderPosition() const { return std::clamp(m_rotation, -180, 180); }

private:
    void Set(const QString& text, int rotation) {
        m_text = text;
        m_rotation = rotation;
    }

    QString m_text = QStringLiteral("0");
    int m_rotation = 0;
};

}  // namespace quillon
