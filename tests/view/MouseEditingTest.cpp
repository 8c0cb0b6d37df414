/*
 * Simulates pointer and keyboard input on the design editor and checks what each gesture does to
 * the document. It covers drawing with each tool, picking and band selection, group moves, handle
 * resizing, nudging, double and right clicks, cursors and side switching. Tests feed LeftPress,
 * MouseMove, LeftRelease and KeyPress either directly or through the fixture's Click and Drag.
 * They then inspect element rectangles, the selection list, the tracker, the gesture feedback, the
 * undo history and the calls the host recorded. Several tests stop a gesture halfway with Escape
 * to check what state it leaves.
 */
#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "elements/ElementRegistry.h"
#include "elements/LineElements.h"
#include "elements/PictureElements.h"
#include "elements/SymbolShapes.h"
#include "elements/TextElement.h"
#include "view/CommandIds.h"

namespace quillon::test {
namespace {

// tool is the element kind to draw, and expected is the resulting rectangle.
struct ToolCase {
    const char* name;
    int16_t tool;
    QPoint releaseOffset;  // from the press point (100, 80)
    ElementRect expected;
};

class DrawWithTool : public EditorTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(DrawWithTool, MakesTheElementSelectsItAndReturnsToThePointer) {
    const ToolCase& c = GetParam();
    doc.SetCurrentTool(c.tool);
    const QPoint press(100, 80);
    editor.LeftPress(press);
    // Moves halfway first, so even a zero offset passes through a move before the release.
    editor.MouseMove(press + c.releaseOffset / 2);
    editor.LeftRelease(press + c.releaseOffset);

