/*
 * Tests the property sheet's Text and Font pages, the symbol, shadow and options dialogs and the
 * colour list against a live main window. The TextPagesTest fixture opens a design with defaults
 * in a shown main frame. Each test adds a text element, selects it by clicking the view, then
 * drives the page widgets with simulated keys and clicks, checking the element's fields, the
 * document's undo history and the settings store. Modal dialogs are answered by a ModalAnswerer
 * whose callback sets fields and then accepts or rejects. Teardown puts the program-wide display
 * unit back to inches, so a test that switches to centimetres does not leak into the next.
 */
#include "app/DisplayUnit.h"
#include "app/SettingsStore.h"
#include "document/QuillonDoc.h"
#include "elements/TextElement.h"
#include "gui/ChildFrame.h"
#include "gui/CommandIds.h"
#include "gui/GuiTestSupport.h"
#include "gui/MainFrame.h"
#include "gui/QuillonApp.h"
#include "spelling/HunspellChecker.h"
#include "gui/QuillonView.h"
#include "gui/RulerView.h"
#include "gui/properties/ColorPickerCombo.h"
#include "gui/properties/FontPageWidget.h"
#include "gui/properties/OptionsDlg.h"
#include "gui/properties/PropTextWidget.h"
#include "gui/properties/PropertySheetWidget.h"
#include "gui/properties/ShadowDialog.h"
#include "gui/properties/StepSpinBox.h"
#include "gui/properties/TextEntryDlgWidget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillon;
using namespace quillon::test;

namespace {

// Members are built in declaration order, so the store exists before the app that takes a
// reference to it, and the app is destroyed first.
struct TextPagesTest : ::testing::Test {
    Sandbox sandbox;
    std::unique_ptr<CSettingsStore> store = std::make_unique<CSettingsStore>();
    std::unique_ptr<CQuillonApp> app = std::make_unique<CQuillonApp>(*store);
    CChildFrame* design = nullptr;

