/*
 * Checks CInPlaceTextEdit, whose Start takes an element, a view mapping and a zoom and returns the
 * editor's rect, font, alignment and text. End then writes the typed text into the document
 * through an undo sink, refreshes an optional property sheet, reports the element to a callback
 * and returns false if the element is gone. The symbol dialog's cell grid and its clicks are
 * checked too.
 */
#include <gtest/gtest.h>

#include "elements/TextElement.h"
#include "properties/ModelessPropSheet.h"
#include "properties/PropertyTestSupport.h"
#include "view/InPlaceTextEdit.h"
#include "view/InPlaceTextSymbols.h"
#include "view/ViewMapping.h"

namespace quillon {
namespace {

TEST(InPlaceText, EditorCoversTheElementGrownByOnePixel) {
    CText text(QPoint(150, 100), QPoint(250, 150));
    text.m_hAlign = 1;
    text.m_font.height = 25;
    text.m_text = "Centre";
    struct Case {
        float zoom;
        QRect rect;
        int fontHeight;
    } cases[] = {{1.0f, QRect(149, 99, 102, 52), 32}, {2.0f, QRect(299, 199, 202, 102), 64}};
    for (const Case& c : cases) {
        CInPlaceTextEdit edit;
        const InPlaceEditorSetup setup = edit.Start(text, ViewMapping::ForScreen(QSize(350, 200), c.zoom), c.zoom);
        EXPECT_EQ(setup.rect, c.rect);
        EXPECT_EQ(setup.font.height, c.fontHeight);
        EXPECT_EQ(setup.alignment, 1);
        EXPECT_EQ(setup.text, "Centre");
        EXPECT_EQ(edit.Element(), &text);
    }
}

TEST(InPlaceText, CommitSetsTextSelectsAndReloadsPages) {
    CQuillonDoc doc;
    CText* other = test::AddTo<CText>(doc, {60, 60, 100, 100});
    CText* text = test::AddTo<CText>(doc, {150, 100, 250, 150});
    text->m_text = "Old";
    doc.Selection() = {other, text};
    test::FakeUndo undo(&doc);
    CModelessPropSheet sheet;
    sheet.ShowProperties(other);
    CInPlaceTextEdit edit;
    edit.Start(*text, ViewMapping::ForScreen(QSize(350, 200), 1.0f), 1.0f);
    CElement* tracked = nullptr;

    // One End gives one undo step, passes the edited element to the callback and moves it to the
    // front of the selection without adding it twice.
    EXPECT_TRUE(edit.End("New", doc, undo, &sheet, [&](CElement& e) { tracked = &e; }));
    EXPECT_EQ(text->m_text, "New");
    EXPECT_EQ(undo.steps.size(), 1u);
    EXPECT_EQ(tracked, text);
    EXPECT_EQ(doc.Selection(), (std::vector<CElement*>{text, other}));  // moved, not doubled
    EXPECT_EQ(sheet.text.Text(), "New");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(edit.IsEditing());
}

// Lines typed past the element's height grew the editor: the element grows alike, in the same
// undo step, so that the text is not trimmed to its first line once the editor closes.
TEST(InPlaceText, AnEditorThatGrewWithItsLinesGrowsTheElement) {
    CQuillonDoc doc;
    CText* text = test::AddTo<CText>(doc, {150, 100, 250, 150});
    text->m_text = "Hello";
    test::FakeUndo undo(&doc);
    CInPlaceTextEdit edit;
    edit.Start(*text, ViewMapping::ForScreen(QSize(350, 200), 1.0f), 1.0f);
    // With 2.0 the element grows from 50 to 100 high while its width stays 100, inside the same
    // single undo step.
    EXPECT_TRUE(edit.End("Hello\r\nParis", doc, undo, nullptr, {}, 2.0));
    EXPECT_EQ(text->m_text, "Hello\r\nParis");
    EXPECT_EQ(text->GetRect().width(), 100);
    EXPECT_EQ(text->GetRect().height(), 100);
    EXPECT_EQ(undo.steps.size(), 1u);

    edit.Start(*text, ViewMapping::ForScreen(QSize(350, 200), 1.0f), 1.0f);
    // Without that argument the height stays and no second step is recorded.
    EXPECT_TRUE(edit.End("Hello\r\nParis", doc, undo, nullptr));  // nothing typed, nothing grew
    EXPECT_EQ(text->GetRect().height(), 100);
    EXPECT_EQ(undo.steps.size(), 1u);
}

TEST(InPlaceText, TextForARemovedElementIsDropped) {
    CQuillonDoc doc;
    CText* text = test::AddTo<CText>(doc, {150, 100, 250, 150});
    test::FakeUndo undo;
    CInPlaceTextEdit edit;
    edit.Start(*text, ViewMapping::ForScreen(QSize(350, 200), 1.0f), 1.0f);
    // Removing the element mid-edit makes End return false and leaves the removed element's text
    // and the undo sink untouched.
    auto removed = doc.RemoveElement(text);
    EXPECT_FALSE(edit.End("Lost", doc, undo, nullptr));
    EXPECT_NE(removed->m_text, "Lost");
    EXPECT_TRUE(undo.steps.empty());
}

TEST(SymbolDialog, CellsAddTheUpperHalfOfTheCodePage) {
    // Cell 0 has id 6000 and sits at (15, 30); cells step 26 units in rows of 16, so cell 127 is
    // column 15 of row 7.
    const CTextEntryDlg::Cell first = CTextEntryDlg::CellAt(0);
    EXPECT_EQ(first.id, 6000);
    EXPECT_EQ(first.rect, QRect(15, 30, 25, 25));
    EXPECT_EQ(first.text, QString::fromUtf8("   \u20AC"));
    EXPECT_EQ(CTextEntryDlg::CellAt(127).rect, QRect(15 + 26 * 15, 30 + 26 * 7, 25, 25));
    EXPECT_EQ(CTextEntryDlg::Cells().size(), 128u);

    CTextEntryDlg dlg("Price ");
    dlg.OnCellClicked(0);
    dlg.OnCellClicked(127);
    // Index 128 lies past the 128 cells and adds nothing, so only two characters follow the start
    // text.
    dlg.OnCellClicked(128);
    EXPECT_EQ(dlg.Text(), "Price \u20AC\u00FF");
}

}  // namespace
}  // namespace quillon
