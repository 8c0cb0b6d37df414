#pragma once
#include <QString>

#include "app/DisplayUnit.h"
#include "app/FileChoice.h"
#include "export/ExportFileTypes.h"
#include "export/ExportRequest.h"
#include "printing/PrintSettings.h"

// The rules and fixed texts of the export options dialog.
namespace quillon {

// The file chooser's entries: the export file types that have a filter text, in table order.
SaveChooserTypes ExportChooserTypes();

// What a name picked in the chooser under filter `filterIndex` becomes: a name whose extension
// is a known type keeps it as typed and takes it as its type; any other name gets the filter's
// extension. The type decides between image and PDF output.
struct ChosenExportFile {
    QString path;
    QString fileType;  // lower case
    bool imageOutput = false;
};
ChosenExportFile ReadChosenExportFile(const QString& chosen, int filterIndex);
// The chooser's entry of a file type ("pdf"); the PNG entry for a type it does not list.
int ExportFilterIndexOf(const QString& fileType);

// The "Current Card Layout" summary of a sheet export, lengths (inches) shown in the display unit.
QString LayoutSummary(const PrintSettings& settings, DisplayUnit unit);

// The resolution list: "100" to "600"; entry i is the DPI factor i + 1.
constexpr int kDpiChoices = 6;
constexpr int kDefaultDpiIndex = kDefaultExportDpi / 100 - 1;
static_assert(kDefaultExportDpi % 100 == 0 && kDefaultDpiIndex >= 0 && kDefaultDpiIndex < kDpiChoices);

namespace export_texts {
extern const QString kSheetAmount;
extern const QString kOneCardAmount;
extern const QString kOneCardSummary;
extern const QString kPdfOnly;
extern const QString kEnterFileName;
extern const QString kFileTypeHelp;
extern const QString kDpiHelp;
extern const QString kDpiNote;
}  // namespace export_texts

}  // namespace quillon
