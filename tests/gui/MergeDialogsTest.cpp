/*
 * Drives the Merge Print and QR Code dialogs through the running main window, the way a user
 * would, and checks what they write: table rows, status lines, PDF page counts, file names per
 * person, and QR codes read back from rendered pictures with zbarimg. Each test gets a fresh
 * application on its own settings store inside a sandbox, with one design opened with defaults. A
 * ModalAnswerer's handler fills in each modal as it opens. The command is then triggered, and the
 * values captured inside the handler are checked once the trigger returns, together with the
 * titles and messages the answerer recorded. The last tests check that the manual has every
 * dialog's help section and that About names a version.
 */
#include "app/DisplayUnit.h"
#include "app/SettingsStore.h"
#include "document/QuillonDoc.h"
#include "elements/PictureElements.h"
#include "elements/TextElement.h"
#include "export/CardRenderer.h"
#include "export/PdfProbe.h"
#include "gui/ChildFrame.h"
#include "gui/CommandIds.h"
#include "gui/GuiTestSupport.h"
#include "gui/HelpViewer.h"
#include "gui/MainFrame.h"
#include "gui/QuillonApp.h"
#include "gui/merge/MergePrintDlg.h"
#include "gui/merge/QrCodeDlg.h"
#include "qr/ContactVCard.h"
#include "qr/PersonQr.h"
#include "view/CardFrame.h"
#include "view/CommandIds.h"
#include "view/DesignEditor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QUrl>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace quillon;
using namespace quillon::test;

namespace {

// Fixture shared by every test here. Members are built in declaration order, so the settings store
// exists before the application that is handed a reference to it, and the application is destroyed
// before the store.
struct MergeDialogs : ::testing::Test {
    Sandbox sandbox;
    // Holds each test's people files and outputs; Path joins a name onto its folder.
    QTemporaryDir files;
    std::unique_ptr<CSettingsStore> store = std::make_unique<CSettingsStore>();
    std::unique_ptr<CQuillonApp> app = std::make_unique<CQuillonApp>(*store);
    // The design window opened in SetUp; AddText and the document checks act on it.
    CChildFrame* design = nullptr;

    void SetUp() override {
        // Fixes inches as the display unit, so lengths shown and typed in the dialogs are read in
        // inches.
        SetCurrentDisplayUnit(DisplayUnit::Inch);
        app->MainFrame().show();
        // An ASSERT in SetUp stops the test before its body when no design window was opened.
        design = NewDesignWithDefaults(*app);
        ASSERT_NE(design, nullptr);
    }
    void TearDown() override { CloseWithoutSaving(app); }

