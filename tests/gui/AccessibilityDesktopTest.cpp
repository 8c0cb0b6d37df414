/*
 * Checks the design window with accessibility switched on. The tests cover its tab stops and
 * names, the description and value the view reports, and the events it sends as the selection
 * changes. They also check the side tabs, drawing under a dark palette, the focus frame and the
 * help window. EventRecorder switches accessibility on and collects events through a global update
 * handler, putting both back when destroyed. The fixture sizes and activates the main window so
 * that focus and key presses work. AddRectangle adds one element and zooms to 100 % so that the
 * tests' view points fall on known places.
 */
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QTextBrowser>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include "app/DisplayUnit.h"
#include "app/ProgramFolders.h"
#include "document/QuillonDoc.h"
#include "elements/ElementRegistry.h"
#include "gui/AccessibilityCheck.h"
#include "gui/ChildFrame.h"
#include "gui/CommandIds.h"
#include "gui/CornerPanes.h"
#include "gui/GuiTestSupport.h"
#include "gui/HelpViewer.h"
#include "gui/MainFrame.h"
#include "gui/QuillonView.h"
#include "gui/RulerView.h"
#include "gui/TabView.h"
#include "view/DesignEditor.h"

namespace quillon::test {
namespace {

// Accessibility on, as when a screen reader listens: the offscreen platform has no bridge that
// would switch it on, and Qt hands events to an update handler only while it is on.
void SetAccessibilityActive(bool active) {
    // When the platform has no accessibility object, nothing is switched.
    if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(active);
}

// The accessibility events sent while it lives, as (object, type) pairs.
class EventRecorder {
public:
    EventRecorder() {
        SetAccessibilityActive(true);
        s_events = &events;
        // UpdateHandler is a plain function pointer, so the lambda can capture nothing and reaches
        // the list only through the static s_events; two recorders must therefore never be alive
        // at once.
        m_old = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            s_events->append({event->object(), event->type()});
        });
    }
    ~EventRecorder() {
        // The old handler goes back before s_events is cleared, so the lambda never runs with a
        // null list.
        QAccessible::installUpdateHandler(m_old);
        s_events = nullptr;
        SetAccessibilityActive(m_wasActive);
    }
    // Pairs compare both the object pointer and the event type.
    bool Sent(QObject* object, QAccessible::Event type) const { return events.contains({object, type}); }

    QList<QPair<QObject*, QAccessible::Event>> events;

private:
    static inline QList<QPair<QObject*, QAccessible::Event>>* s_events = nullptr;
    // Default member initializers run before the constructor body, so this records the state from
    // before the constructor switches accessibility on.
    bool m_wasActive = QAccessible::isActive();
    QAccessible::UpdateHandler m_old = nullptr;
};

QString ScreenReaderText(QWidget* widget, QAccessible::Text text) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QString();
}

struct DesignAccessibilityTest : ProgramWithDesignTest {
    void SetUp() override {
        ProgramWithDesignTest::SetUp();
        app->MainFrame().resize(1000, 700);
        app->MainFrame().activateWindow();
        // Focus and key events in the tests need an active window, and activation is asynchronous.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&app->MainFrame()));
    }
    CQuillonView& view() { return design->View(); }
    // A rectangle of one by half an inch, by default 0.5 inch inside the card's corner, shown at 100 %.
    CElement& AddRectangle(ElementRect rect = {100, 100, 200, 150}) {
        auto element = CreateElement("CRectangle");
        element->SetRect(rect);
        // The reference stays valid after the move because moving the unique_ptr does not move the
        // element it owns.
        CElement& added = *element;
        design->Document().Elements().push_back(std::move(element));
        app->MainFrame().RunCommand(cmd::kZoom100);
        view().DocumentChanged();
        return added;
    }
};

