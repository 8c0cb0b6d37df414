/*
 * Holds the export dialog's fixed texts and derives its file chooser from the export type table.
 * It maps a picked name and filter to a path, type and image flag, and maps a type back to its
 * filter entry. It also builds the sheet layout summary.
 */
#include "export/ExportOptionRules.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "wizard/StandardCardSizes.h"

namespace quillon {

namespace export_texts {
// QT_TRANSLATE_NOOP only marks these strings for extraction under the "Engine" context; the stored
// values are the untranslated source texts.
const QString kSheetAmount =
    QT_TRANSLATE_NOOP("Engine", "Export many cards on a sheet (for printing in your printer)");
const QString kOneCardAmount =
    QT_TRANSLATE_NOOP("Engine", "Export just one card (mostly for printing by a printshop)");
const QString kOneCardSummary = QT_TRANSLATE_NOOP(
    "Engine", "Only 1 card will be exported. You can send this to your printshop for printing multiple cards.");
const QString kPdfOnly = QT_TRANSLATE_NOOP(
    "Engine", "This option is for PDF only.\n\nFor saving as image, only the current card side will be saved. ");
const QString kEnterFileName =
    QT_TRANSLATE_NOOP("Engine", "Please type a file name, or choose one with the Browse button.");
const QString kFileTypeHelp = QT_TRANSLATE_NOOP("Engine", "You can export your card as an image or pdf file.\nHere are some tips:\n"
                              "\nPDF - this is for opening and printing from Adobe Acrobat."
                              "\nPNG - this does not lose any image quality and also file size becomes less."
                              "\nJPG - this reduces file size but loses image quality."
                              "\nBMP - this does not lose any image quality but image size becomes huge."
                              "\nGIF - this saves limited color.");
const QString kDpiHelp = QT_TRANSLATE_NOOP("Engine", "DPI (dots per inch)\n============================\n"
                         "DPI is a print quality measure.\nHere are some tips:\n"
                         "If you want to print your cards from this image or pdf file\nat your local store (e.g. "
                         "Kinko's), we recommend an DPI resolution \nof at least 300."
                         "\n\nImages with higher DPI resolution produces better \nprint quality, but the file size "
                         "becomes bigger."
                         "\n\nNote: This dpi setting only affects the vector elements \nlike text, lines, boxes etc.");
const QString kDpiNote =
    QT_TRANSLATE_NOOP("Engine", "100 = Draft quality, smaller file\n600 = Best quality, larger file");
}  // namespace export_texts

SaveChooserTypes ExportChooserTypes() {
    SaveChooserTypes chooser;
    // Known holds all eight extensions, so a name typed with .jpeg or .tiff keeps its extension
    // even though neither has its own entry.
    chooser.known = ExportExtensions();
    for (const ExportFileType& type : kExportFileTypes) {
        // Only spellings without a filter text are skipped, and all of them come last in the
        // table, so chooser index i matches table index i. kPdfFilterIndex and kPngFilterIndex
        // rely on this.
        if (type.filterText.empty())
            continue;
        const QString extension = QString::fromLatin1(type.extension.data(), qsizetype(type.extension.size()));
        const QString text = QString::fromLatin1(type.filterText.data(), qsizetype(type.filterText.size()));
        chooser.filters << NameFilters(text + "|*." + extension).constFirst();
        // Types runs parallel to filters, one entry each at the same index.
        chooser.types << SaveFileType{extension};
    }
    return chooser;
}

ChosenExportFile ReadChosenExportFile(const QString& chosen, int filterIndex) {
    const SaveChooserTypes chooser = ExportChooserTypes();
    // An out-of-range filter index falls back to the PNG entry; for example, index 9 yields png.
    const SaveFileType entry = chooser.types.value(filterIndex, chooser.types.value(kPngFilterIndex));
    const ChosenFile file = CompleteChosenFile(chosen, entry, chooser.known);
    // A type missing from the table gives a null pointer, and imageOutput is then false.
    const ExportFileType* type = FindExportFileType(file.type);
    return {file.path, file.type, type && type->IsImage()};
}

int ExportFilterIndexOf(const QString& fileType) {
    // The chooser is rebuilt on each call and compared exactly, so the type must be lower case.
    // "PDF" would find no entry and fall back to the PNG index.
    const QList<SaveFileType> types = ExportChooserTypes().types;
    for (qsizetype i = 0; i < types.size(); ++i)
        if (types[i].extension == fileType)
            return int(i);
    // Types without their own entry, such as "jpeg" and "tiff", also map to PNG.
    return kPngFilterIndex;
}

QString LayoutSummary(const PrintSettings& s, DisplayUnit unit) {
    // Shown only by the desktop program, in its language; without a translator these are the texts.
    const auto text = [](const char* source) { return QCoreApplication::translate("Engine", source); };
    const QString ending = unit == DisplayUnit::Centimetre ? text(QT_TRANSLATE_NOOP("Engine", " cm\n"))
                                                           : text(QT_TRANSLATE_NOOP("Engine", " inch\n"));
    const auto length = [&](const char* label, double inches) {
        // Lengths are stored in inches, multiplied by InchFactor(unit), and shown with two
        // decimals in the current locale's number format.
        return text(label) + QLocale().toString(inches * InchFactor(unit), 'f', 2) + ending;
    };
    // The count is rows times columns; for example, 5 rows and 2 columns read "10 cards per
    // sheet".
    return text(QT_TRANSLATE_NOOP("Engine", "%1 cards per sheet")).arg(s.rows * s.columns) +
           "\n-----------------------\n" +
           text(QT_TRANSLATE_NOOP("Engine", "Rows: %1, Columns: %2")).arg(s.rows).arg(s.columns) + '\n' +
           length(QT_TRANSLATE_NOOP("Engine", "Left Margin: "), s.leftMargin) +
           length(QT_TRANSLATE_NOOP("Engine", "Top Margin: "), s.topMargin) +
           length(QT_TRANSLATE_NOOP("Engine", "Gap between rows: "), s.rowGap) +
           length(QT_TRANSLATE_NOOP("Engine", "Gap between cols: "), s.columnGap);
}

}  // namespace quillon
