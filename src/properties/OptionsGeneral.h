#pragma once
#include <QRgb>
#include <QString>
#include <QStringList>

#include "app/SettingsStore.h"

namespace quillon {

class CQuillonDoc;

// The design view's state that the Options dialog edits besides the stored settings.
struct OptionsViewState {
    ViewSettings settings;
    bool innerBorder = false;  // not stored: hidden again at the next start
};

// The Options dialog's page: the current side's background colour and the view's
// display settings, and their take-over on OK.
class COptionsGeneral {
public:
    static const QStringList& GridSizeChoices();  // "12", "20", "40", "60", "100"

    void Load(const OptionsViewState& view, QRgb sideBackground);

    // "Grid Color" and "Grid Size" follow "Display Grid".
    bool GridControlsEnabled() const { return displayGrid; }

    // On OK: the view takes the values over, the current side's background colour
    // changes, the document is marked modified and repainted, the document's shadow
    // defaults are copied into the settings, and the settings are saved when a store
    // is given.
    void TakeOver(OptionsViewState& view, CQuillonDoc& doc, CSettingsStore* store) const;

    QRgb backgroundColor = 0xFFFFFFFF;
    bool displayGrid = false;
    QRgb gridColor = 0xFFE6E6E6;
    QString gridSizeText = QStringLiteral("40");
    int gridType = 1;
    bool innerBorder = false;
    bool showTip = true;
    int unitType = 0;
    // The spell check's dictionary: its language and the installed ones to choose from (the
    // caller fills and stores them).
    QString spellLanguage;
    QStringList spellLanguages;
    // The program's language: a code of UiLanguages(), empty for the system's (the caller fills
    // and stores it; it shows from the next start).
    QString uiLanguage;
};

}  // namespace quillon
