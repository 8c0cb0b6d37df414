/*
 * Tests the text that describes the selection, built from elements made through the registry by
 * class name. Positions are measured from the card corner at (50, 50) hundredths and shown in the
 * chosen unit with two decimals in the default locale.
 */
#include <QLocale>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "elements/ElementRegistry.h"
#include "view/SelectionDescription.h"
#include "view/StatusTexts.h"

namespace quillon {
namespace {

// Creates an element of the registered class, then sets its rectangle and text.
std::unique_ptr<CElement> Make(const char* className, ElementRect rect, const char* text = "") {
    auto element = CreateElement(className);
    element->SetRect(rect);
    element->m_text = text;
    return element;
}

TEST(SelectionDescription, NamesKindTextPositionAndSizeInTheUnit) {
    // The card's corner is at (50, 50) hundredths of an inch.
    const auto text = Make("CText", {60, 70, 195, 105}, "Anna Berg\nDesigner");
    const auto star = Make("CShapeStar", {150, 50, 250, 150});
    const auto line = Make("CLine", {150, 100, 50, 50});  // drawn from right to left, upwards
    auto locked = Make("CRectangle", {50, 50, 100, 100});
    locked->m_locked = 1;
    // A newline in the text shows as a space. In centimetres, 0.10 inch is 0.254 and shows as
    // 0.25, and 1.35 inch is 3.429 and shows as 3.43. A locked element adds ", locked", and more
    // than one element gives only a count.
    struct Case {
        std::vector<CElement*> selection;
        DisplayUnit unit;
        const char* expected;
    } cases[] = {
        {{}, DisplayUnit::Inch, "No selection"},
        {{text.get()}, DisplayUnit::Inch, "Text “Anna Berg Designer” at 0.10, 0.20 inch, size 1.35 x 0.35 inch"},
        {{text.get()}, DisplayUnit::Centimetre, "Text “Anna Berg Designer” at 0.25, 0.51 cm, size 3.43 x 0.89 cm"},
        {{star.get()}, DisplayUnit::Inch, "Star at 1.00, 0.00 inch, size 1.00 x 1.00 inch"},
        {{star.get()}, DisplayUnit::Centimetre, "Star at 2.54, 0.00 cm, size 2.54 x 2.54 cm"},
        {{line.get()}, DisplayUnit::Inch, "Line at 0.00, 0.00 inch, size 1.00 x 0.50 inch"},
        {{locked.get()}, DisplayUnit::Inch, "Rectangle at 0.00, 0.00 inch, size 0.50 x 0.50 inch, locked"},
        {{text.get(), star.get(), line.get()}, DisplayUnit::Inch, "3 elements selected"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectionDescription(c.selection, c.unit).toStdString(), c.expected);
}

TEST(SelectionDescription, NumbersFollowTheLocale) {
    const auto star = Make("CShapeStar", {60, 70, 185, 120});
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString german = SelectionDescription({star.get()}, DisplayUnit::Inch);
    const QString status = SelectionStatusText(star->GetRect(), DisplayUnit::Inch);
    // The default locale is put back before the checks, so the German setting cannot reach later
    // tests.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(german, "Star at 0,10, 0,20 inch, size 1,25 x 0,50 inch");
    EXPECT_EQ(status, "Selected Object: 1,25 x 0,50 inch");
}

TEST(SelectionDescription, TheViewIsNamedAfterTheDesignAndTheSideShown) {
    EXPECT_EQ(DesignViewName("card.qdf", 1), "Design card.qdf, Card Front");
    EXPECT_EQ(DesignViewName("card.qdf", 2), "Design card.qdf, Card Back");
}

TEST(SelectionDescription, EveryElementKindHasAName) {
    // Every registered kind must have its own name rather than the fallback "Element".
    for (const ElementKindInfo& kind : ElementKinds())
        EXPECT_NE(ElementKindName(*kind.create()), "Element") << kind.className;
}

}  // namespace
}  // namespace quillon
