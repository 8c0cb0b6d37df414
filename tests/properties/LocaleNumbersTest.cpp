#include <gtest/gtest.h>

#include <QLocale>

#include "elements/LineElements.h"
#include "properties/PositionSizeFields.h"
#include "properties/PropLine.h"
#include "properties/PropertyUnits.h"

namespace quillon {
namespace {

// The pages show decimals in the reader's locale and read them back in it; what is kept
// is the same number whichever locale showed or read it.
struct LocaleCase {
    const char* locale;
    const char* shownLeft;   // 1.25 inch from the card's corner
    const char* shownWidth;  // 2.5 inch
    const char* typedTop;    // 0.75 inch as a reader of the locale types it
};

const LocaleCase kLocales[] = {
    {"en_US", "1.25", "2.5", "0.75"},
    {"de_DE", "1,25", "2,5", "0,75"},
    {"fr_FR", "1,25", "2,5", "0,75"},
    {"pl_PL", "1,25", "2,5", "0,75"},
};

TEST(LocaleNumbers, PositionFieldsShowAndReadTheLocaleButKeepTheSameValues) {
    const ElementRect rect{175, 100, 425, 200};
    for (const LocaleCase& c : kLocales) {
        SCOPED_TRACE(c.locale);
        const QLocale locale(QString::fromLatin1(c.locale));
        CPositionSizeFields fields(QStringLiteral(".15"));
        fields.Load(rect, 1.0);
        EXPECT_EQ(fields.Text(CPositionSizeFields::Left, locale), c.shownLeft);
        EXPECT_EQ(fields.Text(CPositionSizeFields::Width, locale), c.shownWidth);

        // Shown text typed back changes nothing; a new value is read in the locale.
        fields.OnFocusLost(CPositionSizeFields::Left, fields.Text(CPositionSizeFields::Left, locale), locale);
        fields.OnFocusLost(CPositionSizeFields::Width, fields.Text(CPositionSizeFields::Width, locale), locale);
        fields.OnFocusLost(CPositionSizeFields::Top, QString::fromLatin1(c.typedTop), locale);
        EXPECT_EQ(fields.Rect(), (ElementRect{175, 125, 425, 225}));
        EXPECT_EQ(fields.Text(CPositionSizeFields::Top, locale), c.typedTop);

        // A point typed in a comma locale is read as a decimal point too.
        fields.OnFocusLost(CPositionSizeFields::Height, QStringLiteral("1.5"), locale);
        EXPECT_EQ(fields.Value(CPositionSizeFields::Height), 150);
        // Out of range: the fallback, shown in the locale.
        fields.OnFocusLost(CPositionSizeFields::Height, QStringLiteral("25"), locale);
        EXPECT_EQ(fields.Value(CPositionSizeFields::Height), 15);
        EXPECT_EQ(fields.Text(CPositionSizeFields::Height, locale), ShownNumberText(QStringLiteral(".15"), locale));
    }
}

TEST(LocaleNumbers, EnglishDoesNotTakeACommaAsDecimalPoint) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(TypedNumberText(QStringLiteral("1,25"), english), "1,25");
    // "125" once cleaned: beyond the range, so the position falls back to 0.
    EXPECT_EQ(CheckPositionText(TypedNumberText(QStringLiteral("1,25"), english)).value, 0);
    EXPECT_EQ(TypedNumberText(QStringLiteral("1,25"), QLocale(QLocale::German)), "1.25");
}

TEST(LocaleNumbers, LineEdgesReadTheLocaleAndStoreTheSameRectangle) {
    for (const LocaleCase& c : kLocales) {
        SCOPED_TRACE(c.locale);
        const QLocale locale(QString::fromLatin1(c.locale));
        CLine line(QPoint(100, 100), QPoint(300, 200));
        CPropLine page;
        page.Load(line, DisplayUnit::Inch);
        EXPECT_EQ(page.EdgeText(CPropLine::Right, locale), c.shownWidth);
        page.OnEdgeFocusLost(CPropLine::Left, QString::fromLatin1(c.shownLeft), nullptr, locale);
        page.OnEdgeFocusLost(CPropLine::Top, QString::fromLatin1(c.typedTop), nullptr, locale);
        EXPECT_EQ(page.EdgeText(CPropLine::Left, locale), c.shownLeft);
        EXPECT_EQ(page.EdgeText(CPropLine::Top, locale), c.typedTop);
        page.Write(line);
        EXPECT_EQ(line.GetRect(), (ElementRect{175, 125, 300, 200}));
        EXPECT_EQ(page.EdgeText(CPropLine::Left, QLocale::c()), "1.25");
    }
}

}  // namespace
}  // namespace quillon
