/*
 * Tests the card size dialog's OK rules and ChangeCardSize on a document. CPubSizeDlg opens on the
 * current size in inches, and OnOk turns the mode, unit and two texts into a size in hundredths or
 * a range message. ChangeCardSize rescales the elements of every side and marks the document
 * modified.
 */
#include <gtest/gtest.h>

#include "document/QuillonDoc.h"
#include "elements/BasicShapes.h"
#include "elements/LineElements.h"
#include "wizard/ChangeCardSize.h"
#include "wizard/PubSizeDlg.h"

namespace quillon {
namespace {

// Sets the rectangle and side before handing the element over, and returns the document's pointer
// to it.
CElement* Add(CQuillonDoc& doc, std::unique_ptr<CElement> e, ElementRect r, int side) {
    e->SetRect(r);
    e->m_side = side;
    return doc.AddElement(std::move(e));
}

TEST(PubSizeDialog, OkRulesInBothUnits) {
    struct Case {
        const char* name;
        CPubSizeDlg::Mode mode;
        CPubSizeDlg::Unit unit;
        const char* width;
        const char* height;
        bool accepted;
        QSize size;
    } cases[] = {
        {"interchange", CPubSizeDlg::Mode::Interchange, CPubSizeDlg::Unit::Inch, "x", "x", true, {200, 350}},
        {"same size", CPubSizeDlg::Mode::NewSize, CPubSizeDlg::Unit::Inch, "3.50", "2.00", true, {350, 200}},
        {"0.04 inch refused", CPubSizeDlg::Mode::NewSize, CPubSizeDlg::Unit::Inch, "0.04", "2", false, {}},
        {"25 inch accepted", CPubSizeDlg::Mode::NewSize, CPubSizeDlg::Unit::Inch, "25", "0.05", true, {2500, 5}},
        {"63.5 cm accepted", CPubSizeDlg::Mode::NewSize, CPubSizeDlg::Unit::Centimetre, "63.5", "0.13", true, {2500, 5}},
        {"63.6 cm refused", CPubSizeDlg::Mode::NewSize, CPubSizeDlg::Unit::Centimetre, "63.6", "5", false, {}},
        {"text is no number", CPubSizeDlg::Mode::NewSize, CPubSizeDlg::Unit::Inch, "abc", "2", false, {}},
        {"8.89 cm", CPubSizeDlg::Mode::NewSize, CPubSizeDlg::Unit::Centimetre, "8.89", "5.08", true, {350, 200}},
    };
    // 0.13 cm is 0.051 inch and becomes 5 hundredths, while 8.89 cm is 3.5 inches and gives back
    // 350.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPubSizeDlg dlg(QSize(350, 200));
        dlg.mode = c.mode;
        dlg.unit = c.unit;
        // Interchange rows keep the texts the dialog opened with, so their own "x" texts are never
        // used.
        if (c.mode == CPubSizeDlg::Mode::NewSize) {
            dlg.widthText = c.width;
            dlg.heightText = c.height;
        }
        const CPubSizeDlg::OkResult result = dlg.OnOk();
        EXPECT_EQ(result.accepted, c.accepted);
        if (c.accepted)
            EXPECT_EQ(result.size, c.size);
        else
            EXPECT_EQ(result.message, CPubSizeDlg::kRangeMessage);
    }
}

TEST(PubSizeDialog, OpensWithInterchangeAndTheSizeInInches) {
    CPubSizeDlg dlg(QSize(350, 205));
    EXPECT_EQ(dlg.widthText, "3.50");
    EXPECT_EQ(dlg.heightText, "2.05");
    // The opening texts are the size in inches with two decimals, and the size fields stay
    // disabled until the mode is a new size.
    EXPECT_FALSE(dlg.SizeControlsEnabled());
    dlg.mode = CPubSizeDlg::Mode::NewSize;
    EXPECT_TRUE(dlg.SizeControlsEnabled());
}

TEST(ChangeCardSize, InterchangeStretchesEveryElementOfBothSides) {
    CQuillonDoc doc;
    doc.SetSideCount(2);
    CElement* whole = Add(doc, std::make_unique<CRectangle>(), {50, 50, 400, 250}, 1);
    CElement* back = Add(doc, std::make_unique<CRectangle>(), {120, 80, 190, 130}, 2);
    // The swap scales about the corner at (50, 50), so the back top, 30 below it, becomes 52.5,
    // truncated to 52.
    ChangeCardSize(doc, QSize(200, 350));
    EXPECT_EQ(whole->GetRect(), (ElementRect{50, 50, 250, 400}));
    EXPECT_EQ(back->GetRect(), (ElementRect{90, 102, 130, 190}));
    EXPECT_EQ(doc.CardWidth(), 200);
    EXPECT_EQ(doc.ExactCardHeight(), 350000);
    EXPECT_TRUE(doc.IsModified());

    // Swapping back gives 52 x 200 / 350 = 29.7, which truncates to 29, so the top lands at 79 and
    // not 80.
    ChangeCardSize(doc, QSize(350, 200));
    EXPECT_EQ(doc.CardWidth(), 350);
    EXPECT_EQ(whole->GetRect(), (ElementRect{50, 50, 400, 250}));
    EXPECT_EQ(back->GetRect(), (ElementRect{120, 79, 190, 130}));  // truncation shifts an edge
}

TEST(ChangeCardSize, SameSizeMovesNothingAndCurvesOnlyMove) {
    CQuillonDoc doc;
    auto curve = std::make_unique<CFreehandLine>();
    curve->AddPoint(QPointF(100, 100));
    curve->AddPoint(QPointF(150, 120));
    curve->RecomputeBounds();
    auto* added = static_cast<CFreehandLine*>(doc.AddElement(std::move(curve)));
    // The same size leaves the bounds alone.
    ChangeCardSize(doc, QSize(350, 200));
    EXPECT_EQ(added->GetRect(), (ElementRect{100, 100, 150, 120}));

    // The left edge, 50 right of the corner, moves to 50 + 100 = 150, and the second point moves
    // by the same 50, from 150 to 200.
    ChangeCardSize(doc, QSize(700, 200));
    EXPECT_EQ(added->GetRect().left, 150);
    EXPECT_DOUBLE_EQ(added->m_points[1].x(), 200);  // translated with the left edge, not scaled
}

}  // namespace
}  // namespace quillon