    // The frame is sized and shown so that clicks, focus and window activation act on real
    // on-screen widgets; the ASSERT in SetUp stops the test when no design window came up.
    void SetUp() override {
        app->MainFrame().resize(1000, 700);
        app->MainFrame().show();
        design = NewDesignWithDefaults(*app);
        ASSERT_NE(design, nullptr);
    }
    void TearDown() override {
        // The unit reset matters because the Options test switches to centimetres and that value
        // outlives this fixture.
        CloseWithoutSaving(app);
        SetCurrentDisplayUnit(DisplayUnit::Inch);
    }
    CQuillonDoc& doc() { return design->Document(); }
    CPropertySheetWidget& sheet() { return app->MainFrame().PropertySheet(); }
    // dynamic_cast gives nullptr when the sheet holds a widget of another type at that slot, which
    // the tests check with ASSERT_TRUE before using the page.
    template <class Page>
    Page* page(PropertyPage which) {
        return dynamic_cast<Page*>(sheet().PageWidget(which));
    }
    // A text "Old" on the current side, selected with a click.
    CText* AddAndSelectText() {
        // The point 150,120 clicked below lies inside this 100,100 to 250,140 rectangle, so the
        // click selects this element and only it.
        auto owned = std::make_unique<CText>(QPoint(100, 100), QPoint(250, 140));
        owned->m_text = "Old";
        owned->m_side = doc().CurrentSide();
        owned->m_font.height = 16;
        owned->m_font.faceName = "Arial";
        CText* text = owned.get();
        doc().AddElement(std::move(owned));
        QTest::mouseClick(design->View().viewport(), Qt::LeftButton, {}, ViewPoint(*design, {150, 120}));
        return text;
    }
    // Checks made after undo or redo read the newest element through Last() rather than through
    // the raw pointer kept from AddAndSelectText.
    const CElement& Last() { return *doc().Elements().back(); }
};

// Size 12 comes from height 16 at 96 pixels per inch: 16 × 72 / 96 = 12 points; typing 24 gives 24
// × 96 / 72 = 32 pixels.
TEST_F(TextPagesTest, TypingAndFontSizeApplyAtOnceAndEachStepUndoes) {
    CText* text = AddAndSelectText();
    ASSERT_EQ(doc().Selection().size(), 1u);
    // A selected text shows exactly two pages, Text and Font, which the tab indexes below rely on.
    ASSERT_EQ(sheet().Tabs()->count(), 2);
    auto* textPage = page<CPropTextWidget>(PropertyPage::Text);
    auto* fontPage = page<CFontPageWidget>(PropertyPage::Font);
    ASSERT_TRUE(textPage && fontPage);
    EXPECT_EQ(textPage->TextBox()->toPlainText(), "Old");
    EXPECT_EQ(fontPage->SizeList()->currentText(), "12");  // height 16 at 96 pixels per inch

    // Keyboard input reaches the text box only while the main window is active, so the test waits
    // for activation before typing.
    app->MainFrame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app->MainFrame()));
    textPage->TextBox()->setFocus();
    textPage->TextBox()->moveCursor(QTextCursor::End);
    QTest::keyClicks(textPage->TextBox(), "ab");
    EXPECT_EQ(text->m_text, "Oldab");
    EXPECT_TRUE(textPage->TextBox()->hasFocus()) << "applying must not take the focus from the text box";
    EXPECT_TRUE(doc().IsModified());

    sheet().Tabs()->setCurrentIndex(1);
    QLineEdit* size = fontPage->SizeList()->lineEdit();
    size->selectAll();
    QTest::keyClicks(size, "24");
    QTest::keyClick(size, Qt::Key_Return);
    EXPECT_EQ(text->m_font.height, 32);
    EXPECT_EQ(text->m_text, "Oldab");
    // Leaving the list untouched afterwards records no further step.
    Q_EMIT size->editingFinished();

    // The first undo reverts only the font height, 32 back to 16, so the emitted editingFinished
    // recorded nothing; the second undo removes both typed letters at once.
    app->MainFrame().RunCommand(cmd::kUndo);
    EXPECT_EQ(Last().m_font.height, 16);
    EXPECT_EQ(Last().m_text, "Oldab");
    app->MainFrame().RunCommand(cmd::kUndo);
    EXPECT_EQ(Last().m_text, "Old");
}

// Three Right presses nudge the text in equal steps, so undoing only the last one leaves nudged
// minus a third of the total move; with left 100 and nudged 103 that is 102.
TEST_F(TextPagesTest, AWordTypedIsOneUndoStepAndTheEarlierHistorySurvives) {
    CText* text = AddAndSelectText();
    auto* textPage = page<CPropTextWidget>(PropertyPage::Text);
    ASSERT_TRUE(textPage);
    app->MainFrame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app->MainFrame()));
    const int left = text->GetRect().left;
    design->View().setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(&design->View(), Qt::Key_Right);
    ASSERT_GT(text->GetRect().left, left);
    const int nudged = text->GetRect().left;

    QPlainTextEdit* box = textPage->TextBox();
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, " word");
    QTest::keyClick(box, Qt::Key_Tab);  // leaves the box: the next keystroke starts a new step
    ASSERT_FALSE(box->hasFocus());
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, "s");
    // The text is built from two separate steps, " word" before the Tab and "s" after it.
    ASSERT_EQ(text->m_text, "Old words");

    // Undo runs newest first: "s", then " word", then the last of the three nudges.
    app->MainFrame().RunCommand(cmd::kUndo);
    EXPECT_EQ(Last().m_text, "Old word");
    app->MainFrame().RunCommand(cmd::kUndo);
    EXPECT_EQ(Last().m_text, "Old");
    EXPECT_EQ(Last().GetRect().left, nudged);
    app->MainFrame().RunCommand(cmd::kUndo);
    EXPECT_EQ(Last().GetRect().left, nudged - (nudged - left) / 3) << "the nudges before the typing stay undoable";
    // Two redos bring back the undone nudge and then " word", but not "s".
    app->MainFrame().RunCommand(cmd::kRedo);
    app->MainFrame().RunCommand(cmd::kRedo);
    EXPECT_EQ(Last().m_text, "Old word");
}

