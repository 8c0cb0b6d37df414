#pragma once
#include <QString>

#include "app/FileChoice.h"

// The file choosers of the design commands: their filters and what a name chosen in them becomes.
namespace quillon::design_choosers {

// Open: designs, templates, or any file.
extern const char* const kOpenFilter;
// The template chooser of Merge Print.
extern const char* const kTemplatesFilter;
// A template opens as a new design with its merge fields, so that the template stays as it is.
bool IsTemplateFile(const QString& path);
// Explore Samples.
extern const char* const kSamplesFilter;

// Save of a design that has no file yet: a bare name becomes a design file.
SaveChooserTypes Save();
// Save As: the design file, a PDF export of it, or any name; a typed .qcd or .pdf decides, and
// a name with another extension gets the type's (card.txt becomes card.txt.qcd) unless any name
// was asked for.
SaveChooserTypes SaveAs();
constexpr int kSaveAsPdf = 1;
// Save As Template.
SaveChooserTypes Template();

}  // namespace quillon::design_choosers