    // Adds one text element whose text may hold merge fields such as {{_NAME_}}. A design with
    // such a field gets the merge dialog straight away, while one without is offered a template,
    // as a later test shows.
    void AddText(const char* text) {
        auto t = std::make_unique<CText>(QPoint(60, 60), QPoint(380, 120));
        t->m_text = text;
        design->Document().AddElement(std::move(t));
    }
    QString Path(const QString& name) const { return files.path() + "/" + name; }
};

// Replaces a line edit's contents by real keystrokes, then presses Return so the dialog acts on
// the finished entry as it does when a user commits the box.
void Type(QLineEdit* box, const QString& text) {
    box->clear();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Reads the single QR code in a PNG with zbarimg, with every symbology off except QR; --raw prints
// only the payload. An empty string comes back after a 30 second timeout or on a non-zero exit, so
// a failed scan shows up as a mismatch instead of a hang.
QString DecodeQr(const QString& png) {
    QProcess p;
    p.start("zbarimg", {"--raw", "-q", "-Sdisable", "-Sqrcode.enable", png});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The CSV checks quoting and blanks: "Bo, Jr." is one quoted field, Bo has an empty hobby and Cy
// an empty title, so the table must show exactly 3 rows. With a sheet for each person, 3 people
// give 3 pages.
TEST_F(MergeDialogs, MergePrintFromTheFileMenuShowsThePeopleAndWritesTheirSheets) {
    AddText("{{_NAME_}}, {{_TITLE_}}");
    WriteFile(Path("team.csv"), "Name,Title,Hobby\nAnn Lee,Boss,golf\n\"Bo, Jr.\",Clerk,\nCy,,chess\n");
    QString status;
    int rows = 0;
    bool preview = false;
    ModalAnswerer answerer([&](QWidget* modal) {
        auto* dialog = qobject_cast<CMergePrintDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        // Typing the people file fills the table and the preview before anything is merged.
        Type(dialog->PeopleBox(), Path("team.csv"));
        rows = dialog->Table()->rowCount();
        preview = dialog->Preview()->pixmap().width() > 0;
        EXPECT_FALSE(dialog->MergeButton()->isEnabled());  // no output yet
        // One sheet per person, which the 3 pages checked below depend on.
        dialog->SheetEach()->click();
        Type(dialog->OutputBox(), Path("cards.pdf"));
        ASSERT_TRUE(dialog->MergeButton()->isEnabled());
        dialog->MergeButton()->click();
        // Read before closing, while the dialog still shows the merge result.
        status = dialog->Status()->text();
        dialog->CloseButton()->click();
    });
    QAction* action = app->MainFrame().Action(cmd::kMergePrint);
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    // Only the merge dialog opened; no message box came up.
    EXPECT_EQ(answerer.titles, QStringList{"Merge Print"});
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join('|').toStdString();
    EXPECT_EQ(rows, 3);
    EXPECT_TRUE(preview);
    EXPECT_TRUE(status.startsWith("3 people on 3 pages saved as")) << status.toStdString();
    EXPECT_EQ(PdfPageCount(Path("cards.pdf")), 3);
}

// A people file that can be read only once (a pipe): the table and the merge read it once (a
// second read would wait for a writer that never comes, until the test's time limit).
TEST_F(MergeDialogs, MergePrintReadsAPipeOnce) {
    AddText("{{_NAME_}}");
    WriteFile(Path("team.txt"), "Name\nAnn\nBo\n");
    // team.csv becomes a named pipe that only the writer below fills, from team.txt. Once the
    // writer has finished, the pipe is not filled again, so any second open of it blocks.
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("team.csv")).constData(), 0600), 0);
    QProcess writer;
    // $0 and $1 carry the two paths into the shell, so their spaces or quotes need no escaping.
    writer.start("sh", {"-c", "cat \"$0\" > \"$1\"", Path("team.txt"), Path("team.csv")});
    ASSERT_TRUE(writer.waitForStarted(10000));
    QString status;
    int rows = 0;
    ModalAnswerer answerer([&](QWidget* modal) {
        // Any message box is accepted so the run goes on; the check after the trigger then
        // requires that none came up.
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            return box->accept();
        auto* dialog = qobject_cast<CMergePrintDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        Type(dialog->PeopleBox(), Path("team.csv"));
        rows = dialog->Table()->rowCount();
        Type(dialog->OutputBox(), Path("cards.pdf"));
        dialog->MergeButton()->click();
        status = dialog->Status()->text();
        dialog->CloseButton()->click();
    });
    app->MainFrame().Action(cmd::kMergePrint)->trigger();
    // Ends the writer if the pipe was never opened, so it cannot outlive the test.
    writer.kill();
    writer.waitForFinished(10000);
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join('|').toStdString();
    EXPECT_EQ(rows, 2);
    // Without a sheet for each person, both people share one page.
    EXPECT_TRUE(status.startsWith("2 people on 1 pages saved as")) << status.toStdString();
    EXPECT_EQ(PdfPageCount(Path("cards.pdf")), 1);
}

