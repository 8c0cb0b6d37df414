/*
 * Checks the property sheet's pages, the dialogs they open and the colour pickers from a screen
 * reader's point of view. Each page case shows an element's properties and picks a tab. It then
 * asks AccessibilityProblems for unnamed, unreachable or out-of-order controls, and compares the
 * label of the first focused control with an expected text. Dialogs are checked inside a
 * ModalAnswerer callback while they are modal, then rejected there so the click that opened them
 * can return. The picker tests read the accessible Description text and use a temporarily
 * installed update handler to see which accessibility events a value change sends.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

#include "app/SettingsStore.h"
#include "elements/BasicShapes.h"
#include "elements/LineElements.h"
#include "elements/TextElement.h"
#include "gui/AccessibilityCheck.h"
#include "gui/CommandIds.h"
#include "gui/GuiTestSupport.h"
#include "gui/MainFrame.h"
#include "gui/QuillonApp.h"
#include "gui/properties/ColorButton.h"
#include "gui/properties/ColorPickerCombo.h"
#include "gui/properties/GradientPatternCbo.h"
#include "gui/properties/OptionsDlg.h"
#include "gui/properties/PropShapeWidget.h"
#include "gui/properties/PropTextWidget.h"
#include "gui/properties/PropertyPages.h"
#include "gui/properties/PropertySheetWidget.h"
#include "gui/properties/ShadowDialog.h"
#include "gui/properties/StepSpinBox.h"
#include "gui/properties/TextEntryDlgWidget.h"
#include "gui/properties/TransparencyRow.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// What a screen reader announces for `w` as its label: on Linux a combo box is named by
// the label it is the buddy of (a relation), other controls by their accessible name.
std::string LabelOf(QWidget* w) {
    // A null widget, as FirstFocus returns for a chain of one entry or none, reads as an empty
    // string, so the comparison fails instead of dereferencing null.
    if (!w) return {};
    // A buddy label takes precedence over an explicit accessible name; every '&' mnemonic marker
    // is removed, so "&Name:" compares as "Name:".
    for (QLabel* label : w->window()->findChildren<QLabel*>())
        if (label->buddy() == w) return label->text().remove('&').toStdString();
    if (!w->accessibleName().isEmpty()) return w->accessibleName().toStdString();
    return AccessibleName(w).toStdString();
}

// The control that has the focus first: for a dialog the one focused when it opens, for a
// page the first one Tab reaches after the page tabs.
QWidget* FirstFocus(QWidget* window, bool dialog) {
    if (dialog) return window->focusWidget();
    // Entry 0 of the chain is taken as the page tabs themselves, so entry 1 is the first control
    // on the page.
    const QList<QWidget*> chain = TabChain(window);
    return chain.size() > 1 ? chain[1] : nullptr;
}

void ExpectAccessible(QWidget* window, const std::string& firstName, bool dialog) {
    const QStringList problems = AccessibilityProblems(window);
    // All problems are joined by newlines so that one failure lists every one of them.
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    EXPECT_EQ(LabelOf(FirstFocus(window, dialog)), firstName);
}

struct AccessibilityPropertiesTest : ::testing::Test {
    Sandbox sandbox;
    std::unique_ptr<CSettingsStore> store = std::make_unique<CSettingsStore>();
    // Declared after the store it is built from, so it is destroyed before the store.
    std::unique_ptr<CQuillonApp> app = std::make_unique<CQuillonApp>(*store);
    // The dock's content on its own, so that it can be checked as a window.
    CPropertySheetWidget sheet;

    void SetUp() override {
        // Fills the sheet with its pages before it is shown; the fixed size keeps the layout, and
        // so the reading order, the same on every run.
        RegisterPropertyPages(sheet);
        sheet.resize(360, 900);
        sheet.show();
    }
    // Closes the app without saving, so no design state reaches the next test.
    void TearDown() override { CloseWithoutSaving(app); }

    template <class Page>
    Page* ShownPage(PropertyPage which) {
        // Yields nullptr when the page registered for `which` is of another class.
        return dynamic_cast<Page*>(sheet.PageWidget(which));
    }
};

TEST_F(AccessibilityPropertiesTest, EveryPageNamesItsControlsAndTabsInReadingOrder) {
    CRectangle rectangle(QPoint(100, 100), QPoint(200, 160));
    CLine line(QPoint(100, 100), QPoint(300, 200));
    CText text(QPoint(100, 100), QPoint(250, 140));
    text.m_text = "Card";
    struct Case {
        const char* name;
        const CElement* element;
        int tab;
        const char* first;
    } cases[] = {
        {"style page of a rectangle", &rectangle, 0, "Border color:"},
        {"size and position of a rectangle", &rectangle, 1, "Left:"},
        {"line page", &line, 0, "Line color:"},
        {"text page", &text, 0, "Enter Text:"},
        {"font page", &text, 1, "Font:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sheet.ShowProperties(c.element, false);
        sheet.Tabs()->setCurrentIndex(c.tab);
        // Lets the tab switch and any relayout happen before the tab chain and the labels are
        // read.
        QApplication::processEvents();
        ExpectAccessible(&sheet, c.first, false);
    }
}

TEST_F(AccessibilityPropertiesTest, DialogsOfThePagesAndOptionsStartOnTheirFirstField) {
    CRectangle rectangle(QPoint(100, 100), QPoint(200, 160));
    CText text(QPoint(100, 100), QPoint(250, 140));
    text.m_text = "Card";
    // Returns a ModalAnswerer callback: it checks the modal as a dialog, whose first focus is the
    // widget focused on opening, and rejects it so the opening click returns.
    const auto check = [](const char* firstName) {
        return [firstName](QWidget* modal) {
            ExpectAccessible(modal, firstName, true);
            qobject_cast<QDialog*>(modal)->reject();
        };
    };

    sheet.ShowProperties(&rectangle, false);
    {
        ModalAnswerer answerer(check("Shadow Color:"));
        ShownPage<CPropShapeWidget>(PropertyPage::Style)->ShadowButton()->click();
        // `titles` records every modal the answerer saw, so this also proves that exactly one
        // dialog opened.
        EXPECT_EQ(answerer.titles, QStringList{"Shadow Settings"});
    }
    sheet.ShowProperties(&text, false);
    {
        ModalAnswerer answerer(check("Text"));
        ShownPage<CPropTextWidget>(PropertyPage::Text)->AddSymbolsButton()->click();
        EXPECT_EQ(answerer.titles, QStringList{"Add Symbols"});
    }
    // Options is reached through the main frame's command, so the frame is shown and given a
    // design first.
    app->MainFrame().show();
    ASSERT_NE(NewDesignWithDefaults(*app), nullptr);
    {
        ModalAnswerer answerer(check("Background Color"));
        app->MainFrame().RunCommand(cmd::kOptions);
        EXPECT_EQ(answerer.titles, QStringList{"Options"});
    }
}

// Collects the accessibility events sent for one widget while it lives, and puts the
// previous handler back afterwards.
class AccessibilityEvents {
public:
    explicit AccessibilityEvents(QObject* watched) {
        // The state is static because a QAccessible update handler is a plain function pointer
        // with no context, so only one object can be watched at a time.
        s_watched = watched;
        s_events.clear();
        // Events are sent only while an assistive tool listens.
        m_wasActive = QAccessible::isActive();
        QAccessible::setActive(true);
        // installUpdateHandler returns the handler it replaces; the destructor puts it back, then
        // restores the active flag.
        m_previous = QAccessible::installUpdateHandler(&AccessibilityEvents::Record);
    }
    ~AccessibilityEvents() {
        QAccessible::installUpdateHandler(m_previous);
        QAccessible::setActive(m_wasActive);
        s_watched = nullptr;
    }
    static QList<QAccessible::Event> Events() { return s_events; }

private:
    static void Record(QAccessibleEvent* event) {
        // Events for other objects are dropped and are not passed on to the previous handler while
        // this one is installed.
        if (event->object() == s_watched) s_events.append(event->type());
    }
    QAccessible::UpdateHandler m_previous;
    bool m_wasActive = false;
    static inline QObject* s_watched = nullptr;
    static inline QList<QAccessible::Event> s_events;
};

QString ReadValue(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    // The pickers expose their current value as the Description text; a widget without an
    // interface reads as empty.
    return face ? face->text(QAccessible::Description) : QString();
}

TEST(ColorPickersAccessibility, PickersReadTheirCurrentValue) {
    CColorButton button(0xFF000000);
    EXPECT_EQ(ReadValue(&button).toStdString(), "Black (#000000)");
    QToolButton* red = nullptr;
    // Palette cells live in the button's drop-down menu; Red is found by its tooltip rather than
    // by position.
    for (QToolButton* cell : button.menu()->findChildren<QToolButton*>())
        if (cell->toolTip() == "Red") red = cell;
    ASSERT_NE(red, nullptr);
    red->click();
    EXPECT_EQ(ReadValue(&button).toStdString(), "Red (#FF0000)");
    button.SetColor(0xFF123456);  // off the palette: the hex form alone
    EXPECT_EQ(ReadValue(&button).toStdString(), "#123456");

    CColorPickerCombo combo;
    combo.show();
    combo.setFocus();
    // A fresh combo reads White; one Down key moves to the next entry, Black.
    EXPECT_EQ(ReadValue(&combo).toStdString(), "White");
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.Color(), 0xFF000000u);
    EXPECT_EQ(ReadValue(&combo).toStdString(), "Black");
    // Off-palette colours read as the bare hex form, unlike palette colours, which read as name
    // plus hex on the button and as the name alone in the combo.
    combo.SetColor(0xFF123456);  // kept in "More...": read as its hex form
    EXPECT_EQ(ReadValue(&combo).toStdString(), "#123456");

    CGradientPatternCbo pattern;
    pattern.setCurrentIndex(7);
    EXPECT_EQ(ReadValue(&pattern).toStdString(), "Pattern 7");
    CTransparencyRow row(250);
    // Built with 250 and set to 125, the slider reads 125 of 250, that is 50% transparent.
    row.SetPosition(125);
    EXPECT_EQ(ReadValue(row.Slider()).toStdString(), "50% transparent");
}

TEST(ColorPickersAccessibility, AChosenValueIsAnnounced) {
    CColorButton button(0xFF000000);
    CStepSpinBox steps(0, 30);
    // The connection acts as the page: `stepped` only reports the direction, and the value changes
    // only when someone sets it.
    QObject::connect(&steps, &CStepSpinBox::stepped, &steps,
                     [&steps](bool up) { steps.setValue(steps.value() + (up ? 1 : -1)); });
    {
        AccessibilityEvents events(&button);
        // The check comes after the constructor's setActive(true); if activation did not hold, no
        // events can arrive. The destructor still restores the handler when the test skips.
        if (!QAccessible::isActive()) GTEST_SKIP() << "the platform plugin has no accessibility bridge";
        button.SetColor(0xFFFF0000);
        EXPECT_TRUE(AccessibilityEvents::Events().contains(QAccessible::DescriptionChanged));
    }
    // The arrows of a step box only ask the page; the value the page shows back is announced.
    AccessibilityEvents events(&steps);
    steps.stepBy(1);
    EXPECT_EQ(steps.value(), 1);
    EXPECT_TRUE(AccessibilityEvents::Events().contains(QAccessible::ValueChanged));
}

}  // namespace
