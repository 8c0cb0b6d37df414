/*
 * Tests how the interface language is chosen and kept. A known stored choice wins; otherwise the
 * first system language whose base language is offered is used; otherwise English. The choice is
 * stored as Options/Language.
 */
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/SettingsStore.h"
#include "app/UiLanguage.h"

namespace quillon {
namespace {

TEST(UiLanguage, TheStoredChoiceWinsOverTheSystemsLanguagesThenEnglish) {
    struct Case {
        const char* stored;
        QStringList system;
        const char* chosen;
    };
    // System names are matched by language alone, so de-DE and de_AT both give de. An unknown
    // stored value such as xx is ignored rather than blocking the system language.
    const Case cases[] = {
        {"", {"de-DE", "en-US"}, "de"},         // the system's language
        {"", {"de_AT"}, "de"},                  // any region of it
        {"", {"it-IT", "fr-CA", "de"}, "fr"},   // the first one offered
        {"", {"it-IT"}, "en"},                  // none offered
        {"", {}, "en"},
        {"pl", {"de-DE"}, "pl"},                // the setting overrides the system
        {"en", {"es-ES"}, "en"},
        {"xx", {"es-ES"}, "es"},                // an unknown setting counts as none
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseUiLanguage(QString::fromLatin1(c.stored), c.system), QString::fromLatin1(c.chosen))
            << c.stored << " / " << c.system.join(',').toStdString();
}

TEST(UiLanguage, TheChoiceIsStoredAsTheLanguageOption) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Quillon.conf");
    {
        CSettingsStore store(path);
        EXPECT_EQ(StoredUiLanguage(store), QString());
        StoreUiLanguage(store, "fr");
        // Synced before the store goes out of scope, so the second store reads the choice from the
        // file.
        store.Sync();
    }
    CSettingsStore store(path);
    EXPECT_EQ(StoredUiLanguage(store), "fr");
    EXPECT_EQ(store.ReadText("Options/Language"), "fr");
}

TEST(UiLanguage, OffersTheFiveLanguagesByTheirOwnNames) {
    QStringList names;
    // Each language is named in itself, in the order UiLanguages lists them.
    for (const UiLanguage& language : UiLanguages()) names << QString::fromUtf8(language.name);
    EXPECT_EQ(names, QStringList({"English", "Deutsch", "Français", "Español", "Polski"}));
}

}  // namespace
}  // namespace quillon