// A design of the wizard has no merge fields: Merge Print offers a template instead, chosen in
// the real file dialog, which opens as a new design with its fields and goes on to Merge Print.
TEST_F(MergeDialogs, MergePrintOnADesignWithoutMergeFieldsOffersATemplate) {
    // A plain text with no {{...}} field gives a design without merge fields.
    AddText("Acme");
    // The template goes into the sandbox's data folder, where the chooser is expected to open.
    const QString shipped = sandbox.DataPath("Templates/Classic.qtp");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(shipped).path()));
    ASSERT_TRUE(QFile::copy(QUILLON_RESOURCES_DIR "/Templates/Classic.qtp", shipped));
    QString chooserFolder;
    bool mergeShown = false;
    QStringList types;
    // Three modals arrive in turn: the message offering a template, the file dialog, then Merge
    // Print on the new design. Any other modal fails the test.
    ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            EXPECT_EQ(box->windowTitle(), "Merge Print");
            QPushButton* choose = nullptr;
            for (QAbstractButton* b : box->buttons())
                if (b->text() == "&Choose Template...") choose = qobject_cast<QPushButton*>(b);
            // The Choose Template button must be there; Return then presses whichever button is
            // the default, and the later checks show that it chose a template.
            ASSERT_NE(choose, nullptr);
            QTest::keyClick(box, Qt::Key_Return);  // the default button
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            chooserFolder = files->directory().absolutePath();
            types = FileDialogTypes(*files);
            // Picks the copied template by name in the real file dialog.
            ChooseInFileDialog(*files, "Classic.qtp");
        } else if (auto* merge = qobject_cast<CMergePrintDlg*>(modal)) {
            mergeShown = true;
            merge->CloseButton()->click();
        } else {
            FAIL() << "unexpected " << modal->windowTitle().toStdString();
        }
    });
    app->MainFrame().Action(cmd::kMergePrint)->trigger();
    ASSERT_EQ(answerer.messages.size(), 1);
    EXPECT_TRUE(answerer.messages.front().contains("no merge fields"));
    // The chooser opened in the folder that holds the copied template.
    EXPECT_EQ(chooserFolder, QFileInfo(QFileInfo(shipped).path()).absoluteFilePath());
    EXPECT_EQ(types, QStringList{"Quillon Templates (*.qtp)"});
    EXPECT_TRUE(mergeShown);
    // The template opened as a second design window, and that window is now the active one.
    ASSERT_EQ(app->MainFrame().DesignWindows().size(), 2u);
    CChildFrame* made = app->MainFrame().ActiveDesignWindow();
    ASSERT_NE(made, design);
    EXPECT_TRUE(made->Document().PathName().isEmpty()) << "the template itself is not the design's file";
    EXPECT_TRUE(made->Title().startsWith("Untitled"));
}

// A people file that cannot be read is said once, though the focus leaves the box for the message.
TEST_F(MergeDialogs, APeopleFileErrorIsShownOnce) {
    AddText("{{_NAME_}}");
    // The quote before Ann is never closed, so the file cannot be read.
    WriteFile(Path("bad.csv"), "Name,Title\n\"Ann,Boss\n");
    QStringList errors;
    ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            errors << box->text();
            return box->accept();
        }
        auto* dialog = qobject_cast<CMergePrintDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        Type(dialog->PeopleBox(), Path("bad.csv"));
        // Tab and each focus change below take the focus off the people box or bring it back, yet
        // only one error message may come up.
        QTest::keyClick(dialog->PeopleBox(), Qt::Key_Tab);
        dialog->OutputBox()->setFocus();
        dialog->PeopleBox()->setFocus();
        dialog->OutputBox()->setFocus();
        dialog->CloseButton()->click();
    });
    app->MainFrame().Action(cmd::kMergePrint)->trigger();
    EXPECT_EQ(errors.size(), 1) << errors.join('|').toStdString();
}