    ASSERT_EQ(design.Count(), 1u);
    CElement* e = design.At(0);
    EXPECT_EQ(e->m_kind, c.tool);
    EXPECT_EQ(e->GetRect(), c.expected);
    EXPECT_EQ(e->m_side, 1);
    // After drawing, the tool falls back to the pointer, and the new element is selected, tracked
    // and sent to the properties pane, made visible.
    EXPECT_EQ(doc.CurrentTool(), kPointerTool);
    EXPECT_EQ(design.Selection(), std::vector<CElement*>{e});
    EXPECT_EQ(editor.Tracker().Elements(), std::vector<CElement*>{e});
    EXPECT_TRUE(doc.IsModified());
    ASSERT_FALSE(host.properties.empty());
    EXPECT_EQ(host.properties.back().element, e);
    EXPECT_TRUE(host.properties.back().makeVisible);
}

// A release within two units counts as a click and gives the kind's own default size, such as 50 x
// 50 for a rectangle and 135 x 35 for text. A rectangle drag only 2 high keeps the dragged width
// and takes height 50, while a text drag 1 wide falls back to the full default. An up-left drag is
// normalised, so (-60, -40) gives 40..100 x 40..80.
INSTANTIATE_TEST_SUITE_P(
    ClicksAndDrags, DrawWithTool,
    ::testing::Values(ToolCase{"RectangleClick", CRectangle::kKind, {0, 0}, {100, 80, 150, 130}},
                      ToolCase{"RectangleClickWithinTwoUnits", CRectangle::kKind, {2, -2}, {100, 80, 150, 130}},
                      ToolCase{"RectangleDrag", CRectangle::kKind, {120, 60}, {100, 80, 220, 140}},
                      ToolCase{"RectangleHorizontalDrag", CRectangle::kKind, {100, 2}, {100, 80, 200, 130}},
                      ToolCase{"RectangleDragUpLeft", CRectangle::kKind, {-60, -40}, {40, 40, 100, 80}},
                      ToolCase{"TextClick", CText::kKind, {0, 0}, {100, 80, 235, 115}},
                      ToolCase{"TextVerticalDrag", CText::kKind, {1, 90}, {100, 80, 235, 115}},
                      ToolCase{"TextHorizontalDrag", CText::kKind, {200, 1}, {100, 80, 300, 130}},
                      ToolCase{"EllipseClick", CCircle::kKind, {0, 0}, {100, 80, 150, 130}},
                      ToolCase{"LeftCalloutClick", CCalloutBL::kKind, {0, 0}, {100, 80, 200, 130}},
                      ToolCase{"SkewedRectangleClick", CShapeParallelo::kKind, {0, 0}, {100, 80, 200, 130}},
                      ToolCase{"ExplosionClick", CShapeExplosion::kKind, {0, 0}, {100, 80, 250, 230}},
                      ToolCase{"MoonClick", CShapeMoon::kKind, {0, 0}, {100, 80, 200, 155}},
                      ToolCase{"StarClick", CShapeStar::kKind, {0, 0}, {100, 80, 175, 155}},
                      ToolCase{"SunClick", CShapeSun::kKind, {0, 0}, {100, 80, 150, 130}},
                      ToolCase{"LineUpRightDrag", CLine::kKind, {80, -60}, {100, 20, 180, 80}},
                      ToolCase{"LineHorizontalDrag", CLine::kKind, {80, 1}, {100, 80, 180, 130}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, NewTextReadsDoubleClickToEditAndLinesRunDiagonallyDown) {
    doc.SetCurrentTool(CText::kKind);
    design.Click({60, 60});
    // New text gets placeholder wording.
    EXPECT_EQ(design.At(0)->m_text, "Double Click To Edit");
    doc.SetCurrentTool(CLine::kKind);
    design.Drag({100, 150}, {200, 60});
    // A drag from (100, 150) up to (200, 60) is expected to give the kDiagonalDown line type.
    EXPECT_EQ(static_cast<CLine*>(design.At(1))->m_lineType, CLine::kDiagonalDown);
}

TEST_F(EditorTest, DrawingOutsideTheDesignAreaMakesNothingAndKeepsTheTool) {
    doc.SetCurrentTool(CRectangle::kKind);
    // A drag that starts beyond the design area draws nothing, keeps the tool and records no undo
    // step.
    design.Drag({460, 320}, {500, 400});
    EXPECT_EQ(design.Count(), 0u);
    EXPECT_EQ(doc.CurrentTool(), CRectangle::kKind);
    EXPECT_FALSE(editor.History().CanUndo());
    // Negative points are clamped to 0: a drag from above-left of the area still draws.
    design.Drag({-40, -30}, {60, 70});
    ASSERT_EQ(design.Count(), 1u);
    EXPECT_EQ(design.At(0)->GetRect(), (ElementRect{0, 0, 60, 70}));
}

TEST_F(EditorTest, CurvesCollectTheMovesAndTheClosedCurveIsClosed) {
    doc.SetCurrentTool(CClosedCurve::kKind);
    editor.LeftPress({100, 100});
    editor.MouseMove({110, 100});
    editor.MouseMove({110, 100});
    editor.MouseMove({120, 130});
    // During the drag the curve exists only as feedback, not in the document.
    ASSERT_NE(editor.Feedback().underConstruction, nullptr);
    editor.LeftRelease({120, 130});
    ASSERT_EQ(design.Count(), 1u);
    auto* curve = static_cast<CClosedCurve*>(design.At(0));
    // The press point is not kept, the repeated move to (110, 100) is stored once, and closing
    // appends the first point again, so the box spans 110..120 by 100..130.
    EXPECT_EQ(curve->m_points, (std::vector<QPointF>{{110, 100}, {120, 130}, {110, 100}}));
    EXPECT_EQ(curve->GetRect(), (ElementRect{110, 100, 120, 130}));
    EXPECT_EQ(doc.CurrentTool(), kPointerTool);

    doc.SetCurrentTool(CFreehandLine::kKind);
    // A freehand line needs movement: a still click adds nothing and keeps the tool.
    design.Click({200, 100});
    EXPECT_EQ(design.Count(), 1u) << "a still click makes no freeform line";
    EXPECT_EQ(doc.CurrentTool(), CFreehandLine::kKind);
}

TEST_F(EditorTest, PressWithADrawingToolOnAnElementSelectsOnlyTheNewElement) {
    CElement* old = design.AddShape({100, 100, 200, 200});
    doc.SetCurrentTool(CRectangle::kKind);
    // Pressing on an existing shape with a drawing tool starts a new element there instead of
    // moving or selecting the old one.
    design.Click({150, 150});
    ASSERT_EQ(design.Count(), 2u);
    EXPECT_EQ(old->GetRect(), (ElementRect{100, 100, 200, 200})) << "a drawing press never moves";
    EXPECT_EQ(design.Selection(), std::vector<CElement*>{design.At(1)});
    EXPECT_EQ(editor.Tracker().Elements(), std::vector<CElement*>{design.At(1)});
}

TEST_F(EditorTest, ClickPickPrefersTheTopFilledElementElseTheSmallest) {
    CElement* frame = design.AddShape({100, 100, 300, 200}, false);
    CElement* filled = design.AddShape({150, 120, 200, 160}, true);
    // Both shapes contain (160, 130); the filled one on top wins.
    design.Click({160, 130});
    EXPECT_EQ(design.Selection(), std::vector<CElement*>{filled}) << "filled shape above an unfilled frame";

    // An unfilled frame on top: the smaller of the two wins.
    design.Reset();
    filled = design.AddShape({150, 120, 200, 160}, true);
    frame = design.AddShape({100, 100, 300, 200}, false);
    // Now the unfilled frame is on top, yet the smaller filled shape is picked; at (250, 180) only
    // the frame contains the point.
    design.Click({160, 130});
    EXPECT_EQ(design.Selection(), std::vector<CElement*>{filled});
    design.Click({250, 180});
    EXPECT_EQ(design.Selection(), std::vector<CElement*>{frame});
    design.Click({20, 20});
    EXPECT_TRUE(design.Selection().empty());
    EXPECT_TRUE(editor.Tracker().IsEmpty());
}

TEST_F(EditorTest, LargeUnfilledElementsAndBackgroundsNeedABand) {
    doc.SetCardSize(900, 900);
    CElement* big = design.AddShape({60, 60, 660, 860}, false);
    // A click inside the 600 x 800 unfilled shape picks nothing; a band drawn around it selects
    // it.
    design.Click({300, 300});
    EXPECT_TRUE(design.Selection().empty());
    design.Drag({55, 55}, {700, 870});
    EXPECT_EQ(design.Selection(), std::vector<CElement*>{big});

    design.Reset();
    doc.SetCardSize(350, 200);
    // SetBackgroundPicture returns the background element. Like the large frame, a click does not
    // pick it, but a band covering the whole area does, and a double click on it opens the
    // options.
    CElement* background = doc.SetBackgroundPicture(QImage(4, 4, QImage::Format_ARGB32));
    design.Click({20, 20});
    EXPECT_TRUE(design.Selection().empty());
    design.Drag({-5, -5}, {420, 260});
    EXPECT_EQ(design.Selection(), std::vector<CElement*>{background});
    editor.LeftDoubleClick({20, 20});
    EXPECT_EQ(host.optionsOpened, 1);
}

TEST_F(EditorTest, CtrlBandAddsToTheSelectionWithoutListingAnElementTwice) {
    CElement* a = design.AddShape({100, 100, 150, 150});
    CElement* b = design.AddShape({200, 100, 250, 150});
    CElement* other = design.AddShape({100, 100, 150, 150}, true, 2);
    // a is clicked first, and the Ctrl band then covers a again and b, yet a is listed only once.
    design.Click({120, 120});
    design.Drag({90, 90}, {260, 160}, Qt::ControlModifier);
    EXPECT_EQ(editor.Tracker().Elements(), (std::vector<CElement*>{a, b}));
    EXPECT_EQ(design.Selection(), (std::vector<CElement*>{b, a})) << "the element tracked last comes first";
    // other shares a's rectangle but lies on side 2, so the band leaves it out.
    EXPECT_FALSE(editor.Tracker().Contains(other));
    // Without Ctrl a band replaces the selection.
    design.Drag({190, 90}, {260, 160});
    EXPECT_EQ(design.Selection(), std::vector<CElement*>{b});
}

TEST_F(EditorTest, GroupMoveLeavesLockedElementsAndIsOneUndoStep) {
    CElement* a = design.AddShape({100, 100, 150, 150});
    CElement* locked = design.AddShape({200, 100, 250, 150});
    locked->m_locked = 1;
    design.SelectByClicks({a, locked});
    ASSERT_EQ(design.Selection().size(), 2u);

    // Dragging from (120, 120) to (150, 140) is an offset of (30, 20); the feedback outlines show
    // both shapes moved by it, the locked one included.
    editor.LeftPress({120, 120});
    editor.MouseMove({130, 125});
    editor.MouseMove({150, 140});
    const GestureFeedback feedback = editor.Feedback();
    EXPECT_EQ(feedback.outlines,
              (std::vector<ElementRect>{{130, 120, 180, 170}, {230, 120, 280, 170}}));
    EXPECT_EQ(a->GetRect(), (ElementRect{100, 100, 150, 150})) << "only outlines move during the drag";
    editor.LeftRelease({150, 140});

    EXPECT_EQ(a->GetRect(), (ElementRect{130, 120, 180, 170}));
    // On release only the unlocked shape moves, and the whole move is a single history entry: slot
    // 1 is empty.
    EXPECT_EQ(locked->GetRect(), (ElementRect{200, 100, 250, 150}));
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(editor.History().CanUndo());
    EXPECT_EQ(editor.History().UndoSlot(1), nullptr);
    editor.Execute(cmd::kUndo);
    EXPECT_EQ(design.At(0)->GetRect(), (ElementRect{100, 100, 150, 150}));
}

TEST_F(EditorTest, GroupMoveWithoutMovementRecordsNothingAndEscapeKeepsTheMove) {
    CElement* a = design.AddShape({100, 100, 150, 150});
    // Two still clicks on an already selected shape change nothing and record nothing.
    design.Click({120, 120});
    design.Click({120, 120});
    EXPECT_FALSE(editor.History().CanUndo());
    EXPECT_FALSE(doc.IsModified());

    editor.LeftPress({120, 120});
    editor.MouseMove({140, 120});
    // Escape during a move ends the gesture but keeps the position reached, 20 units right,
    // whereas in the resize test Escape restores the rectangle.
    editor.KeyPress(Qt::Key_Escape);
    EXPECT_FALSE(editor.IsGestureActive());
    EXPECT_EQ(a->GetRect(), (ElementRect{120, 100, 170, 150}));
    editor.LeftRelease({160, 120});
    EXPECT_EQ(a->GetRect(), (ElementRect{120, 100, 170, 150})) << "the release after Escape does nothing";
}

TEST_F(EditorTest, HandleResizeStopsEightUnitsFromTheOppositeEdge) {
    struct Case {
        const char* name;
        QPoint handlePoint;
        QPoint dragTo;
        ElementRect expected;
    };
    // Element (100, 100, 200, 150): right handle at (200, 122), bottom-right at (200, 150).
    const Case cases[] = {
        {"RightPastLeft", {202, 124}, {40, 300}, {100, 100, 108, 150}},
        {"CornerPastTopLeft", {202, 152}, {10, 10}, {100, 100, 108, 108}},
        {"TopLeftOutwards", {97, 97}, {80, 90}, {80, 90, 200, 150}},
        {"LeftToTheMouse", {97, 124}, {150, 0}, {150, 100, 200, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        design.Reset();
        CElement* e = design.AddShape({100, 100, 200, 150});
        CElement* other = design.AddShape({300, 100, 340, 150});
        // Both shapes are selected, so grabbing e's handle leaves only e tracked.
        design.SelectByClicks({e, other});
        design.Drag(c.handlePoint, c.dragTo);
        EXPECT_EQ(e->GetRect(), c.expected);
        EXPECT_EQ(editor.Tracker().Elements(), std::vector<CElement*>{e}) << "a handle reduces the tracking";
    }
}

TEST_F(EditorTest, EscapeRestoresAResizeAndLockedElementsAreNotResized) {
    CElement* e = design.AddShape({100, 100, 200, 150});
    design.Click({150, 120});
    editor.LeftPress({202, 124});
    editor.MouseMove({260, 124});
    // During the resize only the feedback outline grows to x 260; Escape and the following release
    // leave the rectangle as it was, with no undo step.
    EXPECT_EQ(editor.Feedback().outlines, (std::vector<ElementRect>{{100, 100, 260, 150}}));
    editor.KeyPress(Qt::Key_Escape);
    editor.LeftRelease({260, 124});
    EXPECT_EQ(e->GetRect(), (ElementRect{100, 100, 200, 150}));
    EXPECT_FALSE(editor.History().CanUndo());

    e->m_locked = 1;
    // Dragging the handle of a locked shape does not resize it.
    design.Drag({202, 124}, {260, 124});
    EXPECT_EQ(e->GetRect(), (ElementRect{100, 100, 200, 150}));
}

TEST_F(EditorTest, NudgeMovesUnlockedElementsWhileTheirCentreStaysInTheDesignArea) {
    CElement* nearEdge = design.AddShape({430, 100, 450, 120});  // centre x 440; the area ends at 450
    CElement* free = design.AddShape({100, 100, 120, 120});
    CElement* locked = design.AddShape({200, 100, 220, 120});
    locked->m_locked = 1;
    // A band from (90, 90) to (455, 130) selects all three shapes, the locked one too.
    design.Drag({90, 90}, {455, 130});
    ASSERT_EQ(design.Selection().size(), 3u);

    // Ctrl with an arrow moves 10 units. That would put nearEdge's centre at 450, the end of the
    // area, so nearEdge stays; the locked shape stays too.
    editor.KeyPress(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(nearEdge->GetRect(), (ElementRect{430, 100, 450, 120}));
    EXPECT_EQ(free->GetRect(), (ElementRect{110, 100, 130, 120}));
    EXPECT_EQ(locked->GetRect(), (ElementRect{200, 100, 220, 120}));
    EXPECT_TRUE(editor.History().CanUndo());

    // A plain arrow moves one unit, so moving right takes nearEdge's centre only to 441.
    editor.KeyPress(Qt::Key_Up);
    EXPECT_EQ(free->GetRect(), (ElementRect{110, 99, 130, 119}));
    editor.KeyPress(Qt::Key_Right);
    EXPECT_EQ(nearEdge->GetRect(), (ElementRect{431, 99, 451, 119})) << "centre 441 is still inside";
}

TEST_F(EditorTest, DoubleClickActsOnTheElementKind) {
    auto text = std::make_unique<CText>(QPoint(100, 100), QPoint(200, 140));
    CElement* t = design.Add(std::move(text));
    CElement* shape = design.AddShape({250, 100, 300, 150});
    // This side-2 shape shares the text's rectangle but does not catch the double click on side 1.
    design.AddShape({100, 100, 200, 140}, true, 2);

    // A double click on text starts text entry. On a shape it opens the shape's properties, made
    // visible, and leaves an undo step; on empty space it opens the options.
    editor.LeftDoubleClick({150, 120});
    EXPECT_EQ(host.textEntries, std::vector<CText*>{static_cast<CText*>(t)});
    editor.LeftDoubleClick({260, 110});
    EXPECT_EQ(host.properties.back().element, shape);
    EXPECT_TRUE(host.properties.back().makeVisible);
    EXPECT_TRUE(editor.History().CanUndo());
    editor.LeftDoubleClick({20, 20});
    EXPECT_EQ(host.optionsOpened, 1);
}

TEST_F(EditorTest, RightPressChoosesThePopupMenuAndKeepsAMultipleSelection) {
    CElement* a = design.AddShape({100, 100, 150, 150});
    CElement* b = design.AddShape({200, 100, 250, 150});
    design.SelectByClicks({a, b});
    // A right press on an already selected shape keeps both selected and chooses the element menu.
    // On empty space it clears the selection and chooses the background menu; on b, then
    // unselected, it selects b alone.
    editor.RightPress({120, 120});
    EXPECT_EQ(design.Selection().size(), 2u);
    EXPECT_EQ(editor.ContextMenu(), cmd::kElementMenu);
    editor.RightPress({20, 20});
    EXPECT_TRUE(design.Selection().empty());
    EXPECT_EQ(editor.ContextMenu(), cmd::kBackgroundMenu);
    editor.RightPress({220, 120});
    EXPECT_EQ(design.Selection(), std::vector<CElement*>{b});
    EXPECT_EQ(editor.ContextMenu(), cmd::kElementMenu);
}

TEST_F(EditorTest, CursorFollowsTheMarksAndTheTool) {
    design.AddShape({100, 100, 200, 150});
    design.Click({150, 120});
    // The corner handles, edge-middle handles and inside map to resize and move cursors; after the
    // same raw tool command as in the command tests, the empty area shows a crosshair.
    EXPECT_EQ(editor.Cursor({97, 97}), CursorShape::SizeNWSE);
    EXPECT_EQ(editor.Cursor({202, 97}), CursorShape::SizeNESW);
    EXPECT_EQ(editor.Cursor({150, 97}), CursorShape::SizeNS);
    EXPECT_EQ(editor.Cursor({202, 124}), CursorShape::SizeWE);
    EXPECT_EQ(editor.Cursor({150, 120}), CursorShape::SizeAll);
    EXPECT_EQ(editor.Cursor({20, 20}), CursorShape::Arrow);
    editor.Execute(32771);
    EXPECT_EQ(editor.Cursor({20, 20}), CursorShape::Crosshair);
}

TEST_F(EditorTest, TypingOnASingleTextOpensItsProperties) {
    CElement* t = design.Add(std::make_unique<CText>(QPoint(100, 100), QPoint(200, 140)));
    design.Click({150, 120});
    host.properties.clear();
    // A plain key on a single selected text opens its properties, but Ctrl+C does not.
    editor.KeyPress(Qt::Key_K);
    ASSERT_EQ(host.properties.size(), 1u);
    EXPECT_EQ(host.properties[0].element, t);
    EXPECT_TRUE(host.properties[0].makeVisible);
    editor.KeyPress(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(host.properties.size(), 1u);
}

TEST_F(EditorTest, SwitchingSidesClearsTheSelection) {
    design.AddShape({100, 100, 150, 150});
    doc.SetSideCount(2);
    design.Click({120, 120});
    // Showing the other side empties both the selection and the tracker.
    editor.ShowSide(2);
    EXPECT_TRUE(design.Selection().empty());
    EXPECT_TRUE(editor.Tracker().IsEmpty());
    EXPECT_EQ(doc.CurrentSide(), 2);
}

}  // namespace
}  // namespace quillon::test
