/*
 * Moves the Options dialog's general values between the view state and the document. Load copies
 * the view settings and the current side's background into the page's fields. TakeOver writes them
 * back, switches the display unit, marks and repaints the document, and then saves the settings
 * when a store is given.
 */
#include "properties/OptionsGeneral.h"

#include "app/DisplayUnit.h"
#include "document/QuillonDoc.h"

namespace quillon {

const QStringList& COptionsGeneral::GridSizeChoices() {
    static const QStringList sizes = {"12", "20", "40", "60", "100"};
    return sizes;
}

void COptionsGeneral::Load(const OptionsViewState& view, QRgb sideBackground) {
    gridColor = view.settings.gridColor;
    backgroundColor = sideBackground;
    displayGrid = view.settings.displayGrid;
    innerBorder = view.innerBorder;
    gridSizeText = QString::number(view.settings.gridSize);
    gridType = view.settings.gridType;
    unitType = view.settings.unitType;
    showTip = view.settings.showTip;
}

void COptionsGeneral::TakeOver(OptionsViewState& view, CQuillonDoc& doc, CSettingsStore* store) const {
    ViewSettings& s = view.settings;
    // Setting the top byte gives full alpha, so a colour picked without alpha is stored opaque;
    // the background below gets the same treatment.
    s.gridColor = gridColor | 0xFF000000u;
    doc.SetBackgroundColor(doc.CurrentSide(), backgroundColor | 0xFF000000u);
    s.displayGrid = displayGrid;
    view.innerBorder = innerBorder;
    bool ok = false;
    // A non-numeric, zero or negative text keeps the previous grid size: "60" sets 60, while "abc"
    // or "-5" changes nothing.
    const int size = gridSizeText.toInt(&ok);
    if (ok && size > 0)
        s.gridSize = size;
    s.showTip = showTip;
    // Any non-zero choice is stored as 1, so the stored grid type and unit type are only ever 0 or
    // 1.
    s.gridType = gridType != 0 ? 1 : 0;
    s.unitType = unitType != 0 ? 1 : 0;
    SetCurrentDisplayUnit(DisplayUnitFromStored(s.unitType));
    doc.SetModified();
    doc.UpdateAllViews();
    // The document's shadow defaults are copied into the settings so that they are saved along
    // with them.
    s.shadowColor = doc.ShadowColor();
    s.shadowLength = doc.ShadowLength();
    if (store) {
        store->WriteViewSettings(s);
        store->Sync();
    }
}

}  // namespace quillon
