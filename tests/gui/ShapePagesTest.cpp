/*
 * Drives the shape property pages of the main window through real widgets and checks both the
 * element fields they write and the widgets they refresh. The ShapePagesTest fixture starts an app
 * with a new design in inch units. Draw makes an element with a mouse drag in the view and selects
 * it with a click, which makes the property sheet show the matching pages; page<> then fetches a
 * page so the tests can press its controls. Modal dialogs are answered by a ModalAnswerer that
 * lives across the click that opens them. The last four tests build single widgets without an app.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "app/DisplayUnit.h"
#include "app/SettingsStore.h"
#include "document/QuillonDoc.h"
#include "elements/BasicShapes.h"
#include "elements/LineElements.h"
#include "elements/PictureElements.h"
#include "gui/ChildFrame.h"
#include "gui/CommandIds.h"
#include "gui/GuiTestSupport.h"
#include "gui/MainFrame.h"
#include "gui/QuillonApp.h"
#include "gui/QuillonView.h"
#include "gui/properties/ColorButton.h"
#include "gui/properties/GradientPatternCbo.h"
#include "gui/properties/Label.h"
#include "gui/properties/PropLineWidget.h"
#include "gui/properties/PropShapeGeneralWidget.h"
#include "gui/properties/PropShapeWidget.h"
#include "gui/properties/PropertySheetWidget.h"
#include "gui/properties/ShadowDialog.h"
#include "gui/properties/StepSpinBox.h"
#include "gui/properties/TransparencyRow.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// Searches the colour button's drop-down menu for a palette cell whose tooltip is the colour name;
// returns nullptr when no cell matches, so callers assert before clicking.
QToolButton* PaletteCell(CColorButton& button, const QString& name) {
    for (QToolButton* cell : button.menu()->findChildren<QToolButton*>())
        if (cell->toolTip() == name) return cell;
    return nullptr;
}

// Finds a top-level menu action by its exact text, such as "Automatic"; returns nullptr when there
// is none.
QAction* MenuEntry(CColorButton& button, const QString& text) {
    for (QAction* action : button.menu()->actions())
        if (action->text() == text) return action;
    return nullptr;
}

struct ShapePagesTest : ::testing::Test {
    Sandbox sandbox;
    // store is declared before app because app is built from *store; members are destroyed in
    // reverse order, so app goes before the store it refers to.
    std::unique_ptr<CSettingsStore> store = std::make_unique<CSettingsStore>();
    std::unique_ptr<CQuillonApp> app = std::make_unique<CQuillonApp>(*store);
    // Set by SetUp to the window of the new design; every helper reaches the document and the view
    // through it.
    CChildFrame* design = nullptr;

    void SetUp() override {
        // The display unit is process-wide: it is set to inches so the text fields read in inches,
        // and TearDown sets it back because one test switches it to centimetres.
        SetCurrentDisplayUnit(DisplayUnit::Inch);
        // A fixed window size gives the view a known viewport for the mouse points.
        frame().resize(1000, 700);
        frame().show();
        design = NewDesignWithDefaults(*app);
        ASSERT_NE(design, nullptr);
    }
    void TearDown() override {
        CloseWithoutSaving(app);
        SetCurrentDisplayUnit(DisplayUnit::Inch);
    }
    CMainFrame& frame() { return app->MainFrame(); }
    CQuillonDoc& doc() { return design->Document(); }
    CPropertySheetWidget& sheet() { return frame().PropertySheet(); }
    template <class Page>
    Page* page(PropertyPage which) {
        // dynamic_cast yields nullptr when the sheet shows no page of that type for the slot, and
        // the tests assert on that.
        return dynamic_cast<Page*>(sheet().PageWidget(which));
    }

    // Draws with a tool by a left-button drag between logical points at 100 % and
    // selects the new element with a click on it.
    CElement& Draw(int tool, QPoint from, QPoint to, QPoint clickAt) {
        QWidget* viewport = design->View().viewport();
        // Zoom 100 % first, so that ViewPoint maps logical points onto the viewport at a fixed
        // scale.
        frame().RunCommand(cmd::kZoom100);
        frame().RunCommand(tool);
        QTest::mousePress(viewport, Qt::LeftButton, {}, ViewPoint(*design, from));
        // A move through the midpoint before the end point gives the tool a drag rather than a
        // jump.
        QTest::mouseMove(viewport, ViewPoint(*design, (from + to) / 2));
        QTest::mouseMove(viewport, ViewPoint(*design, to));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, ViewPoint(*design, to));
        // The element is taken from the end of the document's list right after the release, before
        // the pointer command and the selecting click.
        CElement& drawn = *doc().Elements().back();
        frame().RunCommand(cmd::kPointer);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, ViewPoint(*design, clickAt));
        return drawn;
    }
    // The rectangle spans 100 by 60 logical units, from (120,110) to (220,170), and is selected by
    // a click at its centre.
    CElement& DrawRectangle() { return Draw(cmd::kRectangle, {120, 110}, {220, 170}, {170, 140}); }

    static void Type(QLineEdit* edit, const QString& text) {
        // selectAll makes the typed text replace the field's contents; Return commits it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
};

TEST_F(ShapePagesTest, StylePageChangesBorderAndFillAndUndoRestores) {
    CElement& rect = DrawRectangle();
    ASSERT_EQ(doc().Selection().size(), 1u);
    QTabWidget* tabs = sheet().Tabs();
    // A selected rectangle gets exactly two tabs, with the Style page shown first.
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Style");
    EXPECT_EQ(tabs->tabText(1), "Size && Pos");
    auto* style = page<CPropShapeWidget>(PropertyPage::Style);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(tabs->currentWidget(), style);

    // Initial values are read from the element, so the expectations hold whatever the defaults
    // are.
    const int width = rect.m_lineWidth;
    const QRgb fill = rect.m_fillColor;
    const int dash = rect.m_dashStyle;
    // One spin step applies at once: both the element and the spin show width + 1.
    style->BorderWidth()->stepBy(1);
    EXPECT_EQ(rect.m_lineWidth, width + 1);
    EXPECT_EQ(style->BorderWidth()->value(), width + 1);

    QToolButton* red = PaletteCell(*style->FillColor(), "Red");
    ASSERT_NE(red, nullptr);
    red->click();
    EXPECT_EQ(rect.m_fillColor, 0xFFFF0000u);
    EXPECT_EQ(style->FillColor()->Color(), 0xFFFF0000u);
    // The pattern list also takes the new fill colour for its swatches.
    EXPECT_EQ(style->FillPattern()->FillColor(), 0xFFFF0000u);

    // "No Fill Inside" applies at once and switches the fill controls off.
    style->NoFillBox()->click();
    EXPECT_EQ(rect.m_noFill, 1);
    EXPECT_FALSE(style->FillColor()->isEnabled());
    EXPECT_FALSE(style->FillPattern()->isEnabled());

    // The border width typed, the style and the pattern chosen wait for "Apply".
    style->BorderWidth()->selectAll();
    QTest::keyClicks(style->BorderWidth(), "7");
    style->BorderStyle()->setCurrentIndex(2);
    EXPECT_EQ(rect.m_lineWidth, width + 1);
    style->ApplyButton()->click();
    EXPECT_EQ(rect.m_lineWidth, 7);
    EXPECT_EQ(rect.m_dashStyle, 2);

    // Each change recorded its own undo step.
    const auto undo = [this] {
        frame().RunCommand(cmd::kUndo);
        return doc().Elements().back().get();
    };
    CElement* e = undo();
    // The first undo drops the Apply: width returns to width + 1 and the dash to its start value,
    // while no-fill stays on.
    EXPECT_EQ(std::tuple(e->m_lineWidth, e->m_dashStyle, e->m_noFill), std::tuple(width + 1, dash, 1));
    e = undo();
    EXPECT_EQ(std::tuple(e->m_noFill, e->m_fillColor), std::tuple(0, 0xFFFF0000u));
    e = undo();
    EXPECT_EQ(std::tuple(e->m_fillColor, e->m_lineWidth), std::tuple(fill, width + 1));
    e = undo();
    EXPECT_EQ(e->m_lineWidth, width);
}

TEST_F(ShapePagesTest, SizeAndPosTakesTypedSizesInInchesAndCentimetres) {
    CElement& rect = DrawRectangle();
    auto* sizePos = page<CPropShapeGeneralWidget>(PropertyPage::SizePos);
    ASSERT_NE(sizePos, nullptr);
    using F = CPositionSizeFields;
    // The figures imply 100 logical units per inch and positions shown from an origin 50 units in:
    // left 120 reads (120 − 50) / 100 = 0.7, and width 100 reads 1.
    EXPECT_EQ(sizePos->Group()->title(), "Position && Size (inch)");
    EXPECT_EQ(sizePos->Field(F::Left)->text(), "0.7");
    EXPECT_EQ(sizePos->Field(F::Width)->text(), "1");

    // Width 2.5 becomes 250 units and leaves the left edge at 120.
    Type(sizePos->Field(F::Width), "2.5");
    EXPECT_EQ(rect.GetRect().left, 120);
    EXPECT_EQ(rect.GetRect().width(), 250);
    // Top 1.25 becomes 1.25 × 100 + 50 = 175 and the height of 60 is kept, so Top moves the
    // rectangle rather than resizing it.
    Type(sizePos->Field(F::Top), "1.25");
    EXPECT_EQ(rect.GetRect().top, 175);
    EXPECT_EQ(rect.GetRect().height(), 60);
    // Out of range: the text and the length fall back to .15.
    Type(sizePos->Field(F::Height), "25");
    EXPECT_EQ(sizePos->Field(F::Height)->text(), ".15");
    EXPECT_EQ(rect.GetRect().height(), 15);

    // ShowProperties reloads the page after the unit change, retitling the group and rewriting the
    // fields: 250 units are 2.5 × 2.54 = 6.35 cm, and 2.54 cm typed back gives 100 units.
    SetCurrentDisplayUnit(DisplayUnit::Centimetre);
    sheet().ShowProperties(&rect, false);
    EXPECT_EQ(sizePos->Group()->title(), "Position && Size (cm)");
    EXPECT_EQ(sizePos->Field(F::Width)->text(), "6.35");
    Type(sizePos->Field(F::Width), "2.54");
    EXPECT_EQ(rect.GetRect().width(), 100);

    // Rotation by the slider; "Lock Shape" locks the element and its edits.
    sizePos->RotationSlider()->setValue(40);
    EXPECT_EQ(rect.m_rotation, 40);
    EXPECT_EQ(sizePos->RotationEdit()->text(), "40");
    sizePos->LockBox()->click();
    EXPECT_EQ(rect.m_locked, 1);
    EXPECT_FALSE(sizePos->Field(F::Left)->isEnabled());
}

TEST_F(ShapePagesTest, ShadowDialogGivesItsShadowToAllElements) {
    // The ellipse is drawn first, so it is unselected when the rectangle's Style page opens the
    // dialog.
    CElement& other = Draw(cmd::kEllipse, {300, 100}, {380, 160}, {340, 130});
    CElement& rect = DrawRectangle();
    ASSERT_EQ(doc().Selection().front(), &rect);
    auto* style = page<CPropShapeWidget>(PropertyPage::Style);
    ASSERT_NE(style, nullptr);
    style->ShadowBox()->click();
    EXPECT_EQ(rect.m_shadow, 1);
    ASSERT_EQ(other.m_shadow, 0);

    // Runs inside the dialog's modal loop: picks red, steps each depth, then pushes the first
    // depth past its maximum to show it is clamped at 30.
    ModalAnswerer answerer([](QWidget* modal) {
        auto* dialog = qobject_cast<CShadowDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        PaletteCell(*dialog->ColorButton(), "Red")->click();
        for (int i = 0; i < 2; ++i) {
            dialog->Depth(true)->stepBy(1);
            dialog->Depth(false)->stepBy(-1);
        }
        for (int i = 0; i < 40; ++i) dialog->Depth(true)->stepBy(1);  // stops at 30
        EXPECT_EQ(dialog->Depth(true)->value(), 30);
        dialog->Transparency()->Slider()->setValue(55);
        // Apply to all copies the colour, transparency and depths to every element.
        dialog->ApplyToAllBox()->setChecked(true);
        dialog->accept();
    });
    style->ShadowButton()->click();
    EXPECT_EQ(answerer.titles, QStringList{"Shadow Settings"});

    for (const CElement* e : {&rect, &other}) {
        EXPECT_EQ(e->m_shadowColor, 0x000000FFu);  // red, in the 0x00BBGGRR form
        EXPECT_EQ(e->m_shadowAlpha, 200);
        EXPECT_EQ(std::pair(e->m_shadowDx, e->m_shadowDy), std::pair(30, 1));
    }
    // Apply to all leaves each element's on/off shadow flag as it was.
    EXPECT_EQ(rect.m_shadow, 1);
    EXPECT_EQ(other.m_shadow, 0);
    // The sheet's style keeps the dialog's settings, so an element drawn later starts with the
    // same shadow depths and alpha.
    EXPECT_EQ(sheet().Logic().style.Shadow().dx, 30);

    const CElement& later = Draw(cmd::kRectangle, {120, 250}, {200, 300}, {160, 270});
    EXPECT_EQ(std::pair(later.m_shadowDx, later.m_shadowDy), std::pair(30, 1));
    EXPECT_EQ(later.m_shadowAlpha, 200);
}

TEST_F(ShapePagesTest, LinePageEditsTheLineAndRefusesASinglePoint) {
    // A horizontal line from (120,110) to (220,110), selected by a click on its midpoint.
    CElement& line = Draw(cmd::kLine, {120, 110}, {220, 110}, {170, 110});
    ASSERT_EQ(line.m_kind, CLine::kKind);
    ASSERT_EQ(doc().Selection().size(), 1u);
    // A line gets a single Line tab instead of Style and Size & Pos.
    ASSERT_EQ(sheet().Tabs()->count(), 1);
    EXPECT_EQ(sheet().Tabs()->tabText(0), "Line");
    auto* page = this->page<CPropLineWidget>(PropertyPage::Line);
    ASSERT_NE(page, nullptr);
    // Right edge 220 reads (220 − 50) / 100 = 1.7 inches.
    EXPECT_EQ(page->EdgeEdit(CPropLine::Right)->text(), "1.7");

    // The style list and the line type apply at once; the width spin stops at 30.
    page->LineStyle()->setCurrentIndex(3);
    // setCurrentIndex alone does not emit activated, so the signal the page listens to is emitted
    // by hand.
    Q_EMIT page->LineStyle()->activated(3);
    EXPECT_EQ(line.m_dashStyle, 3);
    page->LineTypes()->button(2)->click();
    EXPECT_EQ(static_cast<CLine&>(line).m_lineType, 2);
    // Forty single steps end at the spin's maximum of 30, and each step is written to the line.
    for (int i = 0; i < 40; ++i) page->LineWidth()->stepBy(1);
    EXPECT_EQ(line.m_lineWidth, 30);

    // Both ends on one point: the message, and the edited edge moves half an inch on.
    ModalAnswerer answerer;
    // Setting Bottom to the Top text keeps the line horizontal, and the page accepts that without
    // a message.
    Type(page->EdgeEdit(CPropLine::Bottom), page->EdgeEdit(CPropLine::Top)->text());
    EXPECT_TRUE(answerer.messages.isEmpty());
    // Right 0.7 is x = 120, the same point as the left end: the page shows the message and moves
    // the right edge 50 units on, to 170, which reads back as 1.2.
    Type(page->EdgeEdit(CPropLine::Right), "0.7");
    EXPECT_EQ(answerer.messages, QStringList{"Invalid dimension for line. Please correct it."});
    EXPECT_EQ(page->EdgeEdit(CPropLine::Right)->text(), "1.2");  // reloaded from the line
    EXPECT_EQ(line.GetRect().right, 170);

    page->LockBox()->click();
    EXPECT_EQ(line.m_locked, 1);
    EXPECT_FALSE(page->EdgeEdit(CPropLine::Left)->isEnabled());
}

TEST(ColorButton, PaletteAutomaticAndMoreColors) {
    // The colour passed to the constructor is the one Automatic returns to.
    CColorButton button(0xFF0000FF);
    std::vector<ColorChoice> chosen;
    QObject::connect(&button, &CColorButton::colorChosen, [&](ColorChoice c) { chosen.push_back(c); });
    button.SetColor(0xFF123456);

    QAction* automatic = MenuEntry(button, "Automatic");
    ASSERT_NE(automatic, nullptr);
    // Automatic emits an empty ColorChoice and puts the button back to its constructor colour.
    automatic->trigger();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_FALSE(chosen[0].has_value());
    EXPECT_EQ(button.Color(), 0xFF0000FFu);

    QAction* more = MenuEntry(button, "More Colors...");
    ASSERT_NE(more, nullptr);
    {
        // The answerer is scoped so that it is gone before the cancel case below sets up its own.
        ModalAnswerer answerer([](QWidget* modal) {
            auto* dialog = qobject_cast<QColorDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->setCurrentColor(QColor(0x20, 0x40, 0x60));
            dialog->accept();
        });
        more->trigger();
    }
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[1], ColorChoice(0xFF204060u));
    EXPECT_EQ(button.Color(), 0xFF204060u);
    {
        ModalAnswerer cancel;  // cancels the colour dialog: nothing is chosen
        more->trigger();
    }
    EXPECT_EQ(chosen.size(), 2u);
    EXPECT_EQ(button.Color(), 0xFF204060u);
}

TEST(GradientPatternCbo, SwatchesUseTheListColoursAndThePatternFiller) {
    // 43 entries numbered 00 to 42, each item's data being its own number; the entry texts are
    // checked as given.
    CGradientPatternCbo list;
    ASSERT_EQ(list.count(), 43);
    EXPECT_EQ(list.itemText(0), "00:");
    EXPECT_EQ(list.itemText(7), "07");
    EXPECT_EQ(list.itemData(42).toInt(), 42);
    // Red as the fill colour and blue as the pattern colour, going by the gradient check below.
    list.SetColors(0xFFFF0000, 0xFF0000FF);

    const auto swatch = [&](int index) {
        // The grey background shows which pixels PaintEntry leaves untouched.
        QImage image(200, 24, QImage::Format_ARGB32);
        image.fill(0xFF808080u);
        QPainter painter(&image);
        list.PaintEntry(painter, image.rect(), index);
        return image;
    };
    // The swatch spans from a quarter of the width to the right end.
    const QImage none = swatch(0);
    // Entry 0 paints white in the swatch area; x = 60 lies past a quarter of 200.
    EXPECT_EQ(none.pixel(60, 6), 0xFFFFFFFFu);
    const QImage solid = swatch(1);
    EXPECT_EQ(solid.pixel(120, 12), 0xFFFF0000u);
    EXPECT_EQ(solid.pixel(2, 12), 0xFF808080u);  // the number's side stays untouched
    // 25: a horizontal gradient from the pattern colour to the fill colour.
    const QImage gradient = swatch(25);
    // The left end is bluer and the right end redder.
    EXPECT_GT(qBlue(gradient.pixel(56, 12)), qRed(gradient.pixel(56, 12)));
    EXPECT_GT(qRed(gradient.pixel(192, 12)), qBlue(gradient.pixel(192, 12)));
}

TEST(PropShapeWidget, AdaptsItsControlsToTheKind) {
    CPropertySheetWidget sheet;
    // The page is built on a bare sheet and logic; Load followed by Refresh is the order that
    // updates the controls.
    CPropShape logic;
    CPropShapeWidget page(logic, sheet);

    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // For a picture, the shadow and no-fill boxes are relabelled for width and height, the shadow
    // button is hidden and the fill colour is disabled.
    const CBtImage picture(QPoint(50, 50), image, 1000, 1000, false);
    logic.Load(picture);
    page.Refresh();
    EXPECT_EQ(page.ShadowBox()->text(), "Based on Width");
    EXPECT_EQ(page.NoFillBox()->text(), "Based on Height");
    EXPECT_TRUE(page.ShadowButton()->isHidden());
    EXPECT_FALSE(page.FillColor()->isEnabled());
    EXPECT_TRUE(page.NoFillBox()->isEnabled());

    // A freehand line keeps the shadow controls but disables both fill controls.
    const CFreehandLine freehand;
    logic.Load(freehand);
    page.Refresh();
    EXPECT_EQ(page.ShadowBox()->text(), "Show Shadow");
    EXPECT_FALSE(page.ShadowButton()->isHidden());
    EXPECT_FALSE(page.NoFillBox()->isEnabled());
    EXPECT_FALSE(page.FillPattern()->isEnabled());
}

TEST(Label, ClickNotifiesOnlyWhenAsked) {
    // A new label does not emit clicked; SetLink with true turns notifying on.
    CLabel label(QStringLiteral("cell"));
    label.resize(40, 20);
    int clicks = 0;
    QObject::connect(&label, &CLabel::clicked, [&] { ++clicks; });
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
    label.SetLink(CLabel::LinkKind::None, true);
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    // A notifying label is also a keyboard control.
    EXPECT_EQ(label.focusPolicy(), Qt::StrongFocus);
    // Space and Return each count as a click, bringing the count from 1 to 3.
    QTest::keyClick(&label, Qt::Key_Space);
    QTest::keyClick(&label, Qt::Key_Return);
    EXPECT_EQ(clicks, 3);
    // A release without a press on the label is no click.
    QTest::mouseRelease(&label, Qt::LeftButton);
    EXPECT_EQ(clicks, 3);
}

}  // namespace
