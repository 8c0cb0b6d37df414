/*
 * Tests the program's dialogs through their public accessors: the tip-of-the-day pager, the user
 * profile form that writes into a settings store, and the new-card wizard that lists template
 * files and checks the chosen card size. Each test works inside its own Sandbox of data paths.
 * Where a dialog would raise a modal box, a ModalAnswerer is created first, and the test compares
 * the message texts it records. The wizard tests share a fixture that sets inches as the display
 * unit before each test. That fixture can also save templates of a given card size into the
 * installed or the user's template folder.
 */
#include "app/DisplayUnit.h"
#include "app/SettingsStore.h"
#include "document/DesignFile.h"
#include "document/QuillonDoc.h"
#include "document/ByteWriter.h"
#include "gui/GuiTestSupport.h"
#include "gui/QuillonApp.h"
#include "gui/NewCardWizard.h"
#include "gui/TipOfTheDayDlg.h"
#include "gui/UserProfileDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace quillon;
using namespace quillon::test;

// Two tips separated by "::" give two pages. Two NextTip calls return to the page shown first, so
// paging past the last page wraps to the first. PreviousTip from there lands on the other page, so
// paging also wraps backwards.
TEST(TipOfTheDay, PagesWrapAtBothEnds) {
    Sandbox sandbox;
    WriteFile(sandbox.DataPath("tips.dat"), "first::second::");
    CTipOfTheDayDlg dialog(sandbox.DataPath("tips.dat"));
    ASSERT_EQ(dialog.Tips().Count(), 2u);
    const QString shown = dialog.TipText();
    dialog.NextTip();
    dialog.NextTip();
    EXPECT_EQ(dialog.TipText(), shown);
    dialog.PreviousTip();
    EXPECT_NE(dialog.TipText(), shown);
    // Nothing in the fresh sandbox turns the show-at-startup option off, so it starts checked.
    EXPECT_TRUE(dialog.ShowAtStartup());
}

// The tips file is never written, so opening it fails.
TEST(TipOfTheDay, MissingFileIsReportedAndTheLabelKeepsItsText) {
    Sandbox sandbox;
    ModalAnswerer answerer;
    CTipOfTheDayDlg dialog(sandbox.DataPath("tips.dat"));
    // exec() runs a modal loop, so a timer accepts the dialog after 200 ms; without it the test
    // would block. The answerer closes the error box that appears while the dialog opens.
    QTimer::singleShot(200, &dialog, &QDialog::accept);
    dialog.exec();
    EXPECT_EQ(answerer.messages, QStringList({"File could not be opened. \nIf it is opened by another application, "
                                              "please close it."}));
    // With no tips loaded, the label shows a not-found text naming the file, and paging leaves
    // that text as it is.
    EXPECT_EQ(dialog.TipText(), "File tips.dat not found!");
    dialog.NextTip();
    EXPECT_EQ(dialog.TipText(), "File tips.dat not found!");
}

// Reading with -1 as the default shows that each key was really written, since the stored value is
// checked against 0 or 1.
TEST(UserProfileDialog, OkStoresTheValuesAndWhetherTheProfileIsComplete) {
    Sandbox sandbox;
    CSettingsStore store;
    CUserProfileDlg dialog(store);
    // Five fields are filled, but no phone field, so the profile counts as incomplete.
    for (ProfileField f : {ProfileField::Company, ProfileField::Name, ProfileField::Address, ProfileField::City,
                           ProfileField::State})
        dialog.SetFieldText(f, "x");
    // accept() stores the field values together with both flags.
    dialog.accept();
    EXPECT_EQ(store.ReadInt("UserProfilePresent", -1), 0);  // no phone number
    EXPECT_EQ(store.ReadInt("HideProfileDlg", -1), 0);

    // A second dialog on the same store loads the values saved by the first.
    CUserProfileDlg again(store);
    EXPECT_EQ(again.FieldText(ProfileField::City), "x");
    // A cell phone number completes the profile, and its surrounding spaces are stored exactly as
    // typed.
    again.SetFieldText(ProfileField::CellPhone, " 555 ");
    again.DontShowAgain()->setChecked(true);
    again.accept();
    EXPECT_EQ(store.ReadInt("UserProfilePresent", -1), 1);
    EXPECT_EQ(store.ReadInt("HideProfileDlg", -1), 1);
    EXPECT_EQ(store.ReadProfileValue("CellPhone"), " 555 ");
}