// With the cursor moved before the final "d", Delete removes that letter; an unchanged element
// count shows the key did not also reach the menu's Clear Selection.
TEST_F(TextPagesTest, EditingKeysInTheTextBoxAreNotMenuShortcuts) {
    CText* text = AddAndSelectText();
    auto* textPage = page<CPropTextWidget>(PropertyPage::Text);
    ASSERT_TRUE(textPage);
    const std::size_t count = doc().Elements().size();
    app->MainFrame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app->MainFrame()));
    textPage->TextBox()->setFocus();
    textPage->TextBox()->moveCursor(QTextCursor::End);
    QTest::keyClick(textPage->TextBox(), Qt::Key_Left);
    QTest::keyClick(textPage->TextBox(), Qt::Key_Delete);  // also "Clear Selection" in the menus
    EXPECT_EQ(doc().Elements().size(), count);
    EXPECT_EQ(text->m_text, "Ol");
}

// After vertical placement the group and button labels change, yet button 2 still writes m_vAlign.
// A typed height of 0 is not kept: the field comes back as ".25" and the rectangle is 25 high.
// Locking disables position and rotation but leaves the text box editable.
TEST_F(TextPagesTest, PlaceVerticallySwapsLabelsButNotFieldsAndLockDisablesPlacement) {
    CText* text = AddAndSelectText();
    auto* textPage = page<CPropTextWidget>(PropertyPage::Text);
    ASSERT_TRUE(textPage);
    EXPECT_EQ(textPage->AlignGroup(0)->title(), "Vertical Align");
    textPage->PlaceVertically()->click();
    EXPECT_EQ(text->m_vertical, 1);
    EXPECT_EQ(textPage->AlignGroup(0)->title(), "Horizontal Align");
    EXPECT_EQ(textPage->AlignButton(2)->text(), "Right");
    textPage->AlignButton(2)->click();
    EXPECT_EQ(text->m_vAlign, 2);

    QLineEdit* height = textPage->PositionEdit(CPositionSizeFields::Height);
    height->setFocus();
    height->selectAll();
    QTest::keyClicks(height, "0");
    QTest::keyClick(height, Qt::Key_Return);
    EXPECT_EQ(height->text(), ".25");
    EXPECT_EQ(text->GetRect().height(), 25);

    textPage->LockBox()->click();
    EXPECT_EQ(text->m_locked, 1);
    EXPECT_FALSE(textPage->PositionEdit(CPositionSizeFields::Left)->isEnabled());
    EXPECT_FALSE(textPage->RotationEdit()->isEnabled());
    EXPECT_TRUE(textPage->TextBox()->isEnabled());
}

// Cell n stands for code 128 + n, so cell 0 is 128, cell 127 is 255 and cell 41 is 169. Text()
// returns line breaks as CR LF even though the editor holds a bare LF.
TEST(TextEntryDialog, CellsAppendTheUpperHalfOfTheCodePage) {
    CTextEntryDlgWidget dialog("A");
    dialog.Cell(0)->click();
    dialog.Cell(127)->click();
    EXPECT_EQ(dialog.Text(), "A\u20ac\u00ff");
    EXPECT_EQ(dialog.Editor()->toPlainText(), QStringLiteral("A\u20ac\u00ff"));
    // What was typed in the box stays, and the next symbol goes after it.
    dialog.Editor()->setPlainText(QStringLiteral("A\u20ac\u00ff\nB"));
    dialog.Cell(41)->click();  // 169, the copyright sign
    EXPECT_EQ(dialog.Text(), "A\u20ac\u00ff\r\nB\u00a9");
}

