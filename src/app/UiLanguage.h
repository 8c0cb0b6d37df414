#pragma once
#include <QString>
#include <QStringList>

#include <span>

namespace quillon {

class CSettingsStore;

// A language the program's windows can be shown in: its code ("de") and its name in itself.
struct UiLanguage {
    const char* code;
    const char* name;
};

// English, Deutsch, Français, Español, Polski.
std::span<const UiLanguage> UiLanguages();

// The "Language" option: a code of UiLanguages(), or empty for the system's language. A change
// shows from the next start.
QString StoredUiLanguage(const CSettingsStore& store);
void StoreUiLanguage(CSettingsStore& store, const QString& code);

// The language a start shows: `stored` when it is offered, else the first of the system's
// languages (QLocale::uiLanguages(), "de-AT", "fr") that is offered, else English.
QString ChooseUiLanguage(const QString& stored, const QStringList& systemLanguages);

}  // namespace quillon
