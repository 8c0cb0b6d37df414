/*
 * Tests the private clipboard block, which writes and reads element lists, and the editor's copy,
 * cut, duplicate and paste commands. The fixture's clipboard can be shared by a second design.
 * Paste uses the private block first, then a text block, then a bitmap. An unreadable private
 * block stops the paste with an error instead of falling back to the text.
 */
#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "core/Archive.h"
#include "elements/PictureElements.h"
#include "elements/TextElement.h"
#include "view/ClipboardPayload.h"
#include "view/CommandIds.h"

namespace quillon::test {
namespace {

TEST(ClipboardPayloadTest, StartsWithTheSubVersionAndRoundTripsByteForByte) {
    CRectangle rect(QPoint(60, 70), QPoint(160, 120));
    rect.m_rotation = 45;
    CText text(QPoint(10, 10), QPoint(90, 60));
    text.m_text = "Caf\xc3\xa9";
    // The text holds a multi-byte UTF-8 character, which must come back byte for byte.
    const QByteArray block = WriteClipboardPayload({&rect, &text});
    // The block opens with the four-byte sub-version in little-endian order.
    EXPECT_EQ(block.left(4), QByteArray("\x01\x00\x00\x00", 4));

    ElementList read = ReadClipboardPayload(block);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0]->GetRect(), (ElementRect{60, 70, 160, 120})) << "working coordinates, not card ones";
    EXPECT_EQ(read[1]->m_text, "Caf\xc3\xa9");
    // Writing the read-back elements reproduces the original block exactly.
    EXPECT_EQ(WriteClipboardPayload({read[0].get(), read[1].get()}), block);

    // An empty list writes a block that reads back as no elements.
    EXPECT_TRUE(ReadClipboardPayload(WriteClipboardPayload({})).empty());
}

TEST(ClipboardPayloadTest, RefusesTruncatedAndForeignBlocks) {
    CRectangle rect(QPoint(60, 70), QPoint(160, 120));
    const QByteArray block = WriteClipboardPayload({&rect});
    // Dropping the last three bytes makes the reader throw CArchiveException rather than return a
    // partial list.
    EXPECT_THROW(ReadClipboardPayload(block.left(block.size() - 3)), CArchiveException);
    QByteArray foreign = block;
    // A class name the reader does not know also throws.
    foreign.replace("CRectangle", "CRectangla");
    EXPECT_THROW(ReadClipboardPayload(foreign), CArchiveException);
}

TEST_F(EditorTest, CopyInOneDesignPastesOnTheCurrentSideOfAnother) {
    CElement* a = design.AddShape({100, 100, 150, 150});
    a->m_rotation = 90;
    a->m_fillColor = 0xFF336699;
    a->m_shadow = 1;
    a->m_locked = 1;
    design.Click({120, 120});
    editor.Execute(cmd::kCopy);

    // The second design shares the fixture's clipboard, so the copy made in the first design is
    // what it pastes.
    Design other(clipboard);
    other.doc.SetSideCount(2);
    other.AddShape({60, 60, 70, 70});
    other.editor.ShowSide(2);
    other.doc.SetCurrentTool(102);
    other.editor.Execute(cmd::kPaste);
    ASSERT_EQ(other.Count(), 2u);
    CElement* pasted = other.At(1);
    // The paste is offset by 10 in both directions, from {100,100,150,150} to {110,110,160,160},
    // and lands on the side shown (2), not on the side it was copied from.
    EXPECT_EQ(pasted->GetRect(), (ElementRect{110, 110, 160, 160}));
    EXPECT_EQ(pasted->m_side, 2);
    EXPECT_EQ(pasted->m_kind, CRectangle::kKind);
    EXPECT_EQ(pasted->m_rotation, 90);
    EXPECT_EQ(pasted->m_fillColor, 0xFF336699u);
    EXPECT_EQ(pasted->m_shadow, 1);
    // Rotation, fill and shadow survive, but the lock is cleared on paste.
    EXPECT_EQ(pasted->m_locked, 0);
    EXPECT_EQ(other.Selection(), std::vector<CElement*>{pasted});
    // Pasting resets the current tool to the pointer.
    EXPECT_EQ(other.doc.CurrentTool(), kPointerTool);
    EXPECT_TRUE(other.doc.IsModified());
    EXPECT_TRUE(other.editor.State(cmd::kUndo).enabled);
    EXPECT_EQ(design.Count(), 1u);
}