// The dialog is built from the field table: every field has its control, in its column, keeping
// what is typed; the columns list their fields in the dialog's order.
TEST(UserProfileDialog, EveryFieldOfTheTableHasItsControl) {
    Sandbox sandbox;
    CSettingsStore store;
    CUserProfileDlg dialog(store);
    for (const ProfileFieldInfo& info : ProfileFields()) {
        SCOPED_TRACE(info.valueName);
        // Controls are found by their object name, "ctl" followed by the table's id; for example,
        // id 1199 becomes "ctl1199".
        auto* control = dialog.findChild<QWidget*>(QStringLiteral("ctl%1").arg(info.controlId));
        ASSERT_NE(control, nullptr);
        // Only fields marked TwoLines use a QPlainTextEdit; every other field must use another
        // kind of widget.
        EXPECT_EQ(qobject_cast<QPlainTextEdit*>(control) != nullptr,
                  info.dialog.control == ProfileControl::TwoLines);
        // Writing each field's value name and reading it back shows that the control is tied to
        // its own field.
        dialog.SetFieldText(info.field, info.valueName);
        EXPECT_EQ(dialog.FieldText(info.field), info.valueName);
        const QString button = QStringLiteral("ctl%1").arg(info.dialog.exampleButtonId);
        // An example button exists exactly when the field has an example message, and is absent
        // otherwise.
        EXPECT_EQ(dialog.findChild<QPushButton*>(button) != nullptr, info.dialog.exampleMessage != nullptr);
    }
    // Collects the label texts, row by row, from the form layouts of group boxes whose title
    // matches exactly, leading spaces included.
    const auto labels = [&](const char* title) {
        QStringList texts;
        for (QGroupBox* box : dialog.findChildren<QGroupBox*>()) {
            if (box->title() != title)
                continue;
            auto* form = qobject_cast<QFormLayout*>(box->layout());
            for (int row = 0; row < form->rowCount(); ++row)
                texts << qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget())->text();
        }
        return texts;
    };
    // The personal box has 14 rows, and the first one is the Company field, whose label carries a
    // "*".
    EXPECT_EQ(labels("  Personal and Company data").size(), 14);
    EXPECT_EQ(labels("  Personal and Company data").front(), "*Company: ");
    EXPECT_EQ(labels("Other Data"), QStringList({"Summary Info: ", "Company Slogan 1: ", "Company Slogan 2: ",
                                                 "Custom Text 1: ", "Custom Text 2: "}));
}

// Clicks two example buttons by object name. Each click raises a message box, and the answerer
// records the texts in click order.
TEST(UserProfileDialog, ExampleButtonsShowTheirExamples) {
    Sandbox sandbox;
    CSettingsStore store;
    CUserProfileDlg dialog(store);
    ModalAnswerer answerer;
    dialog.findChild<QPushButton*>("ctl1199")->click();
    dialog.findChild<QPushButton*>("ctl1200")->click();
    ASSERT_EQ(answerer.messages.size(), 2);
    EXPECT_TRUE(answerer.messages[0].startsWith("Use a short sentence about your business.\n\nExamples:\n"));
    EXPECT_TRUE(answerer.messages[1].endsWith("\n-Lowest price in town"));
}

namespace {

// Fixture shared by the wizard tests: the sandbox and the settings store live for the whole test.
struct WizardTest : ::testing::Test {
    Sandbox sandbox;
    CSettingsStore store;

    // The wizard's size text and the typed widths are in the current unit, so each test starts in
    // inches.
    void SetUp() override { SetCurrentDisplayUnit(DisplayUnit::Inch); }

