/*
 * Checks how a save-dialog choice becomes an export target. ReadChosenExportFile keeps an
 * extension the user typed when it is a known type; otherwise it appends the selected filter's
 * extension, and the resulting type decides between image and PDF output. The chooser's filter
 * table and the text summary of a sheet layout are also checked, the summary in inches and
 * centimetres.
 */
#include <gtest/gtest.h>

#include "export/ExportOptionRules.h"

using namespace quillon;

// A known typed extension wins over the filter in both directions. An unknown or empty one stays
// in the name and gets the filter's extension after it, so "card.xyz" under filter 2 becomes
// "card.xyz.jpg". A dot inside a folder name, as in "/d.x/card", is no extension.
TEST(ExportOptionRules, AKnownTypedExtensionDecidesTheOutputElseTheFilterAddsItsOwn) {
    struct Case {
        const char* name;
        const char* chosen;
        int filter;
        const char* path;
        const char* type;
        bool image;
    } cases[] = {
        {"unknown extension gets the filter's", "/d/card.xyz", 2, "/d/card.xyz.jpg", "jpg", true},
        {"no extension gets the filter's", "/d/card", 2, "/d/card.jpg", "jpg", true},
        {"a pdf name under an image filter is a PDF", "/d/card.pdf", kPngFilterIndex, "/d/card.pdf", "pdf", false},
        {"a png name under the PDF filter is an image", "/d/sheet.png", kPdfFilterIndex, "/d/sheet.png", "png", true},
        {"a trailing dot is no extension", "/d/sheet.", kPdfFilterIndex, "/d/sheet.pdf", "pdf", false},
        {"tiff is a known type", "/d/card.tiff", kPdfFilterIndex, "/d/card.tiff", "tiff", true},
        {"case is kept in the name", "/d/Card.PNG", kPngFilterIndex, "/d/Card.PNG", "png", true},
        {"jpeg is a known type", "/d/card.jpeg", 1, "/d/card.jpeg", "jpeg", true},
        {"the PDF filter", "/d.x/card", kPdfFilterIndex, "/d.x/card.pdf", "pdf", false},
        {"card.bmp2 under BMP", "/d/card.bmp2", 1, "/d/card.bmp2.bmp", "bmp", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The path keeps the typed case ("Card.PNG") while fileType comes back in lower case.
        const ChosenExportFile file = ReadChosenExportFile(c.chosen, c.filter);
        EXPECT_EQ(file.path, c.path);
        EXPECT_EQ(file.fileType, c.type);
        EXPECT_EQ(file.imageOutput, c.image);
    }
}

// types[5] is "tif", while known also accepts the spelling "jpeg", which ReadChosenExportFile
// treats as a known type.
TEST(ExportOptionRules, TheChooserListsTheTableTypesWithTheirFilterTexts) {
    const SaveChooserTypes chooser = ExportChooserTypes();
    ASSERT_EQ(chooser.filters.size(), 6);
    EXPECT_EQ(chooser.filters[kPdfFilterIndex], "PDF file(*.pdf) (*.pdf)");
    EXPECT_EQ(chooser.filters[kPngFilterIndex], "PNG image(*.png) (*.png)");
    EXPECT_EQ(chooser.types[5].extension, "tif");
    EXPECT_TRUE(chooser.known.contains("jpeg"));
}

TEST(ExportOptionRules, LayoutSummaryInInchesAndCentimetres) {
    PrintSettings s;
    s.rowGap = 0.1;
    EXPECT_EQ(LayoutSummary(s, DisplayUnit::Inch),
              "10 cards per sheet\n-----------------------\nRows: 5, Columns: 2\nLeft Margin: 0.75 inch\n"
              "Top Margin: 0.50 inch\nGap between rows: 0.10 inch\nGap between cols: 0.00 inch\n");
    EXPECT_TRUE(LayoutSummary(s, DisplayUnit::Centimetre).endsWith("Left Margin: 1.91 cm\nTop Margin: 1.27 cm\n"
                                                                   "Gap between rows: 0.25 cm\nGap between cols: 0.00 cm\n"));
}
