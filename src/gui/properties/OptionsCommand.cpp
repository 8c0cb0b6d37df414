/*
 * Runs the Options dialog for one design window and applies its result. The view's settings and
 * inner border, the stored tip choice, the spelling and interface languages and the current side's
 * background colour are loaded into a COptionsGeneral page. On acceptance the page writes back
 * into the view, document and store. The chosen unit is then given to every listed design and to
 * this one.
 */
#include "gui/properties/OptionsCommand.h"

#include "app/SettingsStore.h"
#include "app/TipsFile.h"
#include "app/UiLanguage.h"
#include "document/QuillonDoc.h"
#include "gui/ChildFrame.h"
#include "gui/GuiEditorHost.h"
#include "gui/QuillonView.h"
#include "gui/properties/OptionsDlg.h"
#include "properties/OptionsGeneral.h"
#include "spelling/HunspellChecker.h"

namespace quillon {

bool RunOptions(CChildFrame& design, CSettingsStore& store, const std::vector<CChildFrame*>& designs,
                QWidget* parent) {
    CQuillonView& view = design.View();
    CQuillonDoc& doc = design.Document();
    OptionsViewState state{view.Settings(), view.InnerBorder()};
    state.settings.showTip = ShouldShowTipAtStartup(store);
    COptionsGeneral page;
    page.Load(state, doc.BackgroundColor(doc.CurrentSide()));
    page.spellLanguage = SpellLanguage(store);
    page.uiLanguage = StoredUiLanguage(store);
    for (const HunspellDictionary& dictionary : InstalledHunspellDictionaries())
        page.spellLanguages.append(dictionary.Language());
    COptionsDlg dialog(page, parent);
    if (dialog.exec() != QDialog::Accepted) return false;

    // Taken before TakeOver overwrites `state`. Only inch (zero) against any non-zero unit counts,
    // so a change between two non-zero values does not reload the properties.
    const bool unitChanged = (page.unitType != 0) != (state.settings.unitType != 0);
    page.TakeOver(state, doc, &store);
    // A language that is not among the installed dictionaries is not stored, so with no
    // dictionaries the stored choice stays as it was.
    if (page.spellLanguages.contains(page.spellLanguage)) StoreSpellLanguage(store, page.spellLanguage);
    StoreUiLanguage(store, page.uiLanguage);
    view.SetSettings(state.settings);
    view.SetInnerBorder(state.innerBorder);
    // The unit is program-wide: the other designs keep their grids but show the new unit.
    for (CChildFrame* other : designs) other->SetUnit(state.settings.unitType);
    design.SetUnit(state.settings.unitType);
    if (unitChanged) {
        // The pages shown read lengths in the unit of their last load.
        const auto& selection = doc.Selection();
        // Only a single selected shape is shown; with none or several, null is passed.
        design.EditorHost().ShowProperties(selection.size() == 1 ? selection.front() : nullptr, false);
    }
    return true;
}

}  // namespace quillon
