/*
 * Drives the design editor through its menu commands and checks the document afterwards: stacking
 * order, alignment, sizing, centring, rotation, deletion, locking, select all, text styling and
 * which commands are enabled. Each test builds elements through the shared fixture and selects
 * them, either with simulated clicks or by writing the selection list directly. It then runs a
 * command id through Execute and reads element rectangles, the undo history, the modified flag and
 * what the host recorded. Parameterised suites keep one table row per command, so each case reads
 * as input and expected outcome.
 */
#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "elements/LineElements.h"
#include "elements/PictureElements.h"
#include "elements/TextElement.h"
#include "view/CommandIds.h"

namespace quillon::test {
namespace {

// One stacking-command case; order spells the element list from bottom to top after the command,
// and recordsUndo is also the expected modified flag.
struct ZOrderCase {
    const char* name;
    int command;
    char selected;       // 'A', 'B' or 'C'
    const char* order;   // bottom first; 'G' is the background picture
    bool recordsUndo;
};

class ZOrder : public EditorTest, public ::testing::WithParamInterface<ZOrderCase> {};

TEST_P(ZOrder, MovesTheFirstSelectedElementInTheWholeList) {
    const ZOrderCase& c = GetParam();
    doc.SetBackgroundPicture(QImage(2, 2, QImage::Format_ARGB32));
    // The background picture set just before is element 0, so it is named 'G', and the three
    // shapes stacked above it get 'A' to 'C'.
    std::map<const CElement*, char> names{{design.At(0), 'G'}};
    names[design.AddShape({100, 100, 120, 120})] = 'A';
    names[design.AddShape({150, 100, 170, 120})] = 'B';
    names[design.AddShape({200, 100, 220, 120})] = 'C';
    // Skips the background at index 0: 'A' maps to index 1 and 'C' to index 3.
    const int index = c.selected - 'A' + 1;
    design.SelectByClicks({design.At(index)});

    editor.Execute(c.command);
    std::string order;
    // Names are looked up by element address, so the string shows where the selected shape ended
    // up in the whole list, background included.
    for (const auto& e : doc.Elements()) order += names[e.get()];
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(editor.History().CanUndo(), c.recordsUndo);
    EXPECT_EQ(doc.IsModified(), c.recordsUndo);
    EXPECT_TRUE(host.messages.empty());
}

// Send to back keeps C above the background G. One step back from A would pass G, so it ends with
// the starting order, yet it still records an undo step and marks the design modified; one step
// front of the top shape records nothing.
INSTANTIATE_TEST_SUITE_P(
    Commands, ZOrder,
    ::testing::Values(ZOrderCase{"FrontOfBottom", cmd::kFront, 'A', "GBCA", true},
                      ZOrderCase{"BackStaysAboveTheBackground", cmd::kBack, 'C', "GCAB", true},
                      ZOrderCase{"OneStepFront", cmd::kOneStepFront, 'A', "GBAC", true},
                      ZOrderCase{"OneStepFrontOfTopDoesNothing", cmd::kOneStepFront, 'C', "GABC", false},
                      ZOrderCase{"OneStepBack", cmd::kOneStepBack, 'C', "GACB", true},
                      ZOrderCase{"OneStepBackPastTheBackgroundIsUndone", cmd::kOneStepBack, 'A', "GABC", true}),
    [](const auto& info) { return std::string(info.param.name); });

// expected holds the rectangles of the three shapes in the order they are clicked.
struct AlignCase {
    const char* name;
    int command;
    std::array<ElementRect, 3> expected;
};

class Align : public EditorTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(Align, MovesEveryElementToTheReference) {
    const AlignCase& c = GetParam();
    CElement* e1 = design.AddShape({120, 100, 170, 130});
    CElement* e2 = design.AddShape({80, 140, 180, 160});
    CElement* e3 = design.AddShape({200, 60, 230, 120});
    design.SelectByClicks({e1, e2, e3});
    editor.Execute(c.command);
    EXPECT_EQ(e1->GetRect(), c.expected[0]);
    EXPECT_EQ(e2->GetRect(), c.expected[1]);
    EXPECT_EQ(e3->GetRect(), c.expected[2]);
    EXPECT_TRUE(editor.History().CanUndo());
    EXPECT_TRUE(doc.IsModified());
}

// The reference is the bounding box of all three shapes, 80..230 across and 60..160 down. Left and
// Top take 80 and 60, and Right and Bottom take 230 and 160. Center puts every centre at x 155 and
// Middle every centre at y 110, while each width and height is kept.
INSTANTIATE_TEST_SUITE_P(
    Commands, Align,
    ::testing::Values(
        AlignCase{"Left", cmd::kAlignLeft, {{{80, 100, 130, 130}, {80, 140, 180, 160}, {80, 60, 110, 120}}}},
        AlignCase{"Right", cmd::kAlignRight, {{{180, 100, 230, 130}, {130, 140, 230, 160}, {200, 60, 230, 120}}}},
        AlignCase{"Center", cmd::kAlignCenter, {{{130, 100, 180, 130}, {105, 140, 205, 160}, {140, 60, 170, 120}}}},
        AlignCase{"Top", cmd::kAlignTop, {{{120, 60, 170, 90}, {80, 60, 180, 80}, {200, 60, 230, 120}}}},
        AlignCase{"Bottom", cmd::kAlignBottom, {{{120, 130, 170, 160}, {80, 140, 180, 160}, {200, 100, 230, 160}}}},
        AlignCase{"Middle", cmd::kAlignMiddle, {{{120, 95, 170, 125}, {80, 100, 180, 120}, {200, 80, 230, 140}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A straight line has zero height or width, so it is left out of the reference yet still moved to
// it; with the box as the only reference, the box stays where it is.
TEST_F(EditorTest, AlignCenterAndMiddleIgnoreRectanglesWithoutAreaButMoveThem) {
    struct Case {
        const char* name;
        int command;
        QPoint lineFrom, lineTo;
        bool lineTrackedFirst;
        ElementRect line;
    };
    // Center: the box centre x is (120 + 170) / 2 = 145, so the 100-wide line becomes 95..195.
    // Middle: the box centre y is 115, so the 100-high line becomes 65..165. Either selection
    // order must give the same result.
    const Case cases[] = {
        {"Center, line tracked first", cmd::kAlignCenter, {300, 50}, {400, 50}, true, {95, 50, 195, 50}},
        {"Center, line tracked last", cmd::kAlignCenter, {300, 50}, {400, 50}, false, {95, 50, 195, 50}},
        {"Middle, line tracked first", cmd::kAlignMiddle, {300, 200}, {300, 300}, true, {300, 65, 300, 165}},
        {"Middle, line tracked last", cmd::kAlignMiddle, {300, 200}, {300, 300}, false, {300, 65, 300, 165}},
    };
    for (const Case& c : cases) {
        // Clears the editor state and the elements so each case starts from an empty design.
        design.Reset();
        CElement* flat = design.Add(std::make_unique<CLine>(c.lineFrom, c.lineTo));
        CElement* box = design.AddShape({120, 100, 170, 130});
        // The selection list starts with the element tracked last.
        using List = std::vector<CElement*>;
        // Writes the selection list directly instead of clicking, to control which element comes
        // first.
        doc.Selection() = c.lineTrackedFirst ? List{box, flat} : List{flat, box};
        editor.Execute(c.command);
        EXPECT_EQ(box->GetRect(), (ElementRect{120, 100, 170, 130})) << c.name;
        EXPECT_EQ(flat->GetRect(), c.line) << c.name;
    }
}

TEST_F(EditorTest, LockedElementsKeepTheirPlaceInGroupCommands) {
    CElement* a = design.AddShape({120, 100, 170, 130});
    CElement* locked = design.AddShape({80, 140, 100, 160});
    locked->m_locked = 1;
    // The locked shape is clicked first, so it is the reference for the align and size commands
    // even though none of them moves it.
    design.SelectByClicks({locked, a});
    for (int command : {cmd::kAlignLeft, cmd::kSameWidth, cmd::kCenterBoth}) editor.Execute(command);
    EXPECT_EQ(locked->GetRect(), (ElementRect{80, 140, 100, 160}));
    // Same width copies the locked shape's width, 100 - 80 = 20.
    EXPECT_EQ(a->GetRect().width(), 20) << "the locked element is still the size reference";
}

TEST_F(EditorTest, SameSizeTakesTheFirstClickedElement) {
    CElement* a = design.AddShape({100, 100, 180, 140});
    CElement* b = design.AddShape({200, 100, 220, 110});
    CElement* c = design.AddShape({250, 100, 260, 190});
    design.SelectByClicks({a, b, c});
    // The first clicked shape a is 80 x 40; same width keeps each left and top and sets the width
    // to 80, so b's right becomes 200 + 80.
    editor.Execute(cmd::kSameWidth);
    EXPECT_EQ(b->GetRect(), (ElementRect{200, 100, 280, 110}));
    EXPECT_EQ(c->GetRect(), (ElementRect{250, 100, 330, 190}));
    // Same size also copies a's height of 40, and a, the reference, is unchanged.
    editor.Execute(cmd::kSameSize);
    EXPECT_EQ(b->GetRect(), (ElementRect{200, 100, 280, 140}));
    EXPECT_EQ(a->GetRect(), (ElementRect{100, 100, 180, 140}));
}

TEST_F(EditorTest, CenteringUsesTheCardSize) {
    CElement* e = design.AddShape({10, 20, 110, 70});
    design.Click({50, 40});
    // The 100 x 50 shape ends at left 175 and then at top 125, which puts its centre at (225,
    // 150); each command keeps the other coordinate.
    editor.Execute(cmd::kCenterHorizontally);
    EXPECT_EQ(e->GetRect(), (ElementRect{175, 20, 275, 70}));
    editor.Execute(cmd::kCenterVertically);
    EXPECT_EQ(e->GetRect(), (ElementRect{175, 125, 275, 175}));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(EditorTest, RotationStaysWithinAFullTurnEachWay) {
    CElement* e = design.AddShape({100, 100, 150, 150});
    design.Click({120, 120});
    // Each clockwise step subtracts 45, so eight steps reach -360; the ninth wraps to -45 instead
    // of -405, and nine anticlockwise steps from 0 likewise end at 45.
    for (int i = 0; i < 8; ++i) editor.Execute(cmd::kRotateClockwise);
    EXPECT_EQ(e->m_rotation, -360);
    editor.Execute(cmd::kRotateClockwise);
    EXPECT_EQ(e->m_rotation, -45);
    e->m_rotation = 0;
    for (int i = 0; i < 9; ++i) editor.Execute(cmd::kRotateAntiClockwise);
    EXPECT_EQ(e->m_rotation, 45);
}

TEST_F(EditorTest, DeleteKeepsLockedElementsAndToleratesAnElementListedTwice) {
    CElement* a = design.AddShape({100, 100, 150, 150});
    CElement* locked = design.AddShape({200, 100, 250, 150});
    locked->m_locked = 1;
    design.SelectByClicks({a, locked});
    // Adds a second entry for a, so the delete must cope with a duplicate pointer.
    doc.Selection().push_back(a);
    editor.KeyPress(Qt::Key_Delete);
    EXPECT_TRUE(host.messages.empty());
    // Only the locked shape is left, yet the selection and the tracker are cleared and the
    // properties pane is sent a null element.
    ASSERT_EQ(design.Count(), 1u);
    EXPECT_EQ(design.At(0), locked);
    EXPECT_TRUE(design.Selection().empty());
    EXPECT_TRUE(editor.Tracker().IsEmpty());
    EXPECT_EQ(host.properties.back().element, nullptr);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(EditorTest, LockingNeitherRecordsNorMarksModified) {
    CElement* a = design.AddShape({100, 100, 150, 150});
    // b lies on side 2 under a's rectangle, so the click on side 1 picks a only.
    CElement* b = design.AddShape({100, 100, 150, 150}, true, 2);
    design.Click({120, 120});
    editor.Execute(cmd::kLock);
    EXPECT_EQ(a->m_locked, 1);
    EXPECT_EQ(b->m_locked, 0);
    // Lock all reaches b on side 2 as well; none of the three commands adds an undo step or sets
    // the modified flag.
    editor.Execute(cmd::kLockAll);
    EXPECT_EQ(b->m_locked, 1);
    editor.Execute(cmd::kUnlockAll);
    EXPECT_EQ(a->m_locked + b->m_locked, 0);
    EXPECT_FALSE(editor.History().CanUndo());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(EditorTest, SelectAllTakesTheCurrentSideWithoutBackgrounds) {
    doc.SetSideCount(2);
    design.AddShape({100, 100, 150, 150}, true, 1);
    CElement* back1 = design.AddShape({100, 100, 150, 150}, true, 2);
    CElement* back2 = design.AddShape({200, 100, 250, 150}, true, 2);
    editor.ShowSide(2);
    // The background is set while side 2 is shown, and select all must not pick it up.
    doc.SetBackgroundPicture(QImage(2, 2, QImage::Format_ARGB32));
    editor.KeyPress(Qt::Key_A, Qt::ControlModifier);
    // The selection list holds the later-added back2 first, while the tracker keeps document
    // order; the side-1 shape is in neither.
    EXPECT_EQ(design.Selection(), (std::vector<CElement*>{back2, back1}));
    EXPECT_EQ(editor.Tracker().Elements(), (std::vector<CElement*>{back1, back2}));
}

TEST_F(EditorTest, BoldTogglesEachTextAndTheMarkShowsTheLastOne) {
    auto bold = std::make_unique<CText>(QPoint(100, 100), QPoint(150, 130));
    bold->m_font.weight = 700;
    CElement* boldText = design.Add(std::move(bold));
    CElement* regular = design.Add(std::make_unique<CText>(QPoint(200, 100), QPoint(250, 130)));
    CElement* shape = design.AddShape({300, 100, 340, 130});
    design.SelectByClicks({shape});
    EXPECT_FALSE(editor.State(cmd::kBold).enabled);
    design.SelectByClicks({regular, boldText, shape});  // selection list: shape, bold, regular
    // Bold toggles each text on its own rather than setting one weight: the 700 text drops to 400
    // and the regular one rises to 700, and the shape is ignored.
    editor.Execute(cmd::kBold);
    EXPECT_EQ(boldText->m_font.weight, 400);
    EXPECT_EQ(regular->m_font.weight, 700);
    // The check mark reflects the text at the end of the selection list, regular, which is now
    // bold.
    EXPECT_TRUE(editor.State(cmd::kBold).checked);
    editor.Execute(cmd::kItalic);
    // Both texts started upright, so toggling makes both italic.
    EXPECT_EQ(boldText->m_font.italic + regular->m_font.italic, 2);
    EXPECT_TRUE(editor.State(cmd::kItalic).checked);
    // Clicking empty space clears the selection, which unchecks the mark.
    design.Click({20, 20});
    EXPECT_FALSE(editor.State(cmd::kBold).checked);
}

TEST_F(EditorTest, CommandAvailabilityFollowsTheSelection) {
    struct Row {
        int command;
        bool none, one, two;
    };
    // Each row gives the expected enabled state with no, one and two selected shapes; stacking and
    // properties need exactly one, and alignment and same size need at least two.
    const Row rows[] = {
        {cmd::kCopy, false, true, true},         {cmd::kDuplicate, false, true, true},
        {cmd::kFront, false, true, false},       {cmd::kProperties, false, true, false},
        {cmd::kAlignLeft, false, false, true},   {cmd::kSameSize, false, false, true},
        {cmd::kLock, false, true, true},         {cmd::kCenterBoth, false, true, true},
        {cmd::kSelectAll, true, true, true},     {cmd::kPaste, false, false, false},  // the clipboard is empty
        {cmd::kDelete, true, true, true},
    };
    CElement* a = design.AddShape({100, 100, 150, 150});
    CElement* b = design.AddShape({200, 100, 250, 150});
    const std::vector<std::vector<CElement*>> selections = {{}, {a}, {a, b}};
    for (std::size_t i = 0; i < selections.size(); ++i) {
        // A click on empty space clears the selection before the Ctrl-clicks at x left + 5, y 120
        // add each shape.
        design.Click({20, 20});
        for (CElement* e : selections[i]) design.Click({e->GetRect().left + 5, 120}, Qt::ControlModifier);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.command);
            EXPECT_EQ(editor.State(row.command).enabled, i == 0 ? row.none : i == 1 ? row.one : row.two);
        }
    }
    // Copy fills the memory clipboard, which enables paste without any change to the selection.
    editor.Execute(cmd::kCopy);
    EXPECT_TRUE(editor.State(cmd::kPaste).enabled);
    design.Reset();
    // With no elements at all, select all and unlock all have nothing to act on.
    EXPECT_FALSE(editor.State(cmd::kSelectAll).enabled);
    EXPECT_FALSE(editor.State(cmd::kUnlockAll).enabled);
}

TEST_F(EditorTest, ToolCommandsCheckTheirButtonAndMenuTextsFollowTheDesign) {
    // The tool commands are checked by their raw ids; executing one sets the document's tool,
    // checks that id and unchecks the other.
    EXPECT_TRUE(editor.State(32785).checked);
    editor.Execute(32771);
    EXPECT_EQ(doc.CurrentTool(), 102);
    EXPECT_TRUE(editor.State(32771).checked);
    EXPECT_FALSE(editor.State(32785).checked);

    // Menu texts follow the design: the back-side text changes with the side count, and once a
    // background is set on side 2, side 1's menu offers to change it and enables its removal.
    EXPECT_EQ(editor.State(cmd::kSelectBackground).text, "Select Background...");
    EXPECT_FALSE(editor.State(cmd::kRemoveBackground).enabled);
    EXPECT_EQ(editor.State(cmd::kBackSide).text, "Add Back Side of Card");
    doc.SetSideCount(2);
    EXPECT_EQ(editor.State(cmd::kBackSide).text, "Remove Back Side of Card");
    editor.ShowSide(2);
    doc.SetBackgroundPicture(QImage(2, 2, QImage::Format_ARGB32));
    editor.ShowSide(1);
    EXPECT_EQ(editor.State(cmd::kSelectBackground).text, "Change Background...");
    EXPECT_TRUE(editor.State(cmd::kRemoveBackground).enabled);
}

}  // namespace
}  // namespace quillon::test