TEST_F(DesignAccessibilityTest, TheDesignWindowIsNamedReachableAndInReadingOrder) {
    app->MainFrame().resize(1000, 700);
    design->setFocus();
    // Delivers the focus change before the chain and hasFocus are read.
    QApplication::processEvents();
    // The main window's own controls are checked with it; here the design window's part of its
    // Tab chain: the side tabs, then the design, both named. The view's scroll bars are no tab stops.
    QList<QWidget*> chain;
    for (QWidget* w : TabChain(&app->MainFrame()))
        if (design->isAncestorOf(w)) chain << w;
    EXPECT_EQ(chain, (QList<QWidget*>{&design->Tabs(), &view()}));
    for (QWidget* w : chain) EXPECT_FALSE(AccessibleName(w).isEmpty()) << w->metaObject()->className();
    EXPECT_TRUE(view().hasFocus()) << "the design takes the focus first";
    EXPECT_EQ(ScreenReaderText(&view(), QAccessible::Name), "Design " + design->Title() + ", Card Front");
    EXPECT_EQ(ScreenReaderText(&design->Ruler(Qt::Horizontal), QAccessible::Name), "Horizontal ruler");
}

TEST_F(DesignAccessibilityTest, SelectingWithMouseAndKeysChangesWhatTheViewReportsAndTellsTheScreenReader) {
    AddRectangle();
    EXPECT_EQ(ScreenReaderText(&view(), QAccessible::Description), "No selection");
    design->Tabs().setFocus(Qt::TabFocusReason);
    // Created only after the tabs hold the focus, so the recorded Focus event comes from the
    // view's own setFocus.
    EventRecorder recorder;
    view().setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(recorder.Sent(&view(), QAccessible::Focus));

    // 150, 125 is the centre of the rectangle 100..200 by 100..150, which selects it.
    QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, ViewPoint(*design, {150, 125}));
    EXPECT_EQ(ScreenReaderText(&view(), QAccessible::Description),
              "Rectangle at 0.50, 0.50 inch, size 1.00 x 0.50 inch");
    EXPECT_EQ(ScreenReaderText(&view(), QAccessible::Value), ScreenReaderText(&view(), QAccessible::Description));
    EXPECT_TRUE(recorder.Sent(&view(), QAccessible::DescriptionChanged));
    EXPECT_TRUE(recorder.Sent(&view(), QAccessible::ValueChanged));

    // Moved with the keyboard by a hundredth of an inch, told in centimetres.
    SetCurrentDisplayUnit(DisplayUnit::Centimetre);
    design->SetUnit(1);
    // Cleared so that only the events from the arrow key are checked.
    recorder.events.clear();
    QTest::keyClick(&view(), Qt::Key_Right);
    // One hundredth of an inch to the right: x 0.51 inch × 2.54 = 1.2954, shown as 1.30 cm. y
    // stays 0.50 inch = 1.27 cm, and 1.00 by 0.50 inch becomes 2.54 by 1.27 cm.
    EXPECT_EQ(ScreenReaderText(&view(), QAccessible::Description),
              "Rectangle at 1.30, 1.27 cm, size 2.54 x 1.27 cm");
    EXPECT_TRUE(recorder.Sent(&view(), QAccessible::DescriptionChanged));
    SetCurrentDisplayUnit(DisplayUnit::Inch);
    design->SetUnit(0);

    recorder.events.clear();
    app->MainFrame().RunCommand(cmd::kClearSelection);
    EXPECT_EQ(ScreenReaderText(&view(), QAccessible::Description), "No selection");
    EXPECT_TRUE(recorder.Sent(&view(), QAccessible::DescriptionChanged));
}

TEST_F(DesignAccessibilityTest, TheSideTabsTellTheSidesAndWhichIsShownAndTakeArrowKeys) {
    {
        ModalAnswerer answerer;  // the message that the back side was added
        app->MainFrame().RunCommand(cmd::kBackSide);
    }
    app->MainFrame().activateWindow();
    // Activated again after the answered message box so that setFocus and the key press reach the
    // tabs.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app->MainFrame()));
    ASSERT_EQ(design->Document().SideCount(), 2);
    CTabView& tabs = design->Tabs();
    EXPECT_EQ(tabs.accessibleName(), "Card sides");
    EXPECT_EQ(tabs.accessibleDescription(), "Card Front, shown; Card Back");
    EventRecorder recorder;
    tabs.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&tabs, Qt::Key_Down);
    // Sides count from 1 here: Down from the front makes side 2, the back, current.
    EXPECT_EQ(design->Document().CurrentSide(), 2);
    EXPECT_EQ(tabs.accessibleDescription(), "Card Front; Card Back, shown");
    EXPECT_TRUE(tabs.hasFocus()) << "a side chosen with the keyboard leaves the focus on the tabs";
    EXPECT_TRUE(recorder.Sent(&tabs, QAccessible::DescriptionChanged));
    EXPECT_TRUE(recorder.Sent(&view(), QAccessible::NameChanged));
    EXPECT_TRUE(ScreenReaderText(&view(), QAccessible::Name).endsWith(", Card Back"));
    EXPECT_EQ(design->SideLabel().SideText(), "Back");
}