TEST_F(MergeDialogs, QrCodeFromTheInsertMenuIsOneUndoStepAndScans) {
    QString tooLong;
    ModalAnswerer answerer([&](QWidget* modal) {
        auto* dialog = qobject_cast<CQrCodeDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        // A new code starts from the user's profile, with OK already enabled.
        EXPECT_TRUE(dialog->FromProfile()->isChecked());
        EXPECT_TRUE(dialog->OkButton()->isEnabled());
        QTest::keyClicks(dialog->TextBox(), "x");  // typing chooses the text
        // setText sends no keystrokes, so the text choice made by the typing above stays. 3000
        // characters are more than the dialog accepts, so OK is disabled and the message explains
        // why.
        dialog->TextBox()->setText(QString(3000, 'x'));
        EXPECT_TRUE(dialog->FromText()->isChecked());
        EXPECT_FALSE(dialog->OkButton()->isEnabled());
        tooLong = dialog->Message()->text();
        dialog->TextBox()->clear();
        QTest::keyClicks(dialog->TextBox(), "https://example.test/card");
        // The level list starts at kDefaultQrLevel; the code is then made at index 3.
        EXPECT_EQ(dialog->LevelList()->currentIndex(), static_cast<int>(kDefaultQrLevel));
        dialog->LevelList()->setCurrentIndex(3);
        EXPECT_GT(dialog->Preview()->pixmap().width(), 0);
        // A real mouse click on OK, as a user closes the dialog.
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    });
    app->MainFrame().Action(cmd::kInsertQrCode)->trigger();
    EXPECT_EQ(answerer.titles, QStringList{"QR Code"});
    EXPECT_TRUE(tooLong.contains("too long for a QR code")) << tooLong.toStdString();

    CQuillonDoc& doc = design->Document();
    // The design had no elements before, so the code is the only one.
    ASSERT_EQ(doc.Elements().size(), 1u);
    auto* logo = dynamic_cast<CBtImage*>(doc.Elements().back().get());
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->IsAtPrintGrid());
    // The new code is left as the only selection.
    EXPECT_EQ(doc.Selection(), std::vector<CElement*>{logo});
    // As large as asked to within a module (1.00 in, 41 modules of 14 pixels), inside the safety border.
    const ElementRect r = logo->GetRect();
    EXPECT_EQ(r.width(), 96);
    EXPECT_GE(r.left, CQuillonDoc::kCardOrigin + kSafetyInset);
    EXPECT_GE(r.top, CQuillonDoc::kCardOrigin + kSafetyInset);
    // The code sits in the bottom-right corner: its right and bottom edges lie exactly at the
    // safety inset from the card's edges.
    EXPECT_EQ(r.right, CQuillonDoc::kCardOrigin + doc.CardWidth() - kSafetyInset);
    EXPECT_EQ(r.bottom, CQuillonDoc::kCardOrigin + doc.CardHeight() - kSafetyInset);
    const QString png = Path("card.png");
    // Renders side 1 at scale 3.0 and saves it, so the code is scanned from the picture as it is
    // drawn on the card.
    ASSERT_TRUE(RenderSide(doc, 1, 3.0).save(png));
    EXPECT_EQ(DecodeQr(png), "https://example.test/card");

    // One undo removes the code entirely, so inserting it was a single undo step.
    design->Editor().Execute(cmd::kUndo);
    EXPECT_TRUE(doc.Elements().empty());
}

