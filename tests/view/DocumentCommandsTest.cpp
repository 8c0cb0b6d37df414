/*
 * Tests the document-level commands. These insert a picture, which is placed by PlaceNewPicture in
 * a free corner of the card, and set, insert or remove a per-side background. They also add or
 * delete the back side. A fixture host supplies the chosen file, yes/no answers and a record of
 * messages and dialog filters. The tests check selection, tool, modified flag and undo history
 * after each command.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "EditorTestSupport.h"
#include "HostilePictures.h"
#include "elements/PictureElements.h"
#include "view/CommandIds.h"
#include "view/PicturePaths.h"
#include "view/PicturePlacement.h"

namespace quillon::test {
namespace {

struct DocumentCommands : EditorTest {
    // Saves a solid PNG of the given size in the temporary folder and returns its path for the
    // host to "choose".
    QString WritePicture(const QString& name, QSize size) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(0xFF204080);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(DocumentCommands, InsertedPictureTakesAFreeCornerKeepingItsProportionsAndIsSelected) {
    CElement* before = design.AddShape({100, 100, 150, 150});
    design.Click({120, 120});
    host.chosenFile = WritePicture("logo.PNG", {2000, 1000});
    // Trace: a 2000×1000 picture shrinks to a third of the usable width (116) at 2:1, so 116×58.
    // The shape holds the top-left corner, so the picture goes right: 385 − 116 = 269.
    editor.Execute(cmd::kInsertPicture);

    ASSERT_EQ(design.Count(), 2u);
    auto* picture = dynamic_cast<CBtImage*>(design.At(1));
    ASSERT_NE(picture, nullptr);
    // A third of the card's width, 2:1, in the top-right corner inside the safety border: the
    // top-left one holds the shape.
    EXPECT_EQ(picture->GetRect(), (ElementRect{269, 65, 385, 123}));
    EXPECT_EQ(design.Selection(), std::vector<CElement*>{picture});
    // The shape selected before the insert is dropped from the tracker; only the new picture is
    // selected.
    EXPECT_FALSE(editor.Tracker().Contains(before));
    EXPECT_EQ(doc.CurrentTool(), kPointerTool);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(editor.History().CanUndo());
    EXPECT_EQ(host.properties.back().element, picture);
    EXPECT_TRUE(host.properties.back().makeVisible);
    EXPECT_EQ(host.dialogFilters.back(), kPictureFilter);
    EXPECT_EQ(ProgramPicturePaths().lastPicture, *host.chosenFile);
}

TEST(PicturePlacement, FitsTheFreePartOfTheCard) {
    const QSize card(350, 200);
    // The usable area runs from 65 to 385 across and 65 to 235 down, so it is 320×170.
    const ElementRect name{65, 65, 300, 100};       // a name across the top
    const ElementRect address{65, 150, 385, 185};   // an address across the bottom
    const struct {
        const char* why;
        QSize picture;
        std::vector<ElementRect> taken;
        ElementRect placed;
    } cases[] = {
        {"a small picture keeps its size", {40, 30}, {}, {65, 65, 105, 95}},
        {"a wide one takes a third of the width", {900, 300}, {}, {65, 65, 181, 104}},
        {"a tall one the height inside the border", {100, 400}, {}, {65, 65, 108, 235}},
        {"beside the name, which holds the left", {900, 300}, {{65, 65, 200, 100}}, {269, 65, 385, 104}},
        {"shrunk to clear the name and the address", {200, 200}, {name, address}, {301, 65, 385, 149}},
        {"where it covers least when nothing clears", {600, 600}, {{50, 50, 400, 250}}, {65, 65, 181, 181}},
    };
    for (const auto& c : cases) EXPECT_EQ(PlaceNewPicture(c.picture, card, c.taken), c.placed) << c.why;
}

TEST_F(DocumentCommands, UnsupportedOrCancelledChoicesInsertNothing) {
    // A cancelled dialog and a file the command does not accept both leave the design and tool
    // unchanged.
    for (const std::optional<QString>& choice : {std::optional<QString>(), std::optional<QString>("notes.txt")}) {
        host.chosenFile = choice;
        editor.Execute(cmd::kInsertPicture);
        EXPECT_EQ(design.Count(), 0u);
        EXPECT_EQ(doc.CurrentTool(), kPointerTool);
    }
    EXPECT_FALSE(doc.IsModified());
}

// A picture file that gives no picture (not a picture, or an SVG too costly to draw) is told by
// name, and neither command changes the design: the background in place stays.
TEST_F(DocumentCommands, APictureThatCannotBeReadIsToldAndChangesNothing) {
    host.chosenFile = WritePicture("front.png", {40, 20});
    editor.Execute(cmd::kSelectBackground);
    // The background set up here must be counted as unmodified, so that the failed commands can be
    // shown to set no flag.
    doc.SetModified(false);
    const QImage background = doc.BackgroundPicture(1)->m_picture;

    const QByteArray comb = CombSvg();
    QFile svg(dir.filePath("comb.svg"));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly) && svg.write(comb) == comb.size());
    svg.close();
    QFile text(dir.filePath("notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly) && text.write("no picture") > 0);
    text.close();

    // Each unreadable file is tried with both commands, and each try must give exactly one message
    // naming that file.
    for (const QString& file : {svg.fileName(), text.fileName()}) {
        for (const int command : {cmd::kInsertPicture, cmd::kSelectBackground}) {
            host.messages.clear();
            host.chosenFile = file;
            editor.Execute(command);
            ASSERT_EQ(host.messages.size(), 1u) << command << " " << file.toStdString();
            EXPECT_EQ(host.messages[0].text, "Cannot read the picture \"" + file + "\".");
            // The background is an element of the design, which is why one element remains.
            EXPECT_EQ(design.Count(), 1u) << "only the background";
            EXPECT_EQ(doc.BackgroundPicture(1)->m_picture, background);
            EXPECT_EQ(doc.CurrentTool(), kPointerTool);
            EXPECT_FALSE(doc.IsModified());
        }
    }
}

TEST_F(DocumentCommands, BackgroundsBelongToTheirSideAndTakeNoUndoStep) {
    doc.SetSideCount(2);
    host.chosenFile = WritePicture("front.png", {40, 20});
    editor.Execute(cmd::kSelectBackground);
    editor.ShowSide(2);
    host.chosenFile = WritePicture("back.png", {40, 20});
    // Insert Background on side 2 adds a second background without touching side 1's.
    editor.Execute(cmd::kInsertBackground);
    ASSERT_NE(doc.BackgroundPicture(1), nullptr);
    ASSERT_NE(doc.BackgroundPicture(2), nullptr);
    EXPECT_EQ(host.dialogFilters.back(), kBackgroundFilter);
    EXPECT_EQ(ProgramPicturePaths().lastBackground, *host.chosenFile);
    // Setting backgrounds takes no undo step.
    EXPECT_FALSE(editor.History().CanUndo());

    // Removing acts only on the side shown, here side 2, and it marks the document modified.
    editor.Execute(cmd::kRemoveBackground);
    EXPECT_EQ(doc.BackgroundPicture(2), nullptr);
    EXPECT_NE(doc.BackgroundPicture(1), nullptr);
    EXPECT_EQ(editor.State(cmd::kSelectBackground).text, "Change Background...");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentCommands, AddingTheBackSideTellsTheUserAndLeavesTheDesignUnmodified) {
    // Adding the back side shows one OK message, and the document stays unmodified.
    editor.Execute(cmd::kBackSide);
    EXPECT_EQ(doc.SideCount(), 2);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "Card back side has been added to your design.\n\nClick on \"[2] Card Back\" (on the left hand "
              "side)\nand add your text, pictures etc.");
    EXPECT_EQ(host.messages[0].buttons, MessageButtons::Ok);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentCommands, RemovingTheBackSideAsksAndCannotBeUndone) {
    doc.SetSideCount(2);
    design.AddShape({100, 100, 150, 150}, true, 1);
    design.AddShape({100, 100, 150, 150}, true, 2);
    editor.ShowSide(2);
    design.Click({120, 120});
    editor.KeyPress(Qt::Key_Left);
    ASSERT_TRUE(editor.History().CanUndo());

    // Answering No to the confirmation leaves both sides and both elements.
    host.answers = {false};
    editor.Execute(cmd::kBackSide);
    EXPECT_EQ(doc.SideCount(), 2);
    EXPECT_EQ(design.Count(), 2u);

    // Answering Yes deletes side 2's elements and switches to side 1. It clears the selection, the
    // tracker and both the undo and the redo history, which had held the earlier key-press move.
    host.answers = {true};
    editor.Execute(cmd::kBackSide);
    EXPECT_EQ(host.messages.back().text,
              "The back side will be deleted. You can't undo this action.\nDo you want to continue with deleting?");
    EXPECT_EQ(host.messages.back().buttons, MessageButtons::YesNo);
    EXPECT_EQ(doc.SideCount(), 1);
    EXPECT_EQ(doc.CurrentSide(), 1);
    ASSERT_EQ(design.Count(), 1u);
    EXPECT_EQ(design.At(0)->m_side, 1);
    EXPECT_TRUE(design.Selection().empty());
    EXPECT_TRUE(editor.Tracker().IsEmpty());
    EXPECT_FALSE(editor.State(cmd::kUndo).enabled);
    EXPECT_FALSE(editor.State(cmd::kRedo).enabled);
}

}  // namespace
}  // namespace quillon::test