    // Saves a design whose card size is in hundredths of an inch as "<name>.qtp". For example, 350
    // x 200 reads as "3.5 X 2.0 Inch". The file goes into the installed Templates folder, or into
    // the user's folder when users is true.
    void WriteTemplate(const QString& name, int width, int height, bool users = false) {
        CQuillonDoc doc;
        doc.SetCardSize(width, height);
        const QString path = users ? sandbox.UserDataPath("Templates/" + name + ".qtp")
                                   : sandbox.DataPath("Templates/" + name + ".qtp");
        WriteFile(path, {});
        ASSERT_TRUE(SaveDesignFile(path, doc).ok);
    }
};

}  // namespace

// The list starts with " -None-" and then shows the templates in name order. A size matching a
// standard entry checks Standard Sizes and keeps the width box disabled. The size 343 x 200
// matches no entry, so the wizard switches to Other Size and fills the boxes in inches with six
// decimals.
TEST_F(WizardTest, TemplateSizeChoosesTheStandardEntryOrOther) {
    WriteTemplate("a-horizontal", 350, 200);
    WriteTemplate("b-odd", 343, 200);
    WriteTemplate("c-vertical", 200, 350);
    CNewCardWizard wizard(store);
    ASSERT_EQ(wizard.TemplateList()->count(), 4);
    EXPECT_EQ(wizard.TemplateList()->item(0)->text(), " -None-");
    // When the wizard opens, it selects row 1, the first template, not " -None-".
    EXPECT_EQ(wizard.TemplateList()->currentRow(), 1);
    EXPECT_EQ(wizard.SizeText(), "Size: 3.5 X 2.0 Inch");
    EXPECT_TRUE(wizard.StandardSizes()->isChecked());
    EXPECT_FALSE(wizard.WidthBox()->isEnabled());

    wizard.TemplateList()->setCurrentRow(2);
    EXPECT_TRUE(wizard.OtherSize()->isChecked());
    EXPECT_EQ(wizard.WidthBox()->text(), "3.430000");
    EXPECT_EQ(wizard.HeightBox()->text(), "2.000000");
    EXPECT_TRUE(wizard.WidthBox()->isEnabled());

    wizard.TemplateList()->setCurrentRow(3);
    EXPECT_TRUE(wizard.StandardSizes()->isChecked());
    // The vertical 200 x 350 template selects standard entry 13.
    EXPECT_EQ(wizard.SizeList()->currentIndex(), 13);
}

// Writes a template by hand, byte by byte: four length-prefixed strings, the last of them a
// version text, followed by fixed-size integers in the order the reader expects.
TEST_F(WizardTest, EarlyVersionTemplateShowsItsMessageAndOpens) {
    ByteWriter early;
    early.str("Quillons").str("Morvane Ltd").str("card").str("1.2.0");
    early.u16(0).u32(0x00FFFFFF).u32(0x00C0C0C0).i32(6).i32(350).i32(200);
    WriteFile(sandbox.DataPath("Templates/early.qtp"), early.bytes);
    auto app = std::make_unique<CQuillonApp>(store);
    // The answerer picks the early template in the wizard, accepts it, and closes any message box,
    // so NewDesign runs to its end without a person.
    ModalAnswerer answerer([](QWidget* modal) {
        if (auto* wizard = qobject_cast<CNewCardWizard*>(modal)) {
            wizard->TemplateList()->setCurrentRow(1);
            wizard->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->accept();
        }
    });
    EXPECT_NE(app->NewDesign(), nullptr);
    // If the check fails, the output lists every recorded message, joined with "|".
    EXPECT_TRUE(answerer.messages.contains(
        "This file is created with an earlier version of Morvane Quillon.\nYou can open it, but after you save the "
        "file you have to use the latest version to modify your card."))
        << answerer.messages.join('|').toStdString();
    // Closes the design without the save prompt, so the app can be destroyed.
    CloseWithoutSaving(app);
}

