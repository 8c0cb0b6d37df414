/*
 * Builds the screen reader's names for the card sides, the design view and the selection, all
 * translated in one context. Element kinds are named by matching the element's class name against
 * a fixed table whose texts are only marked for extraction and are translated at lookup time. The
 * selection text is built from the kind name, the quoted text of a text element, a position and
 * size converted by the status bar's LengthText, and a locked suffix.
 */
#include "view/SelectionDescription.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "elements/Element.h"
#include "view/StatusTexts.h"
#include "view/ViewMapping.h"

namespace quillon {

namespace {

// Must equal the context named in every QT_TRANSLATE_NOOP below, or texts are extracted under one
// context and looked up under another and stay untranslated.
constexpr const char* kContext = "SelectionDescription";

// n is passed on for plural forms; the default -1 means no count, so only the "%n elements
// selected" call supplies one.
QString Tr(const char* text, int n = -1) { return QCoreApplication::translate(kContext, text, nullptr, n); }

struct KindName {
    const char* className;
    const char* name;
};

// Searched in order by exact class name; a class not listed reads as "Element".
const KindName kKindNames[] = {
    {"CText", QT_TRANSLATE_NOOP("SelectionDescription", "Text")},
    {"CLine", QT_TRANSLATE_NOOP("SelectionDescription", "Line")},
    {"CRectangle", QT_TRANSLATE_NOOP("SelectionDescription", "Rectangle")},
    {"CRectRound", QT_TRANSLATE_NOOP("SelectionDescription", "Rounded rectangle")},
    {"CCircle", QT_TRANSLATE_NOOP("SelectionDescription", "Ellipse")},
    {"CRhombus", QT_TRANSLATE_NOOP("SelectionDescription", "Diamond")},
    {"CTriangle", QT_TRANSLATE_NOOP("SelectionDescription", "Triangle")},
    {"CFreehandLine", QT_TRANSLATE_NOOP("SelectionDescription", "Freeform line")},
    {"CClosedCurve", QT_TRANSLATE_NOOP("SelectionDescription", "Closed curve")},
    {"CBtImage", QT_TRANSLATE_NOOP("SelectionDescription", "Picture")},
    {"CBkgImage", QT_TRANSLATE_NOOP("SelectionDescription", "Background picture")},
    {"CShapeParallelo", QT_TRANSLATE_NOOP("SelectionDescription", "Skewed rectangle")},
    {"CShapeArrowL", QT_TRANSLATE_NOOP("SelectionDescription", "Left arrow")},
    {"CShapeArrowR", QT_TRANSLATE_NOOP("SelectionDescription", "Right arrow")},
    {"CShapeExplosion", QT_TRANSLATE_NOOP("SelectionDescription", "Explosion")},
    {"CShapeStar", QT_TRANSLATE_NOOP("SelectionDescription", "Star")},
    {"CShapeMoon", QT_TRANSLATE_NOOP("SelectionDescription", "Moon")},
    {"CShapeSun", QT_TRANSLATE_NOOP("SelectionDescription", "Sun")},
    {"CCalloutBL", QT_TRANSLATE_NOOP("SelectionDescription", "Left callout")},
    {"CCalloutBR", QT_TRANSLATE_NOOP("SelectionDescription", "Right callout")},
};

}  // namespace

// Any side other than 2 is named the front, including 0 or out-of-range values.
QString CardSideName(int side) {
    return side == 2 ? Tr(QT_TRANSLATE_NOOP("SelectionDescription", "Card Back"))
                     : Tr(QT_TRANSLATE_NOOP("SelectionDescription", "Card Front"));
}

QString DesignViewName(const QString& designTitle, int side) {
    return Tr(QT_TRANSLATE_NOOP("SelectionDescription", "Design %1, %2")).arg(designTitle, CardSideName(side));
}

QString ElementKindName(const CElement& element) {
    // Held as a string_view so the comparison below matches the table's C strings by content, not
    // by pointer.
    const std::string_view className = element.ClassName();
    for (const KindName& kind : kKindNames)
        if (className == kind.className) return Tr(kind.name);
    return Tr(QT_TRANSLATE_NOOP("SelectionDescription", "Element"));
}

QString SelectionDescription(const std::vector<CElement*>& selection, DisplayUnit unit) {
    if (selection.empty()) return Tr(QT_TRANSLATE_NOOP("SelectionDescription", "No selection"));
    if (selection.size() > 1)
        return Tr(QT_TRANSLATE_N_NOOP("SelectionDescription", "%n elements selected"), int(selection.size()));
    const CElement& element = *selection.front();
    QString what = ElementKindName(element);
    // Only a non-empty text element is quoted; simplified() turns line breaks and runs of spaces
    // into single spaces so the text reads as one phrase.
    if (std::string_view(element.ClassName()) == "CText" && !element.m_text.empty())
        what = Tr(QT_TRANSLATE_NOOP("SelectionDescription", "%1 “%2”"))
                   .arg(what, QString::fromStdString(element.m_text).simplified());
    // Lines keep their rectangle in drawing direction: the description gives the box they fill.
    const ElementRect r = element.GetRect();
    // For example, a line drawn from (300, 200) to (100, 80) is reported at left 100, top 80, with
    // size 200 x 120 from the abs() below.
    const int left = std::min(r.left, r.right), top = std::min(r.top, r.bottom);
    // Subtracting kCardOrigin measures from the card's corner, so points in the margin read
    // negative; %4, the unit name, appears twice.
    const QString placed =
        Tr(QT_TRANSLATE_NOOP("SelectionDescription", "%1 at %2, %3 %4, size %5 x %6 %4"))
            .arg(what, LengthText(left - kCardOrigin, unit, 2), LengthText(top - kCardOrigin, unit, 2),
                 UnitName(unit), LengthText(std::abs(r.width()), unit, 2), LengthText(std::abs(r.height()), unit, 2));
    // The locked note is appended after the size, so it comes last in the spoken text.
    return element.m_locked ? Tr(QT_TRANSLATE_NOOP("SelectionDescription", "%1, locked")).arg(placed) : placed;
}

}  // namespace quillon
