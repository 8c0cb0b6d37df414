/*
 * Checks that property sheet edits sent through CPropertyEditorLink reach the editor. An Apply
 * becomes a step the editor can undo, and a shadow given to all elements also reaches elements
 * drawn later.
 */
#include <gtest/gtest.h>

#include "elements/BasicShapes.h"
#include "properties/ModelessPropSheet.h"
#include "view/PropertyEditorLink.h"
#include "view/CommandIds.h"
#include "view/EditorTestSupport.h"

namespace quillon {
namespace {

TEST(PropertyEditorLink, ApplyIsUndoneByTheEditor) {
    CMemoryClipboard clipboard;
    test::Design design(clipboard);
    CElement* rect = design.AddShape({100, 100, 200, 150});
    rect->m_lineWidth = 2;
    design.Click(QPoint(150, 125));
    ASSERT_EQ(design.doc.Selection().front(), rect);

    CModelessPropSheet sheet;
    CPropertyEditorLink link(design.editor);
    sheet.ShowProperties(rect);
    sheet.style.OnBorderSpin(true);
    // One border spin raises the width from 2 to 3; the editor's undo then brings back 2.
    sheet.Apply(design.doc, link);
    EXPECT_EQ(design.doc.Elements().front()->m_lineWidth, 3);

    design.editor.Execute(cmd::kUndo);
    EXPECT_EQ(design.doc.Elements().front()->m_lineWidth, 2);
}

TEST(PropertyEditorLink, ShadowForAllReachesLaterElements) {
    CMemoryClipboard clipboard;
    test::Design design(clipboard);
    design.AddShape({100, 100, 200, 150});
    CPropertyEditorLink link(design.editor);
    link.GiveShadowToAll(ShadowBlock{0, 0x00808080, 128, 5, 5, 2});
    EXPECT_EQ(design.doc.Elements().front()->m_shadowDx, 5);

    design.doc.SetCurrentTool(CRectangle::kKind);
    // The drag draws a new rectangle after the shadow was given, and that rectangle still gets dx
    // 5 and alpha 128.
    design.Drag(QPoint(60, 60), QPoint(120, 120));
    ASSERT_EQ(design.doc.Elements().size(), 2u);
    EXPECT_EQ(design.doc.Elements().back()->m_shadowDx, 5);
    EXPECT_EQ(design.doc.Elements().back()->m_shadowAlpha, 128);
}

}  // namespace
}  // namespace quillon