// User templates come after the installed ones whatever their names: "a-mine" sorts before
// "z-installed" but is listed last.
TEST_F(WizardTest, ListsTheUsersTemplatesAfterTheInstalledOnes) {
    WriteTemplate("z-installed", 350, 200);
    WriteTemplate("a-mine", 200, 350, true);
    CNewCardWizard wizard(store);
    ASSERT_EQ(wizard.TemplateList()->count(), 3);
    EXPECT_EQ(wizard.TemplateList()->item(1)->text(), "z-installed");
    EXPECT_EQ(wizard.TemplateList()->item(2)->text(), "a-mine");
    wizard.TemplateList()->setCurrentRow(2);
    EXPECT_EQ(wizard.SizeList()->currentIndex(), 13);  // the user's vertical template was read
}

TEST_F(WizardTest, OkChecksTheSizeAndSetsTheDisplayUnit) {
    struct Case {
        const char* name;
        bool other;
        int entry;
        const char* width;
        const char* height;
        int unit;  // unit list: 0 inch, 1 cm
        bool accepted;
        int cardWidth, cardHeight;
        DisplayUnit displayUnit;
    };
    // Sizes are checked in hundredths of an inch. For example, 8.89 cm / 2.54 = 3.5 in gives 350,
    // and 5.08 cm gives 200. Standard entry 2 is 329 x 200 and also switches the display unit to
    // centimetres. The accepted range is 1 to 5 inches inclusive: 5.0 passes, while 5.01 and 0.99
    // get the same refusal.
    const Case cases[] = {
        {"centimetres typed", true, 0, "8.89", "5.08", 1, true, 350, 200, DisplayUnit::Centimetre},
        {"Herma stock in millimetres", false, 2, "", "", 0, true, 329, 200, DisplayUnit::Centimetre},
        {"five inches is the largest", true, 0, "5.0", "2", 0, true, 500, 200, DisplayUnit::Inch},
        {"over five inches", true, 0, "5.01", "2", 0, false, 0, 0, DisplayUnit::Inch},
        {"under one inch", true, 0, "0.99", "2", 0, false, 0, 0, DisplayUnit::Inch},
    };
    for (const Case& c : cases) {
        // Each case resets the unit, because an accepted centimetre case changes the global
        // display unit.
        SetCurrentDisplayUnit(DisplayUnit::Inch);
        ModalAnswerer answerer;
        CNewCardWizard wizard(store);
        answerer.messages.clear();  // the missing-templates note
        if (c.other) {
            wizard.OtherSize()->click();
            wizard.WidthBox()->setText(c.width);
            wizard.HeightBox()->setText(c.height);
            wizard.UnitList()->setCurrentIndex(c.unit);
        } else {
            wizard.SizeList()->setCurrentIndex(c.entry);
        }
        wizard.accept();
        EXPECT_EQ(wizard.result() == QDialog::Accepted, c.accepted) << c.name;
        if (!c.accepted) {
            EXPECT_EQ(answerer.messages, QStringList({"Please enter a width and height between 1 inch (2.54 cm) and "
                                                      "5 inch (12.7 cm)."})) << c.name;
            continue;
        }
        // int() truncates, so 3.5 inches must come out as at least 350.0 to give 350.
        EXPECT_EQ(int(wizard.Choice().widthInches * 100), c.cardWidth) << c.name;
        EXPECT_EQ(int(wizard.Choice().heightInches * 100), c.cardHeight) << c.name;
        EXPECT_EQ(CurrentDisplayUnit(), c.displayUnit) << c.name;
    }
}

// A 350 x 200 card is scaled by 250/350 to 250 x 142, since 142.86 is truncated. Its vertical twin
// simply swaps the two sides. A small 100 x 100 card gives 80 x 80, so it is not enlarged to fill
// 250.
TEST(WizardPreview, FitsIn250Pixels) {
    EXPECT_EQ(WizardPreviewSize({350, 200}), QSize(250, 142));
    EXPECT_EQ(WizardPreviewSize({200, 350}), QSize(142, 250));
    EXPECT_EQ(WizardPreviewSize({100, 100}), QSize(80, 80));
}