int LightestShare(const QImage& image, int above) {
    int light = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)).lightness() > above) ++light;
    // Integer percentage of pixels lighter than `above`; 30 of 200 gives 3000 / 200 = 15. The max
    // keeps an empty image from dividing by zero.
    return light * 100 / std::max(1, image.width() * image.height());
}

TEST_F(DesignAccessibilityTest, RulersCornersAndTheAreaAroundTheCardFollowADarkPalette) {
    AddRectangle({20, 20, 120, 70});  // its top-left corner beyond the card's
    // 100, 60 lies inside the rectangle 20..120 by 20..70, so it is selected and its handles are
    // drawn.
    QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, ViewPoint(*design, {100, 60}));
    DarkPalette dark;
    // Lets the palette change reach the panels before they are grabbed.
    QApplication::processEvents();
    for (QWidget* panel : std::initializer_list<QWidget*>{&design->Ruler(Qt::Horizontal), &design->Ruler(Qt::Vertical),
                                                          &design->SideLabel(), design->findChild<CCornerView*>()}) {
        ASSERT_TRUE(panel);
        const QImage image = panel->grab().toImage();
        EXPECT_LT(LightestShare(image, 200), 20) << panel->metaObject()->className() << " keeps a light background";
        // Under 20 % of pixels above 200 means the background is dark; at least some above 90
        // means something is still drawn light on it.
        EXPECT_GT(LightestShare(image, 90), 0) << panel->metaObject()->className() << " draws nothing light on dark";
    }
    // Without focus, no focus frame can colour the sampled corner pixel.
    view().clearFocus();
    const QImage area = view().viewport()->grab().toImage();
    const qreal ratio = area.devicePixelRatio();
    EXPECT_LT(QColor(area.pixel(2, 2)).lightness(), 80) << "the area around the card";
    // A handle keeps its light edge where it lies on the dark area.
    const auto marks = design->Editor().Tracker().Marks(view().Mapping());
    ASSERT_EQ(marks.size(), 1u);
    const QRect handle = marks[0].handles[0];
    // Handle rectangles are in logical pixels and the grabbed image is in device pixels; at ratio
    // 2, a handle at (10,10) is read at (20,20).
    EXPECT_GT(QColor(area.pixel(handle.topLeft() * ratio)).lightness(), 150);
}

TEST_F(DesignAccessibilityTest, TheFocusedViewShowsAFocusFrame) {
    view().setFocus();
    const QImage focused = view().viewport()->grab().toImage();
    // The left edge at half height is where the focus frame is looked for.
    EXPECT_EQ(focused.pixelColor(0, focused.height() / 2), view().palette().color(QPalette::Highlight));
    view().clearFocus();
    const QImage unfocused = view().viewport()->grab().toImage();
    EXPECT_NE(unfocused.pixelColor(0, unfocused.height() / 2), view().palette().color(QPalette::Highlight));
}

TEST_F(DesignAccessibilityTest, TheHelpWindowIsNamedAndReachable) {
    WriteFile(ProgramFolders::HelpIndex(), "<html><body><h1>Quillon</h1><p>The manual.</p></body></html>");
    SetHelpOpener([](const QUrl&) { return false; });  // no desktop browser: the program's own window
    {
        ModalAnswerer answerer;
        OpenHelpContents(&app->MainFrame());
        // Any message shown while opening help fails the test.
        EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join('\n').toStdString();
    }
    SetHelpOpener({});
    QDialog* help = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "quillonHelpWindow" && top->isVisible()) help = qobject_cast<QDialog*>(top);
    ASSERT_TRUE(help);
    const QStringList problems = AccessibilityProblems(help);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    EXPECT_EQ(help->windowTitle(), "Quillon Help");
    EXPECT_EQ(help->focusWidget(), help->findChild<QTextBrowser*>());
    help->close();
    QFile::remove(ProgramFolders::HelpIndex());
}

}  // namespace
}  // namespace quillon::test