// The first ModalAnswerer gets no callback and the text stays "Old"; the second picks cell 0 and
// accepts, and the symbol is appended to both the element and the text box.
TEST_F(TextPagesTest, AddSymbolsAppliesOnOkOnly) {
    CText* text = AddAndSelectText();
    auto* textPage = page<CPropTextWidget>(PropertyPage::Text);
    ASSERT_TRUE(textPage);
    {
        ModalAnswerer cancel;
        textPage->AddSymbolsButton()->click();
        EXPECT_EQ(cancel.titles, QStringList({"Add Symbols"}));
    }
    EXPECT_EQ(text->m_text, "Old");
    EXPECT_EQ(textPage->TextBox()->toPlainText(), "Old");
    {
        ModalAnswerer ok([](QWidget* modal) {
            auto* dialog = qobject_cast<CTextEntryDlgWidget*>(modal);
            ASSERT_TRUE(dialog);
            dialog->Cell(0)->click();
            dialog->accept();
        });
        textPage->AddSymbolsButton()->click();
    }
    EXPECT_EQ(text->m_text, "Old\u20ac");
    EXPECT_EQ(textPage->TextBox()->toPlainText(), QStringLiteral("Old\u20ac"));
}

// The dialog opens twice, each time raising the depth by one step: the first without Apply to All,
// the second with it. The bystander ends with the same offset as the text but with m_shadow still
// 0, so only the settings are copied, and one undo takes the text back to dx + 1.
TEST_F(TextPagesTest, ShadowSettingsApplyToTheTextAndWhenAskedToAllElements) {
    auto other = std::make_unique<CText>(QPoint(300, 200), QPoint(350, 230));
    other->m_side = doc().CurrentSide();
    CElement* bystander = other.get();
    doc().AddElement(std::move(other));
    CText* text = AddAndSelectText();
    auto* textPage = page<CPropTextWidget>(PropertyPage::Text);
    ASSERT_TRUE(textPage);
    const int dx = text->m_shadowDx;
    for (bool toAll : {false, true}) {
        ModalAnswerer answerer([toAll](QWidget* modal) {
            auto* dialog = qobject_cast<CShadowDialog*>(modal);
            ASSERT_TRUE(dialog);
            dialog->Depth(true)->stepBy(1);
            dialog->ApplyToAllBox()->setChecked(toAll);
            dialog->accept();
        });
        textPage->ShadowSettingsButton()->click();
    }
    EXPECT_EQ(text->m_shadowDx, dx + 2);
    EXPECT_EQ(bystander->m_shadowDx, dx + 2);
    EXPECT_EQ(bystander->m_shadow, 0);
    // One undo step per OK; giving the shadow to all records none.
    app->MainFrame().RunCommand(cmd::kUndo);
    EXPECT_EQ(Last().m_shadowDx, dx + 1);
}