TEST_F(EditorTest, DuplicateSelectsTheCopiesAndKeepsTheClipboard) {
    CElement* a = design.AddShape({100, 100, 150, 150});
    CElement* b = design.AddShape({200, 100, 250, 150});
    design.SelectByClicks({a, b});
    editor.Execute(cmd::kDuplicate);
    ASSERT_EQ(design.Count(), 4u);
    // Trace: a at {100,…} and b at {200,…} yield copies of b at index 2 and of a at index 3, each
    // moved by 10. The selection lists the copy at index 3 first.
    EXPECT_EQ(design.At(2)->GetRect(), (ElementRect{210, 110, 260, 160})) << "pasted in selection-list order";
    EXPECT_EQ(design.At(3)->GetRect(), (ElementRect{110, 110, 160, 160}));
    EXPECT_EQ(design.Selection(), (std::vector<CElement*>{design.At(3), design.At(2)}));
    EXPECT_EQ(editor.Tracker().Elements().size(), 2u);
    editor.Execute(cmd::kUndo);
    EXPECT_EQ(design.Count(), 2u) << "one undo step for the whole duplicate";
    // Duplicate leaves the private clipboard block in place.
    EXPECT_TRUE(clipboard.PrivateData().has_value());
}

TEST_F(EditorTest, CutLeavesLockedElementsButCopiesThem) {
    CElement* a = design.AddShape({100, 100, 150, 150});
    CElement* locked = design.AddShape({200, 100, 250, 150});
    locked->m_locked = 1;
    design.SelectByClicks({a, locked});
    editor.Execute(cmd::kCut);
    // The locked element stays in the design, yet both selected elements are in the copied block.
    EXPECT_EQ(design.Count(), 1u);
    EXPECT_EQ(ReadClipboardPayload(*clipboard.PrivateData()).size(), 2u);
}

TEST_F(EditorTest, PlainTextBecomesAnUnselectedTextSizedByTheBlock) {
    struct Case {
        const char* name;
        QByteArray block;
        ElementRect expected;
    };
    const Case cases[] = {
        {"ThreeLetters", QByteArray("abc", 4), {10, 10, 90, 60}},
        {"SlackAfterTheZero", QByteArray("ab\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 16), {10, 10, 90, 90}},
        {"LongText", QByteArray(200, 'x'), {10, 10, 340, 190}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        design.Reset();
        clipboard.Clear();
        clipboard.SetTextBlock(c.block);
        editor.Execute(cmd::kPaste);
        ASSERT_EQ(design.Count(), 1u);
        EXPECT_EQ(design.At(0)->m_kind, CText::kKind);
        EXPECT_EQ(design.At(0)->GetRect(), c.expected);
        // The text is read only up to the first zero byte.
        EXPECT_EQ(design.At(0)->m_text, std::string(c.block.constData()));
        EXPECT_TRUE(design.Selection().empty());
        // A pasted text is left unselected and takes no undo step.
        EXPECT_FALSE(editor.History().CanUndo());
    }
}

TEST_F(EditorTest, BitmapBecomesAPictureAndNothingUsableChangesNothing) {
    // An empty clipboard pastes nothing and leaves the document unmodified.
    editor.Execute(cmd::kPaste);
    EXPECT_EQ(design.Count(), 0u);
    EXPECT_FALSE(doc.IsModified());

    QImage bitmap(500, 100, QImage::Format_RGB32);
    bitmap.fill(0xFF00FF00);
    clipboard.SetBitmap(bitmap);
    editor.Execute(cmd::kPaste);
    ASSERT_EQ(design.Count(), 1u);
    EXPECT_EQ(design.At(0)->m_kind, CBtImage::kKind);
    EXPECT_EQ(design.At(0)->GetRect().left, 10);
    // A 500×100 bitmap is placed at x 10 and scaled to at most 340 wide. Unlike pasted text, it
    // can be undone.
    EXPECT_LE(design.At(0)->GetRect().width(), 340);
    EXPECT_TRUE(editor.History().CanUndo());
}

TEST_F(EditorTest, AnUnreadablePrivateBlockReportsAndEndsThePaste) {
    // The block has a valid leading sub-version but ends too early to read. The text block beside
    // it must not be used instead.
    clipboard.SetPrivateData(QByteArray("\x01\x00\x00\x00\x05\x00", 6));
    clipboard.SetTextBlock(QByteArray("abc", 4));
    editor.Execute(cmd::kPaste);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kUnexpectedErrorMessage);
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Error);
    // After the error message nothing has been pasted.
    EXPECT_EQ(design.Count(), 0u);
}

}  // namespace
}  // namespace quillon::test