TEST_F(MergeDialogs, EachPersonsCodeFromInsertThenAFileEachFromMergePrint) {
    AddText("{{_NAME_}}");
    ModalAnswerer qr([&](QWidget* modal) {
        auto* dialog = qobject_cast<CQrCodeDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        // A code for each person, with 1.4 entered as its size.
        dialog->ForEachPerson()->click();
        dialog->SizeBox()->setValue(1.4);
        ASSERT_TRUE(dialog->OkButton()->isEnabled());
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    });
    app->MainFrame().Action(cmd::kInsertQrCode)->trigger();
    // The text element plus the new code.
    ASSERT_EQ(design->Document().Elements().size(), 2u);
    // The added element is a per-person code.
    EXPECT_TRUE(PersonQrOf(*design->Document().Elements().back()));

    // The output folder must exist before the {Name} pattern below names files in it.
    ASSERT_TRUE(QDir(files.path()).mkdir("cards"));
    // Bo/Cy holds a slash, which a file name cannot hold, so Bo's file is expected as Bo_Cy.pdf.
    WriteFile(Path("team.csv"), "Name,Email\nAnn Lee,ann@acme.test\nBo/Cy,bo@acme.test\n");
    QString status;
    ModalAnswerer merge([&](QWidget* modal) {
        auto* dialog = qobject_cast<CMergePrintDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        Type(dialog->PeopleBox(), Path("team.csv"));
        // One file per person, each named from the Name column.
        dialog->FileEach()->click();
        Type(dialog->OutputBox(), Path("cards/{Name}.pdf"));
        dialog->MergeButton()->click();
        status = dialog->Status()->text();
        // The same people as print-shop pages in one file.
        dialog->PrintShop()->click();
        // Print-shop output has no sheet-each choice. One card each with crop marks gives one page
        // per person, so shop.pdf must have 2 pages.
        EXPECT_FALSE(dialog->SheetEach()->isEnabled());
        dialog->OneCardEach()->click();
        dialog->CropMarks()->click();
        Type(dialog->OutputBox(), Path("shop.pdf"));
        dialog->MergeButton()->click();
        dialog->CloseButton()->click();
    });
    app->MainFrame().Action(cmd::kMergePrint)->trigger();
    EXPECT_TRUE(merge.messages.isEmpty()) << merge.messages.join('|').toStdString();
    EXPECT_TRUE(status.startsWith("2 people saved in 2 files")) << status.toStdString();
    // entryList sorts by name, so the order is fixed.
    EXPECT_EQ(QDir(Path("cards")).entryList(QDir::Files, QDir::Name), (QStringList{"Ann Lee.pdf", "Bo_Cy.pdf"}));
    // Bo's sheet: every cell carries Bo's own code.
    const QImage sheet = RasterisePdfPage(Path("cards/Bo_Cy.pdf"), 1, 300);
    ASSERT_FALSE(sheet.isNull());
    const QString png = Path("cell.png");
    // At 300 dpi the copied region is 3.5 x 2 inches (1050 x 600 pixels), with its top left 0.75
    // inch from the page's left edge and 0.5 inch from its top.
    ASSERT_TRUE(sheet.copy(QRect(225, 150, 1050, 600)).save(png));
    ProfileValues bo;
    // Only the name and email are set, the two columns of the people file, so the expected vCard
    // is built from Bo's row alone.
    bo[static_cast<std::size_t>(ProfileField::Name)] = "Bo/Cy";
    bo[static_cast<std::size_t>(ProfileField::Email)] = "bo@acme.test";
    // Both sides are trimmed, since DecodeQr trims its output.
    EXPECT_EQ(DecodeQr(png), ContactVCard(bo).trimmed());
    EXPECT_EQ(PdfPageCount(Path("shop.pdf")), 2);
}

}  // namespace

// F1 in a dialog opens the dialog's own section of the manual, and every section the table
// names is in the manual.
TEST_F(MergeDialogs, EveryDialogsSectionIsInTheManual) {
    // The manual is read straight from the resources folder, not from the sandbox.
    QFile manual(QUILLON_RESOURCES_DIR "/help/index.html");
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(manual.readAll());
    // Each section named in DialogHelpSections must appear in the manual as an element id.
    for (const DialogHelp& entry : DialogHelpSections())
        EXPECT_TRUE(html.contains(QStringLiteral("id=\"%1\"").arg(entry.section))) << entry.section;
    // [^.]* keeps both words inside one sentence, in either order.
    EXPECT_FALSE(html.contains(QRegularExpression("print shop[^.]*PNG|PNG[^.]*print shop"))) << "PNG advised for print shops";
}

TEST_F(MergeDialogs, AboutNamesTheVersion) {
    QString about;
    // Every modal is accepted as a QDialog; the text is kept only from a message box.
    ModalAnswerer answerer([&about](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) about = box->text();
        qobject_cast<QDialog*>(modal)->accept();
    });
    app->MainFrame().Action(cmd::kAppAbout)->trigger();
    // Any version of the form digits.digits passes.
    EXPECT_TRUE(QRegularExpression("Version \\d+\\.\\d+").match(about).hasMatch()) << about.toStdString();
}
