/*
 * Checks the shadow dialog and the general options page against the data they edit. The dialog
 * turns a ShadowBlock's alpha into a slider position and back, holds depth spins within ±30, lays
 * out a preview card inside a given rectangle and stores chosen colours. The options page loads
 * from view state and one side's background colour, then TakeOver writes its fields into the view,
 * the document and the settings store.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "document/QuillonDoc.h"
#include "properties/OptionsGeneral.h"
#include "properties/ShadowDlg.h"
#include "properties/PropertyTestSupport.h"

namespace quillon {
namespace {

TEST(ShadowDialog, SliderFollowsAlphaWithinItsRange) {
    struct Case {
        int alpha, position, returned;
    } cases[] = {{255, 0, 255}, {0, 250, 5}, {128, 127, 128}, {300, 0, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        CShadowDlg dlg(ShadowBlock{0, 0, c.alpha, 0, 0, 0});
        EXPECT_EQ(dlg.SliderPosition(), c.position);
        dlg.OnSliderReleased(dlg.SliderPosition());
        EXPECT_EQ(dlg.Block().alpha, c.returned);
    }
}

TEST(ShadowDialog, DepthSpinsStopAtThirty) {
    CShadowDlg dlg(ShadowBlock{1, 0, 128, 28, -28, 4});
    for (int i = 0; i < 5; ++i) {
        // The first argument picks dx (true) or dy. From 28 and -28, both depths reach ±30 after
        // two rounds and stay there for the other three.
        dlg.OnDepthSpin(true, true);
        dlg.OnDepthSpin(false, false);
    }
    EXPECT_EQ(dlg.Block().dx, 30);
    EXPECT_EQ(dlg.Block().dy, -30);
    EXPECT_EQ(dlg.DepthText(false), "-30");
    EXPECT_EQ(dlg.Block().shadow, 1);  // passed through
    EXPECT_EQ(dlg.Block().extra, 4);
}

TEST(ShadowDialog, PreviewAndColour) {
    CShadowDlg dlg(ShadowBlock{0, 0x000000FF, 100, 0, 0, 0});
    CShadowDlg::Preview preview = dlg.PreviewIn(QRect(10, 20, 100, 80));
    // The 50 by 50 card is centred in the area: 10 + (100 − 50) / 2 = 35 across and 20 + (80 − 50)
    // / 2 = 35 down.
    EXPECT_EQ(preview.card, QRect(35, 35, 50, 50));
    EXPECT_EQ(preview.shadow, preview.card);  // depths 0: exactly under
    // The block keeps red in its low byte, which is also why qRgb(0x11, 0x22, 0x33) below is
    // stored as 0x00332211.
    EXPECT_EQ(preview.shadowColor, QColor(255, 0, 0, 100));
    dlg.OnDepthSpin(true, true);
    EXPECT_EQ(dlg.PreviewIn(QRect(10, 20, 100, 80)).shadow, QRect(36, 35, 50, 50));
    dlg.OnColorChosen(std::nullopt);
    EXPECT_EQ(dlg.Block().color, 0u);
    dlg.OnColorChosen(qRgb(0x11, 0x22, 0x33));
    EXPECT_EQ(dlg.Block().color, 0x00332211u);
}

TEST(OptionsDialog, TakesOverIntoViewDocumentAndStore) {
    test::UnitScope inch(DisplayUnit::Inch);
    QTemporaryDir dir;
    CSettingsStore store(dir.filePath("q.conf"));
    CQuillonDoc doc;
    doc.SetSideCount(2);
    doc.SwitchSide(2);
    OptionsViewState view;
    view.innerBorder = true;

    COptionsGeneral page;
    page.Load(view, doc.BackgroundColor(2));
    EXPECT_EQ(page.gridSizeText, "40");
    EXPECT_FALSE(page.GridControlsEnabled());
    page.backgroundColor = 0xFF00FF00;
    page.displayGrid = true;
    page.gridSizeText = "12";
    page.unitType = 5;
    page.innerBorder = false;
    // Only the current side 2 takes the new background. The unit type 5 comes back as 1, switches
    // the display unit from inch to centimetre and is saved in the store.
    page.TakeOver(view, doc, &store);

    EXPECT_EQ(doc.BackgroundColor(2), 0xFF00FF00u);
    EXPECT_EQ(doc.BackgroundColor(1), 0xFFFFFFFFu);
    EXPECT_TRUE(view.settings.displayGrid);
    EXPECT_EQ(view.settings.gridSize, 12);
    EXPECT_EQ(view.settings.unitType, 1);
    EXPECT_FALSE(view.innerBorder);
    EXPECT_EQ(CurrentDisplayUnit(), DisplayUnit::Centimetre);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(store.ReadUnitType(), 1);
    EXPECT_EQ(view.settings.shadowColor, doc.ShadowColor());
}

}  // namespace
}  // namespace quillon