// Unit button 1 is centimetres, and the grid size list is enabled only while Display Grid is
// ticked. activated is emitted by hand because setCurrentIndex alone does not emit it. The ruler
// is grabbed before and after to show that it repainted. In the group title "&&" is how a Qt label
// shows a literal ampersand.
TEST_F(TextPagesTest, OptionsChangeTheUnitGridAndBackgroundOfTheActiveDesign) {
    AddAndSelectText();
    CRulerView& ruler = design->Ruler(Qt::Horizontal);
    const QImage inches = ruler.grab().toImage();
    {
        ModalAnswerer answerer([](QWidget* modal) {
            auto* dialog = qobject_cast<COptionsDlg*>(modal);
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->DisplayGridBox()->isChecked(), dialog->GridSizeList()->isEnabled());
            dialog->UnitButton(1)->click();
            if (!dialog->DisplayGridBox()->isChecked()) dialog->DisplayGridBox()->click();
            EXPECT_TRUE(dialog->GridSizeList()->isEnabled());
            dialog->GridSizeList()->setCurrentIndex(dialog->GridSizeList()->findText("20"));
            dialog->BackgroundColorList()->setCurrentIndex(3);
            Q_EMIT dialog->BackgroundColorList()->activated(3);
            dialog->accept();
        });
        app->MainFrame().RunCommand(cmd::kOptions);
        EXPECT_EQ(answerer.titles, QStringList({"Options"}));
    }
    EXPECT_EQ(CurrentDisplayUnit(), DisplayUnit::Centimetre);
    EXPECT_EQ(store->ReadUnitType(), 1);
    EXPECT_EQ(design->View().Settings().unitType, 1);
    EXPECT_TRUE(design->View().Settings().displayGrid);
    EXPECT_EQ(design->View().Settings().gridSize, 20);
    EXPECT_EQ(doc().BackgroundColor(doc().CurrentSide()), 0xFFFF0000u);
    EXPECT_NE(ruler.grab().toImage(), inches);
    EXPECT_TRUE(app->MainFrame().PaneText(1).endsWith(" cm")) << app->MainFrame().PaneText(1).toStdString();
    auto* textPage = page<CPropTextWidget>(PropertyPage::Text);
    ASSERT_TRUE(textPage);
    EXPECT_EQ(textPage->PositionGroup()->title(), "Pos. && Size (cm)");
    EXPECT_EQ(textPage->PositionEdit(CPositionSizeFields::Left)->text(), "1.27");

    // Cancel changes nothing.
    {
        ModalAnswerer answerer([](QWidget* modal) {
            auto* dialog = qobject_cast<COptionsDlg*>(modal);
            ASSERT_TRUE(dialog);
            EXPECT_TRUE(dialog->UnitButton(1)->isChecked());
            dialog->UnitButton(0)->click();
            dialog->reject();
        });
        app->MainFrame().RunCommand(cmd::kOptions);
    }
    EXPECT_EQ(CurrentDisplayUnit(), DisplayUnit::Centimetre);
    EXPECT_EQ(design->View().Settings().unitType, 1);
}

// Tools > Options lists the installed spelling dictionaries; the one chosen is what the spell check uses.
TEST_F(TextPagesTest, OptionsChooseTheSpellingDictionary) {
    QStringList installed;
    for (const HunspellDictionary& d : InstalledHunspellDictionaries()) installed.append(d.Language());
    if (installed.isEmpty()) GTEST_SKIP() << "no Hunspell dictionary is installed";
    ModalAnswerer answerer([&](QWidget* modal) {
        auto* dialog = qobject_cast<COptionsDlg*>(modal);
        ASSERT_TRUE(dialog);
        QStringList listed;
        for (int i = 0; i < dialog->SpellLanguageList()->count(); ++i) listed.append(dialog->SpellLanguageList()->itemText(i));
        EXPECT_EQ(listed, installed);
        EXPECT_EQ(dialog->SpellLanguageList()->currentText(), SpellLanguage(*store));
        dialog->SpellLanguageList()->setCurrentIndex(dialog->SpellLanguageList()->count() - 1);
        dialog->accept();
    });
    app->MainFrame().RunCommand(cmd::kOptions);
    EXPECT_EQ(SpellLanguage(CSettingsStore()), installed.last());
    EXPECT_EQ(FindHunspellDictionary(SpellLanguage(CSettingsStore())).Language(), installed.last());
}

// A colour missing from the list selects the More entry and keeps its exact value. Alpha 0 does
// not match Red, so it also goes to More, yet Color() then returns it with full alpha.
TEST(ColorPickerCombo, UnlistedColourIsKeptInMore) {
    CColorPickerCombo list;
    list.SetColor(0xFFE6E6E6);
    EXPECT_EQ(list.currentIndex(), CColorPickerCombo::kMoreIndex);
    EXPECT_EQ(list.Color(), 0xFFE6E6E6u);
    list.SetColor(0xFFFF0000);
    EXPECT_EQ(list.currentText(), "Red");
    list.SetColor(0x00FF0000);  // not exactly a listed colour: alpha differs
    EXPECT_EQ(list.currentIndex(), CColorPickerCombo::kMoreIndex);
    EXPECT_EQ(list.Color(), 0xFFFF0000u);
}

}  // namespace
