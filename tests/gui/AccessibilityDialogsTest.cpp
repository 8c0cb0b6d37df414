#include "app/SettingsStore.h"
#include "document/QuillonDoc.h"
#include "effects/EffectParams.h"
#include "elements/TextElement.h"
#include "gui/AccessibilityCheck.h"
#include "gui/ChildFrame.h"
#include "gui/CommandIds.h"
#include "gui/GuiTestSupport.h"
#include "gui/MainFrame.h"
#include "gui/NewCardWizard.h"
#include "gui/PubSizeDlg.h"
#include "gui/QuillonApp.h"
#include "gui/TabView.h"
#include "gui/TipOfTheDayDlg.h"
#include "gui/UserProfileDlg.h"
#include "gui/effects/BmpDialog.h"
#include "gui/effects/EffectDialogRunner.h"
#include "gui/effects/EdgeEffectsDlg.h"
#include "gui/effects/EffectSliderRow.h"
#include "gui/effects/PicturePreviewBox.h"
#include "gui/effects/PropImgEditWidget.h"
#include "gui/effects/SliderOneDlg.h"
#include "gui/properties/Label.h"
#include "gui/properties/PropertySheetWidget.h"
#include "properties/EffectDialogSettings.h"
#include "gui/spelling/SpellCheckCommand.h"
#include "gui/spelling/SpellCheckDlg.h"
#include "spelling/SpellChecker.h"
#include "spelling/UserDictionary.h"
#include "view/DesignEditor.h"

#include <QAccessible>
#include <QColor>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <functional>
#include <map>
#include <gtest/gtest.h>

namespace quillon::test {
namespace {

// What the answerer saw of one dialog: its problems and the widget its focus started on.
struct Seen {
    QStringList problems;
    QWidget* focus = nullptr;
    QWidget* expected = nullptr;
};

// Answers message boxes with OK; checks every other dialog, asks `expectedFocus` for the
// widget its focus must start on, and cancels it.
class DialogChecker {
public:
    using Expected = std::function<QWidget*(QDialog& dialog)>;
    explicit DialogChecker(Expected expectedFocus)
        : m_answerer([this, expectedFocus](QWidget* modal) {
              if (auto* box = qobject_cast<QMessageBox*>(modal)) return box->accept();
              auto* dialog = qobject_cast<QDialog*>(modal);
              ASSERT_TRUE(dialog) << modal->metaObject()->className();
              Seen& seen = this->seen[QString::fromLatin1(dialog->metaObject()->className())];
              seen.problems = AccessibilityProblems(dialog);
              seen.focus = dialog->focusWidget();
              seen.expected = expectedFocus(*dialog);
              dialog->reject();
          }) {}

