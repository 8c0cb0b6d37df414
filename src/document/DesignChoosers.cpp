/*
 * Supplies the filter strings and save chooser types of the design commands; filters use the
 * bar-separated form label|patterns, ending with an empty field.
 */
#include "document/DesignChoosers.h"

namespace quillon::design_choosers {

const char* const kOpenFilter =
    "Business Card Files (*.qcd,*.qcx)|*.qcd;*.qcx; |Quillon Templates (*.qtp)|*.qtp|All Files (*.*)|*.*|";
const char* const kTemplatesFilter = "Quillon Templates (*.qtp)|*.qtp||";
const char* const kSamplesFilter = "Business Card Files (*.qcd)|*.qcd||";

SaveChooserTypes Save() {
    return {NameFilters("Business Card Files (*.qcd)|*.qcd; |All Files (*.*)|*.*|"),
            {{"qcd", true}, {"qcd", true}},
            {"qcd"}};
}

SaveChooserTypes SaveAs() {
    // The filter order matters: index 1 is the PDF entry that kSaveAsPdf names.
    return {NameFilters("Business Card Files(*.qcd)|*.qcd|Adobe PDF file(*.pdf)|*.pdf|All Files(*.*)|*.*||"),
            {{"qcd"}, {"pdf"}, {"qcd", true}},
            {"qcd", "pdf"}};
}

SaveChooserTypes Template() { return {NameFilters("Quillon Templates(.qtp)|*.qtp"), {{"qtp", true}}, {"qtp"}}; }

// Only the extension is checked, case-insensitively, so card.QTP counts as a template whatever its
// contents.
bool IsTemplateFile(const QString& path) { return path.endsWith(QLatin1String(".qtp"), Qt::CaseInsensitive); }

}  // namespace quillon::design_choosers
