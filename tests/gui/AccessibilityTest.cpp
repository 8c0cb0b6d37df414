/*
 * Tests the accessibility checker itself on a small grid dialog. The dialog holds a field named by
 * its buddy label, a field with no name, and OK and Cancel on the row below. The first test shows
 * that names come from buddies and that the unnamed field is reported until it gets an accessible
 * name. The second bends the tab order and takes the second field out of Tab, to get both kinds of
 * report.
 */
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "gui/AccessibilityCheck.h"

namespace quillon::test {
namespace {

// The checker itself, on a small form: a named field, an unnamed one, and buttons below.
struct SmallForm {
    QDialog dialog;
    // Each widget is parented to the dialog, which deletes it; the dialog is declared first so it
    // exists when these members are initialised.
    QLabel* label = new QLabel("&Name:", &dialog);
    QLineEdit* name = new QLineEdit(&dialog);
    QLineEdit* unnamed = new QLineEdit(&dialog);
    QPushButton* ok = new QPushButton("OK", &dialog);
    QPushButton* cancel = new QPushButton("Cancel", &dialog);

    SmallForm() {
        auto* grid = new QGridLayout(&dialog);
        grid->addWidget(label, 0, 0);
        grid->addWidget(name, 0, 1);
        grid->addWidget(unnamed, 1, 1);
        grid->addWidget(ok, 2, 0);
        grid->addWidget(cancel, 2, 1);
        // AccessibleName reads this buddy relation, so "&Name:" names the field "Name:".
        label->setBuddy(name);
        dialog.show();
    }
};

TEST(AccessibilityCheck, NamesComeFromBuddiesAndUnnamedControlsAreReported) {
    SmallForm form;
    EXPECT_EQ(AccessibleName(form.name), "Name:");
    EXPECT_EQ(AccessibilityProblems(&form.dialog), QStringList{"no accessible name: QLineEdit"});
    form.unnamed->setAccessibleName("Second name");
    EXPECT_TRUE(AccessibilityProblems(&form.dialog).isEmpty()) << AccessibilityProblems(&form.dialog).join('\n').toStdString();
}

TEST(AccessibilityCheck, ReportsStepsAgainstReadingOrderAndUnreachableControls) {
    SmallForm form;
    form.unnamed->setAccessibleName("Second name");
    // Tab now runs cancel, OK, name, so OK on the bottom row comes before the field above it.
    QWidget::setTabOrder(form.ok, form.name);  // OK first, then back up to the fields
    QWidget::setTabOrder(form.cancel, form.ok);
    form.unnamed->setFocusPolicy(Qt::ClickFocus);
    const QStringList problems = AccessibilityProblems(&form.dialog);
    EXPECT_TRUE(problems.contains("not reachable with Tab: QLineEdit")) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems.filter("tab order against reading order").size() >= 1) << problems.join('\n').toStdString();
}

}  // namespace
}  // namespace quillon::test
