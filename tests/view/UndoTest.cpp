/*
 * Tests the undo history through the editor and on its own. A snapshot of the element list is
 * taken before each edit, with the newest in slot 0 and the oldest pushed out beyond the depth.
 * Undo restores copies, while redo gives back the very objects that were live. A new edit empties
 * redo, keystrokes in one field join into one step until the run ends, and the modified mark
 * follows whether the design matches the saved one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EditorTestSupport.h"
#include "elements/PictureElements.h"
#include "view/CommandIds.h"

namespace quillon::test {
namespace {

// Six clicks make six steps but only five are kept. Five undos therefore go from seven elements
// back to two, not one, and a sixth undo is disabled and changes nothing.
TEST_F(EditorTest, FiveUndosThenNone) {
    CElement* first = design.AddShape({60, 60, 80, 80});
    doc.SetCurrentTool(102);
    for (int i = 0; i < 6; ++i) {
        doc.SetCurrentTool(102);
        design.Click({100 + 30 * i, 100});
    }
    ASSERT_EQ(design.Count(), 7u);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(editor.State(cmd::kUndo).enabled) << i;
        editor.Execute(cmd::kUndo);
    }
    EXPECT_EQ(design.Count(), 2u) << "the oldest of six steps is gone";
    EXPECT_FALSE(editor.State(cmd::kUndo).enabled);
    editor.Execute(cmd::kUndo);
    EXPECT_EQ(design.Count(), 2u);
    EXPECT_NE(design.At(0), first) << "undo restores copies";
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(EditorTest, TheFirstElementOfAnEmptyDesignCanBeUndone) {
    doc.SetCurrentTool(102);
    design.Click({100, 100});
    ASSERT_TRUE(editor.State(cmd::kUndo).enabled);
    editor.Execute(cmd::kUndo);
    EXPECT_EQ(design.Count(), 0u);
    ASSERT_TRUE(editor.State(cmd::kRedo).enabled);
    editor.Execute(cmd::kRedo);
    EXPECT_EQ(design.Count(), 1u);
}

TEST_F(EditorTest, RedoGivesBackTheSameObjectsAndANewEditDropsIt) {
    CElement* a = design.AddShape({100, 100, 150, 150});
    CElement* b = design.AddShape({200, 100, 250, 150});
    design.SelectByClicks({a, b});
    // Right moves both selected shapes one hundredth, so the left edge goes from 100 to 101.
    editor.KeyPress(Qt::Key_Right);
    editor.Execute(cmd::kUndo);
    EXPECT_TRUE(editor.Tracker().IsEmpty());
    EXPECT_EQ(design.At(0)->GetRect(), (ElementRect{100, 100, 150, 150}));
    design.SelectByClicks({design.At(0)});
    // Redo puts back the objects a and b held by the history and drops the selection made on the
    // copy.
    editor.Execute(cmd::kRedo);
    EXPECT_EQ(design.At(0), a);
    EXPECT_EQ(design.At(1), b);
    EXPECT_EQ(a->GetRect(), (ElementRect{101, 100, 151, 150}));
    EXPECT_TRUE(design.Selection().empty());
    EXPECT_TRUE(editor.Tracker().IsEmpty()) << "no marks on elements now held by the history";

    editor.Execute(cmd::kUndo);
    design.SelectByClicks({design.At(0)});
    // A new edit after undo empties the redo side.
    editor.KeyPress(Qt::Key_Down);
    EXPECT_FALSE(editor.State(cmd::kRedo).enabled);
}

TEST_F(EditorTest, UndoKeepsLocksAndBackups) {
    CElement* locked = design.AddShape({100, 100, 150, 150});
    locked->m_locked = 1;
    auto photo = std::make_unique<CBtImage>(QPoint(200, 60), QImage(4, 4, QImage::Format_ARGB32), 350, 200, false);
    photo->m_backup = QImage(2, 2, QImage::Format_ARGB32);
    photo->m_hasBackup = 1;
    design.Add(std::move(photo));
    design.AddShape({60, 160, 80, 180});
    // The click selects only the third shape, so the locked shape and the picture pass through the
    // snapshot unchanged. Their undo copies must still carry the lock and the backup image.
    design.Click({70, 170});
    editor.KeyPress(Qt::Key_Left);
    editor.Execute(cmd::kUndo);
    EXPECT_EQ(design.At(0)->m_locked, 1);
    auto* restored = static_cast<CBtImage*>(design.At(1));
    EXPECT_EQ(restored->m_hasBackup, 1);
    EXPECT_EQ(restored->m_backup.size(), QSize(2, 2));
}

// Each row types three keystrokes into a field with something between the second and
// the third; the history then holds the steps the row names.
TEST_F(EditorTest, KeystrokesInOneFieldAreOneUndoStepUntilTheRunEnds) {
    CElement* a = design.AddShape({100, 100, 150, 150});
    CElement* b = design.AddShape({200, 100, 250, 150});
    struct Case {
        const char* why;
        std::function<void()> between;
        int steps;
    };
    // A command or a reselection ends the run without a step of its own, so the last keystroke
    // starts a second step. Another field or a move adds a step of its own, which makes three.
    const Case cases[] = {
        {"an unbroken run is one step", [] {}, 1},
        {"the field lost the focus", [&] { editor.EndTyping(); }, 2},
        {"another field", [&] { editor.EditTyping(2, [] {}); }, 3},
        {"a command ran", [&] { editor.Execute(cmd::kSelectAll); design.SelectByClicks({a}); }, 2},
        {"another element was selected and back", [&] { design.SelectByClicks({b}); design.SelectByClicks({a}); }, 2},
        {"another edit", [&] { editor.KeyPress(Qt::Key_Right); }, 3},
    };
    for (const Case& c : cases) {
        // Each row starts from ResetState, and its expected count covers only its own steps.
        editor.ResetState();
        design.SelectByClicks({a});
        int typed = 0;
        // Each keystroke in field 1 sets the line width to the number of keystrokes so far.
        const auto type = [&] { editor.EditTyping(1, [&] { a->m_lineWidth = ++typed; }); };
        type();
        type();
        c.between();
        type();
        int steps = 0;
        while (steps < int(CUndoHistory::kDepth) && editor.History().UndoSlot(steps)) ++steps;
        EXPECT_EQ(steps, c.steps) << c.why;
        EXPECT_TRUE(doc.IsModified()) << c.why;
    }
}

// The modified mark says whether the design differs from the saved one, through undo and redo.
TEST_F(EditorTest, UndoingBackToTheSavedDesignClearsTheModifiedMark) {
    design.AddShape({100, 100, 150, 150});
    const auto move = [&] {
        design.SelectByClicks({design.At(0)});
        editor.KeyPress(Qt::Key_Right);
    };
    const auto save = [&] { doc.SetModified(false); };
    struct Case {
        const char* why;
        std::function<void()> steps;
        bool modified;
    };
    // Saving only clears the mark. A later undo or redo clears it again only when the design comes
    // back to the state that was current at the save. A change with no step, a saved step dropped
    // by a new edit and a saved step grown by more typing can never be returned to, so the mark
    // stays set.
    const Case cases[] = {
        {"undo back to the saved design", [&] { save(); move(); editor.Execute(cmd::kUndo); }, false},
        {"redo away from it", [&] { save(); move(); editor.Execute(cmd::kUndo); editor.Execute(cmd::kRedo); }, true},
        {"saved after a step, undone and redone", [&] { move(); save(); editor.Execute(cmd::kUndo);
                                                        editor.Execute(cmd::kRedo); }, false},
        {"a change without an undo step", [&] { save(); doc.SetModified(); move(); editor.Execute(cmd::kUndo); }, true},
        {"the saved step dropped by a new edit", [&] { move(); save(); editor.Execute(cmd::kUndo); move();
                                                       editor.Execute(cmd::kUndo); editor.Execute(cmd::kRedo); }, true},
        {"more typing joined to the saved step", [&] {
             CElement* shape = design.At(0);  // undo and redo of the cases before replaced the first one
             design.SelectByClicks({shape});
             editor.EditTyping(1, [&] { shape->m_lineWidth = 3; });
             save();
             editor.EditTyping(1, [&] { shape->m_lineWidth = 4; });
             editor.Execute(cmd::kUndo);
             editor.Execute(cmd::kRedo);
         }, true},
    };
    for (const Case& c : cases) {
        editor.ResetState();
        doc.SetModified(false);
        c.steps();
        EXPECT_EQ(doc.IsModified(), c.modified) << c.why;
    }
}

// With the flag set, picture pixels are copied into the snapshot, so the later fill cannot reach
// them. Without it, the copy shares pixel data with the live image, and QImage separates the two
// only on a write.
TEST(UndoHistoryTest, PixelCopyFlagSeparatesPicturePixels) {
    QImage pixels(4, 4, QImage::Format_ARGB32);
    pixels.fill(0xFF112233);
    ElementList live;
    live.push_back(std::make_unique<CBtImage>(QPoint(60, 60), pixels, 350, 200, false));
    auto* photo = static_cast<CBtImage*>(live[0].get());

    CUndoHistory history;
    history.TakeSnapshot(live, true);  // a picture effect
    photo->m_picture.fill(0xFFFFFFFF);
    history.Undo(live);
    EXPECT_EQ(static_cast<CBtImage*>(live[0].get())->m_picture.pixel(0, 0), 0xFF112233u);

    history.TakeSnapshot(live, false);  // a plain move
    live[0]->SetRect(live[0]->GetRect().Translated(5, 0));
    history.Undo(live);
    EXPECT_EQ(live[0]->GetRect().left, 60);
    // Redo slot 0 holds the moved picture that was live before the undo, while the live list now
    // holds the snapshot copy.
    const auto* redoCopy = static_cast<const CBtImage*>(history.RedoSlot(0)->front().get());
    EXPECT_EQ(static_cast<CBtImage*>(live[0].get())->m_picture.constBits(), redoCopy->m_picture.constBits())
        << "a plain snapshot shares the pixels";
}

TEST(UndoHistoryTest, SlotsShiftAndClearEmptiesBoth) {
    ElementList live;
    CUndoHistory history;
    for (int i = 0; i < 7; ++i) {
        // Each snapshot is taken before the next rectangle is added, so the snapshots hold 0 to 6
        // elements. Slot 0 has the newest with six and slot 4 has two; the snapshots with 0 and 1
        // elements were pushed out.
        history.TakeSnapshot(live);
        live.push_back(std::make_unique<CRectangle>(QPoint(i, i), QPoint(i + 10, i + 10)));
    }
    EXPECT_EQ(history.UndoSlot(0)->size(), 6u);
    EXPECT_EQ(history.UndoSlot(4)->size(), 2u);
    EXPECT_TRUE(history.Undo(live));
    EXPECT_EQ(live.size(), 6u);
    EXPECT_EQ(history.RedoSlot(0)->size(), 7u);
    history.Clear();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    // With nothing to undo, Undo returns false and leaves the list alone.
    EXPECT_FALSE(history.Undo(live));
    EXPECT_EQ(live.size(), 6u);
}

}  // namespace
}  // namespace quillon::test
