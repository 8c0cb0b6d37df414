/*
 * Holds the fixed list of offered window languages and reads and writes the chosen code under
 * "Options/Language". At start-up, ChooseUiLanguage falls back from the stored code, to the first
 * offered system language, to English.
 */
#include "app/UiLanguage.h"

#include <algorithm>
#include <array>

#include "app/SettingsStore.h"

namespace quillon {

namespace {

const std::array kLanguages = {
    UiLanguage{"en", "English"},      UiLanguage{"de", "Deutsch"}, UiLanguage{"fr", "Fran\u00e7ais"},
    UiLanguage{"es", "Espa\u00f1ol"}, UiLanguage{"pl", "Polski"},
};
const char* const kLanguageKey = "Options/Language";

bool Offered(const QString& code) {
    // This is an exact, case-sensitive match on the code, so an empty or unknown stored value is
    // not offered.
    return std::any_of(kLanguages.begin(), kLanguages.end(),
                       [&code](const UiLanguage& l) { return code == QLatin1String(l.code); });
}

// "de-AT" and "de_AT" are German.
QString PrimaryLanguage(const QString& locale) {
    // "DE_at" and "de-AT" both become "de"; a plain "fr" is returned as "fr".
    return locale.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

}  // namespace

std::span<const UiLanguage> UiLanguages() { return kLanguages; }

QString StoredUiLanguage(const CSettingsStore& store) {
    return store.ReadText(QString::fromLatin1(kLanguageKey)).trimmed();
}

void StoreUiLanguage(CSettingsStore& store, const QString& code) {
    store.WriteText(QString::fromLatin1(kLanguageKey), code);
}

QString ChooseUiLanguage(const QString& stored, const QStringList& systemLanguages) {
    if (Offered(stored)) return stored;
    // The first match in system order wins, so ["it-IT", "fr-CA", "de"] chooses "fr".
    for (const QString& language : systemLanguages)
        if (Offered(PrimaryLanguage(language))) return PrimaryLanguage(language);
    return QStringLiteral("en");
}

}  // namespace quillon