    std::map<QString, Seen> seen;  // by class name

private:
    ModalAnswerer m_answerer;
};

void ExpectUsable(const std::map<QString, Seen>& seen, const char* dialog) {
    const auto it = seen.find(QString::fromLatin1(dialog));
    ASSERT_NE(it, seen.end()) << dialog << " did not open";
    EXPECT_TRUE(it->second.problems.isEmpty()) << dialog << ":\n" << it->second.problems.join('\n').toStdString();
    ASSERT_NE(it->second.expected, nullptr) << dialog;
    EXPECT_EQ(it->second.focus, it->second.expected)
        << dialog << " starts on " << (it->second.focus ? it->second.focus->metaObject()->className() : "nothing");
}

QWidget* ButtonWithText(QDialog& dialog, const QString& text) {
    for (auto* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

// A first start opens the profile, the tip of the day and the new design wizard.
TEST(AccessibleDialogs, StartUpDialogs) {
    Sandbox sandbox;
    CSettingsStore store;
    CQuillonApp app(store);
    {
        DialogChecker checker([](QDialog& dialog) -> QWidget* {
            if (qobject_cast<CUserProfileDlg*>(&dialog)) return dialog.findChild<QWidget*>("ctl1144");  // Company
            if (qobject_cast<CTipOfTheDayDlg*>(&dialog)) return ButtonWithText(dialog, "OK");
            if (auto* wizard = qobject_cast<CNewCardWizard*>(&dialog)) return wizard->TemplateList();
            return nullptr;
        });
        ASSERT_TRUE(app.Start(QString()));
        ExpectUsable(checker.seen, "quillon::CUserProfileDlg");
        ExpectUsable(checker.seen, "quillon::CTipOfTheDayDlg");
        ExpectUsable(checker.seen, "quillon::CNewCardWizard");
    }
    app.MainFrame().close();
}

// Flags every word it is asked about, suggesting the word twice.
class FlagEverything : public ISpellChecker {
public:
    SpellVerdict Check(const std::string&) override { return SpellVerdict::Misspelled; }
    std::vector<std::string> Suggest(const std::string& word) override { return {word + word}; }
    void AddWord(const std::string&) override {}
};

struct AccessibleDesignDialogs : ProgramWithDesignTest {
    CMainFrame& Frame() { return app->MainFrame(); }
};

TEST_F(AccessibleDesignDialogs, CardSizeSpellingAndPictureDialogs) {
    DialogChecker checker([](QDialog& dialog) -> QWidget* {
        if (auto* size = qobject_cast<CPubSizeDlg*>(&dialog)) return size->Interchange();
        if (auto* spell = qobject_cast<CSpellCheckDlg*>(&dialog)) return spell->Suggestions();
        if (auto* pictures = qobject_cast<CBmpDialog*>(&dialog)) return pictures->focusWidget();  // Qt's own start
        return nullptr;
    });
    Q_EMIT design->Tabs().commandChosen(CTabView::kResizeCard);

    auto text = std::make_unique<CText>(QPoint(60, 60), QPoint(300, 120));
    text->m_text = "word";
    design->Document().AddElement(std::move(text));
    FlagEverything engine;
    CheckSpelling(&Frame(), design->Editor(), engine, CUserDictionary(sandbox.DataPath("user.dic")));

    Frame().RunCommand(cmd::kInsertPicture);

    ExpectUsable(checker.seen, "quillon::CPubSizeDlg");
    ExpectUsable(checker.seen, "quillon::CSpellCheckDlg");
    ExpectUsable(checker.seen, "quillon::CBmpDialog");
}

// The effect dialogs as a click (or Space) on the Image page's labels opens them, each
// starting on its top slider, which a screen reader names by its title or the heading.
TEST_F(AccessibleDesignDialogs, EffectDialogs) {
    const QString path = sandbox.DataPath("logo.png");
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(QColor(200, 80, 40));
    ASSERT_TRUE(picture.save(path));
    {
        ModalAnswerer answerer([path](QWidget* modal) {
            if (auto* dialog = qobject_cast<CBmpDialog*>(modal)) ChooseInFileDialog(*dialog, path);
        });
        Frame().RunCommand(cmd::kInsertPicture);
    }
    auto* page = qobject_cast<CPropImgEditWidget*>(Frame().PropertySheet().PageWidget(PropertyPage::Image));
    ASSERT_TRUE(page);

    struct Case {
        int code;
        const char* name;  // what a screen reader calls the slider the focus starts on
    };
    const Case cases[] = {
        {kEffectBrightness, "Brightness :"},
        {kEffectColourBalance, "Green :"},  // the top row
        {kEffectTornEdges, "Torn Edge Setting:"},
        {kEffectBevelledEdges, "Beveled Edge Setting:"},  // edges, colour and shadow off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLabel* label = page->EffectLabel(c.code);
        ASSERT_TRUE(label);
        EXPECT_TRUE(label->focusPolicy() & Qt::TabFocus);
        EXPECT_FALSE(AccessibleName(label).isEmpty());
        QString focusName;
        DialogChecker checker([&focusName](QDialog& dialog) -> QWidget* {
            auto* slider = qobject_cast<QSlider*>(dialog.focusWidget());
            if (slider) focusName = AccessibleName(slider);
            return slider;
        });
        Q_EMIT label->clicked();
        ASSERT_EQ(checker.seen.size(), 1u);
        const auto& [dialog, seen] = *checker.seen.begin();
        EXPECT_TRUE(seen.problems.isEmpty()) << dialog.toStdString() << ":\n" << seen.problems.join('\n').toStdString();
        EXPECT_NE(seen.focus, nullptr);
        EXPECT_EQ(seen.focus, seen.expected);
        EXPECT_EQ(focusName, c.name);
    }
}

// The picture preview says what it shows; a slider of an effect dialog gives a screen reader
// its current value. (The change events themselves reach only a platform with accessibility.)
TEST(AccessibleValues, PreviewDescribesThePictureAndSlidersGiveTheirValue) {
    CPicturePreviewBox box;
    EXPECT_EQ(AccessibleName(&box), "Preview");
    EXPECT_EQ(box.accessibleDescription(), "No picture");
    box.SetPicture(QImage(16, 8, QImage::Format_RGB32), QSize(640, 320));
    EXPECT_EQ(box.accessibleDescription(), "Picture of 640 by 320 pixels");
    box.Clear();
    EXPECT_EQ(box.accessibleDescription(), "No picture");

    const auto dialog = CEffectDialogRunner::MakeDialog(kEffectBrightness, DialogStartParams(kEffectBrightness, 0), nullptr);
    auto* sliders = dynamic_cast<CSliderOneDlg*>(dialog.get());
    ASSERT_TRUE(sliders);
    QSlider* slider = sliders->Row(1)->Slider();
    slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(slider);
    ASSERT_TRUE(face && face->valueInterface());
    EXPECT_EQ(face->valueInterface()->currentValue().toInt(), 10);
    EXPECT_EQ(sliders->Row(1)->ValueText()->text(), "10");
}

// Qt makes only the checked button of a radio group a tab stop; the arrow keys reach the others.
TEST(AccessibilityCheck, RadioGroupsAreReachedFromTheirTabStop) {
    QDialog dialog;
    auto* grid = new QGridLayout(&dialog);
    auto* first = new QRadioButton("First", &dialog);
    auto* second = new QRadioButton("Second", &dialog);
    grid->addWidget(first, 0, 0);
    grid->addWidget(second, 1, 0);
    first->setChecked(true);
    second->setFocusPolicy(Qt::FocusPolicy(Qt::StrongFocus & ~Qt::TabFocus));  // as Qt leaves it once the group has the focus
    dialog.show();
    ASSERT_FALSE(TabChain(&dialog).contains(second));
    EXPECT_TRUE(AccessibilityProblems(&dialog).isEmpty()) << AccessibilityProblems(&dialog).join('\n').toStdString();
}

}  // namespace
}  // namespace quillon::test
