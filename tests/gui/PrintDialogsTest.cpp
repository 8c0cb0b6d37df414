/*
 * Checks the print options, print layout editor, image export and print-shop export dialogs. The
 * first tests build a print dialog alone, over a layouts store made from a sandboxed installed
 * file and a user file, and check how a chosen stock fills the fields in the display unit and what
 * OK hands back in inches. The command tests start the whole program with a design, answer each
 * modal through a ModalAnswerer, and inspect the PNGs and PDFs written, using pdfinfo, QPDF and
 * rasterised pages. PrintToFile drives the system print dialog to a PDF file, so printing is
 * checked without a physical printer.
 */
#include "app/DisplayUnit.h"
#include "app/SettingsStore.h"
#include "document/QuillonDoc.h"
#include "elements/BasicShapes.h"
#include "gui/ChildFrame.h"
#include "gui/CommandIds.h"
#include "gui/GuiTestSupport.h"
#include "gui/MainFrame.h"
#include "gui/QuillonApp.h"
#include "export/ExportOptionRules.h"
#include "export/PdfProbe.h"
#include "export/PdfStructureProbe.h"
#include "export/printshop/CmykProfile.h"
#include "gui/printing/CalibrationBox.h"
#include "gui/printing/PDFOptionsDlg.h"
#include "gui/printing/PrintDlg.h"
#include "gui/printing/PrintLayoutDlg.h"
#include "gui/printing/ChosenProfile.h"
#include "gui/printing/PrintShopDlg.h"
#include "elements/TextElement.h"
#include "printing/PrintOptionRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenuBar>
#include <QRegularExpression>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QStatusBar>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillon;
using namespace quillon::test;

namespace {

// One stock per line: a name, then fields the tests below read back as rows, columns, column gap,
// row gap, top margin, left margin, sheet width and height and card width and height, in inches.
const QByteArray kLetter = "Letter 10|5|2|0.0000|0.0000|0.5000|0.7500|8.5000|11.0000|3.5000|2.0000";
// A4 stock whose cards, 3.3465 x 2.1260 inch, differ from the default 3.5 x 2 inch design, which
// the card-mismatch test relies on.
const QByteArray kA4 = "A4 10|5|2|0.3897|0.1250|0.5556|0.6000|8.2677|11.6929|3.3465|2.1260";

// Answers the system print dialog as a user does: the PDF file entry, the file name typed, Print.
void PrintToFile(QWidget* modal, const QString& path) {
    auto* dialog = qobject_cast<QPrintDialog*>(modal);
    // Widgets inside Qt's own print dialog, looked up by object name; if any is missing, the
    // dialog is rejected so the run does not stall on it.
    auto* printers = modal->findChild<QComboBox*>("printers");
    auto* name = modal->findChild<QLineEdit*>("filename");
    QDialogButtonBox* buttons = nullptr;
    // Only the button box whose window is the print dialog itself holds its Print button, not one
    // inside a nested window.
    for (auto* box : modal->findChildren<QDialogButtonBox*>())
        if (box->window() == modal)
            buttons = box;
    if (!dialog || !printers || !name || !buttons) {
        ADD_FAILURE() << "not the print dialog expected: " << modal->windowTitle().toStdString();
        if (auto* other = qobject_cast<QDialog*>(modal))
            other->reject();
        return;
    }
    // When several entries contain PDF, the last one is chosen.
    for (int i = 0; i < printers->count(); ++i)
        if (printers->itemText(i).contains("PDF"))
            printers->setCurrentIndex(i);
    // Selects the proposed file name so the typed path replaces it.
    name->selectAll();
    QTest::keyClicks(name, path);
    buttons->button(QDialogButtonBox::Ok)->click();
}

// Empty output after a 30 second timeout, so the checks fail instead of hanging.
QByteArray PdfInfo(const QString& pdf) {
    QProcess info;
    info.start("pdfinfo", {pdf});
    return info.waitForFinished(30000) ? info.readAllStandardOutput() : QByteArray();
}

// Empty when the file cannot be opened, for example when it was never written.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct PrintDialogs : ::testing::Test {
    Sandbox sandbox;
    QString installed = sandbox.DataPath("paperstock.lay");
    QString user = sandbox.DataPath("user.lay");

    void SetUp() override {
        SetCurrentDisplayUnit(DisplayUnit::Inch);
        // Lines are separated by \r\n, the separator the saved user file is expected to keep.
        WriteFile(installed, kLetter + "\r\n" + kA4);
    }
    PrintLayoutStore Layouts() const { return PrintLayoutStore(installed, user); }
};

TEST_F(PrintDialogs, ChoosingALayoutFillsTheFieldsAndOkHandsBackInches) {
    // Shown in centimetres, so OK has to convert the fields back to inches.
    CPrintDlg dialog(Layouts(), PrintOptions{}, DisplayUnit::Centimetre, false);
    ASSERT_EQ(dialog.LayoutList()->count(), 2);
    EXPECT_EQ(dialog.LayoutList()->currentRow(), 0);
    // Letter's left margin of 0.75 inch shows as 1.91 cm.
    EXPECT_EQ(dialog.LengthBox(CPrintDlg::LeftMargin)->text(), "1.91");

    // Row 1 is A4: its 0.3897 inch column gap shows as 0.99 cm, its 0.125 inch row gap as 0.32 and
    // its 0.5556 inch top margin as 1.41.
    dialog.LayoutList()->setCurrentRow(1);
    EXPECT_EQ(dialog.RowsList()->currentText(), "5");
    EXPECT_EQ(dialog.ColumnsList()->currentText(), "2");
    EXPECT_EQ(dialog.LengthBox(CPrintDlg::ColumnGap)->text(), "0.99");
    EXPECT_EQ(dialog.LengthBox(CPrintDlg::RowGap)->text(), "0.32");
    EXPECT_EQ(dialog.LengthBox(CPrintDlg::TopMargin)->text(), "1.41");
    EXPECT_EQ(dialog.SheetSizeText()->text(), "Sheet Size: 20.98 x 29.69 cm");
    EXPECT_EQ(dialog.CardSizeText()->text(), "Card Size: 8.48 x 5.38 cm");

    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const PrintOptions& out = dialog.Options();
    // Converted back from the two-decimal centimetres shown, not taken from the stock's 0.125
    // inch.
    EXPECT_DOUBLE_EQ(out.settings.rowGap, 0.32 / 2.54);
    EXPECT_DOUBLE_EQ(out.settings.leftMargin, 1.52 / 2.54);
    // The card comes back in hundredths of an inch: 334 x 212 is the 8.48 x 5.38 cm shown.
    EXPECT_EQ(out.card, QSize(334, 212));
    EXPECT_EQ(out.sheet, QSize(827, 1169));  // through its two-decimal display, where the card is cut
    // Settings left untouched keep their defaults: the front side and one page.
    EXPECT_EQ(out.settings.sideToPrint, PrintSide::Front);
    EXPECT_EQ(out.settings.pages, 1);
}

TEST_F(PrintDialogs, AVerticalDesignUsesTheLayoutTransposedAndTypedValuesAreCleaned) {
    PrintOptions vertical;
    // Taller than wide, so the layout is used turned: Letter's 5 rows and 2 columns become 2 rows
    // and 5 columns, and its 0.75 inch left margin becomes the top margin.
    vertical.card = QSize(200, 350);
    vertical.settings.startRow = 3;
    CPrintDlg dialog(Layouts(), vertical, DisplayUnit::Inch, false);
    EXPECT_EQ(dialog.RowsList()->currentText(), "2");
    EXPECT_EQ(dialog.ColumnsList()->currentText(), "5");
    EXPECT_EQ(dialog.LengthBox(CPrintDlg::TopMargin)->text(), "0.75");
    EXPECT_EQ(dialog.StartRowBox()->text(), "3");  // the start cell carries over

    // Collects the message shown when OK is refused at the end.
    ModalAnswerer answerer;
    QLineEdit* start = dialog.StartRowBox();
    start->selectAll();
    // A typed 7 is cut down to 2, the last of the two rows.
    QTest::keyClicks(start, "7");
    EXPECT_EQ(start->text(), "2");  // not past the two rows
    QLineEdit* pages = dialog.PagesBox();
    pages->selectAll();
    // Zero pages becomes 1.
    QTest::keyClicks(pages, "0");
    EXPECT_EQ(pages->text(), "1");
    QLineEdit* margin = dialog.LengthBox(CPrintDlg::LeftMargin);
    // A margin of 16 is emptied when editing finishes, and OK is then refused with a message.
    margin->setText("16");
    Q_EMIT margin->editingFinished();
    EXPECT_EQ(margin->text(), "");
    dialog.accept();
    // The empty margin keeps OK from accepting.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(answerer.messages, QStringList({"Please enter a number."}));
}

TEST_F(PrintDialogs, AnEditedLayoutIsSavedToTheUsersLayoutsFile) {
    CPrintDlg dialog(Layouts(), PrintOptions{}, DisplayUnit::Inch, false);
    dialog.LayoutList()->setCurrentRow(1);
    // Answers Edit in the layout editor: box 0 is the name, given a | (the file's field
    // separator), and box 1 is the rows. Any other dialog is rejected.
    ModalAnswerer answerer([](QWidget* modal) {
        auto* editor = qobject_cast<CPrintLayoutDlg*>(modal);
        if (!editor)
            return static_cast<QDialog*>(modal)->reject();
        editor->Box(0)->setText("My|Stock");
        editor->Box(1)->setText("4");
        editor->accept();
    });
    // Edit opens on A4, the row chosen above.
    dialog.EditButton()->click();
    EXPECT_EQ(answerer.titles, QStringList({"Edit Print Layout"}));
    EXPECT_EQ(answerer.messages, QStringList());
    // The user file holds the Letter line unchanged and the edited A4 line, with its | turned into
    // / and its lengths rounded to two decimals, e.g. 0.3897 to 0.3900 and 0.125 to 0.1300.
    EXPECT_EQ(ReadAll(user).toStdString(), (kLetter + "\r\n" +
                                 "My/Stock|4|2|0.3900|0.1300|0.5600|0.6000|8.2700|11.6900|3.3500|2.1300").toStdString());
    EXPECT_EQ(ReadAll(installed), kLetter + "\r\n" + kA4);  // the installed file stays as shipped
    // The list shows the new name and keeps it chosen.
    EXPECT_EQ(dialog.LayoutList()->item(1)->text(), "My/Stock");
    EXPECT_EQ(dialog.LayoutList()->currentRow(), 1);
    EXPECT_EQ(dialog.RowsList()->currentText(), "4");
}

// The whole program: a design window and its commands.
struct PrintCommandsTest : ProgramWithDesignTest {
    // Written before the base SetUp, so the program it starts finds only the Letter stock.
    void SetUp() override {
        WriteFile(sandbox.DataPath("paperstock.lay"), kLetter);
        ProgramWithDesignTest::SetUp();
    }
};

TEST_F(PrintCommandsTest, ExportToPngAtTwoHundredDpiWritesTheCardsPixelSize) {
    const QString path = sandbox.DataPath("out/card");
    WriteFile(path + ".keep", {});
    ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* options = qobject_cast<CPDFOptionsDlg*>(modal)) {
            EXPECT_TRUE(options->SidesGroup()->isHidden());  // a one-sided design
            options->TakeChosenFile(path, kPngFilterIndex);  // what Browse does with the chooser's answer
            EXPECT_EQ(options->DpiList()->currentText(), QString::number(kDefaultExportDpi));
            options->DpiList()->setCurrentText("200");
            options->AmountList()->setCurrentIndex(1);
            EXPECT_FALSE(options->ChangeButton()->isEnabled());
            options->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->accept();
        }
    });
    // The options dialog and then the success message come up as modals.
    app->RunCommand(cmd::kSaveAsImage);
    EXPECT_EQ(answerer.titles, QStringList({"Options - Save As PDF or Image"}));
    EXPECT_EQ(answerer.messages, QStringList({"Image file has been successfully created at:\n" + path + ".png"}));
    QImageReader reader(path + ".png");
    EXPECT_EQ(reader.format(), "png");
    const QImage image = reader.read();
    // 3.5 x 2 inches at 200 dpi is 700 x 400 pixels.
    EXPECT_EQ(image.size(), QSize(700, 400));
    // The resolution stored in the PNG: dots per metre times 0.0254 metres per inch gives 200.
    EXPECT_EQ(qRound(image.dotsPerMeterX() * 0.0254), 200);
    // The progress bar has gone and every pane is back, shown.
    EXPECT_EQ(app->MainFrame().PaneText(0), "Ready");
    EXPECT_EQ(app->MainFrame().PaneText(1), "Card Size: 3.500 x 2.000 inch");
    // Direct child labels only, which are the status bar's own panes.
    for (QLabel* pane : app->MainFrame().statusBar()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(pane->isVisible()) << pane->text().toStdString();
}

TEST_F(PrintCommandsTest, PrintPreviewShowsBothSidesOfEverySheet) {
    CQuillonDoc& doc = design->Document();
    // Two sides with a rectangle on the back, so every sheet prints as a front page and a back
    // page.
    doc.SetSideCount(2);
    auto back = std::make_unique<CRectangle>(QPoint(100, 100), QPoint(200, 200));
    back->m_side = 2;
    doc.AddElement(std::move(back));

    int previewPages = -1;
    ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* options = qobject_cast<CPrintDlg*>(modal)) {
            // 3 sheets, each with a front and a back, make the 6 preview pages checked below.
            options->PagesBox()->setText("3");
            // A second answerer, alive only for the click below, collects the explanation shown on
            // choosing both sides.
            ModalAnswerer duplexHelp;
            options->SideButton(PrintSide::Both)->click();  // explains duplex printing first
            EXPECT_EQ(duplexHelp.messages.size(), 1);
            EXPECT_TRUE(duplexHelp.messages.value(0).startsWith("Select this option if your card has content in both sides,"));
            options->accept();
        } else if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
            // The preview dialog's QPrintPreviewWidget reports how many pages it laid out.
            auto* pages = preview->findChild<QPrintPreviewWidget*>();
            ASSERT_TRUE(pages);
            previewPages = pages->pageCount();
            preview->reject();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->accept();
        }
    });
    app->RunCommand(cmd::kFilePrintPreview);
    EXPECT_EQ(answerer.titles, QStringList({"Print Options", "Print Preview"}));
    EXPECT_EQ(previewPages, 6);
}

// Profile File... in Export for Print Shop: a file that is no CMYK profile is refused with a
// message, the shop's CMYK profile (here a copy of ghostscript's) is taken through the file
// chooser, and the file's output intent carries exactly that profile.
TEST_F(PrintCommandsTest, PrintShopExportTakesTheShopsProfileThroughTheFileChooser) {
    const QString shopProfile = sandbox.DataPath("shop-cmyk.icc");
    ASSERT_TRUE(QFile::copy(DefaultCmykProfilePath(), shopProfile));
    const QString notCmyk = sandbox.DataPath("screen.icc");
    // Plain text, to be refused as a profile.
    WriteFile(notCmyk, "not a colour profile");
    const QString path = sandbox.DataPath("shop.pdf");
    QString chosenPath;
    ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<CPrintShopDlg*>(modal)) {
            QPushButton* file = nullptr;
            // Found by its text, mnemonic included.
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == "Profile &File...")
                    file = button;
            ASSERT_TRUE(file);
            file->click();  // the refused file
            file->click();  // the shop's profile
            // The profile box keeps the profile's path as item data.
            chosenPath = dialog->ProfileBox()->currentData().toString();
            QTest::keyClicks(dialog->PathBox(), path);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        } else if (auto* chooser = qobject_cast<QFileDialog*>(modal)) {
            // The chooser's own title is already in titles when the handler runs, so the first
            // chooser sees a count of 1 and gets the refused file, and the second gets the shop's
            // profile.
            ChooseInFileDialog(*chooser, answerer.titles.count("CMYK Output Profile") == 1 ? notCmyk : shopProfile);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->accept();
        }
    });
    app->RunCommand(cmd::kExportPrintShop);

    EXPECT_EQ(answerer.titles,
              QStringList({"Export for Print Shop", "CMYK Output Profile", "CMYK Output Profile"}));
    ASSERT_EQ(answerer.messages.size(), 2);
    // The other message is the success notice.
    EXPECT_EQ(answerer.messages[0], notCmyk + " is no CMYK output profile.");
    EXPECT_EQ(chosenPath, shopProfile);
    // QPDF reads the written file so the output intent's embedded profile can be compared byte for
    // byte with the chosen file.
    QPDF pdf;
    pdf.processFile(path.toLocal8Bit().constData());
    QFile original(shopProfile);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray icc = original.readAll();
    EXPECT_EQ(test::StreamText(pdf.getRoot().getKey("/OutputIntents").getArrayItem(0).getKey("/DestOutputProfile")),
              icc.toStdString());
    EXPECT_EQ(ChosenProfilePath(), shopProfile) << "the next export starts with it";
    // The chosen profile is kept for later exports, so it is cleared here to leave the next test
    // with the default.
    ChosenProfilePath().clear();
}

// File > Export for Print Shop... on a two-sided design with a text at the card's edge: the
// preflight names the text and the colour conversion, a bleed over 5 mm is refused, and the
// file has the chosen boxes and is PDF/X-4 in CMYK for the profile shown.
TEST_F(PrintCommandsTest, PrintShopExportThroughTheMenuWritesTheChosenBleedAndMarks) {
    CQuillonDoc& doc = design->Document();
    doc.SetSideCount(2);
    auto text = std::make_unique<CText>(QPoint(52, 60), QPoint(300, 90));
    text->m_text = "Edge text";
    doc.AddElement(std::move(text));
    const QString path = sandbox.DataPath("shop.pdf");

    QStringList preflight, refusals;
    QString profileName;
    ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<CPrintShopDlg*>(modal)) {
            for (int i = 0; i < dialog->PreflightList()->count(); ++i)
                preflight << dialog->PreflightList()->item(i)->text();
            profileName = dialog->ProfileBox()->currentText();
            // Before any choice, the default CMYK profile is selected and the first side button is
            // checked.
            EXPECT_EQ(dialog->ProfileBox()->currentData().toString(), DefaultCmykProfilePath());
            EXPECT_TRUE(dialog->SideButton(0)->isChecked());
            QTest::keyClicks(dialog->PathBox(), path);
            QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            dialog->BleedBox()->selectAll();
            QTest::keyClicks(dialog->BleedBox(), "0.3");  // inches: 7.6 mm
            {
                ModalAnswerer refusal;
                ok->click();
                refusals = refusal.messages;
            }
            dialog->BleedBox()->selectAll();
            QTest::keyClicks(dialog->BleedBox(), "0.1");
            // 0.1 inch (2.54 mm) is within the 5 mm limit; the crop marks add the 7 mm in the
            // TrimBox check below.
            dialog->CropMarksBox()->click();
            ok->click();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->accept();
        }
    });
    QAction* entry = nullptr;
    // Finds the entry through the real File menu by its text, mnemonics included.
    for (QAction* menu : app->MainFrame().menuBar()->actions())
        if (menu->text() == "&File")
            for (QAction* item : menu->menu()->actions())
                if (item->text() == "Export for Print S&hop...")
                    entry = item;
    ASSERT_TRUE(entry);
    entry->trigger();

    EXPECT_EQ(answerer.titles, QStringList({"Export for Print Shop"}));
    EXPECT_EQ(refusals, QStringList({"The bleed must be between 0 and 5 mm."}));
    EXPECT_EQ(answerer.messages, QStringList({"PDF file has been successfully created at:\n" + path}));
    ASSERT_GE(preflight.size(), 2);
    // Exactly one preflight line names the text, on the front.
    EXPECT_TRUE(preflight.filter("Front: the text \"Edge text\" is 0.").size() == 1) << preflight.join('\n').toStdString();
    // The last preflight line names the colour conversion for the profile shown in the box.
    EXPECT_TRUE(preflight.last().startsWith("Colours are converted to CMYK for " + profileName))
        << preflight.last().toStdString();

    QPDF pdf;
    pdf.processFile(path.toLocal8Bit().constData());
    // PDF 1.6, with a GTS_PDFX output intent in CMYK whose condition is the shown profile's name,
    // and no DeviceRGB used anywhere.
    EXPECT_EQ(pdf.getPDFVersion(), "1.6");
    EXPECT_EQ(test::OutputIntent(pdf), (std::pair<std::string, std::string>{"/GTS_PDFX", "CMYK"}));
    EXPECT_EQ(pdf.getRoot().getKey("/OutputIntents").getArrayItem(0).getKey("/OutputCondition").getUTF8Value(),
              profileName.toStdString());
    EXPECT_EQ(test::DeviceRgbUses(pdf), std::vector<std::string>{});

    QProcess info;
    // The boxes of page 2 only, the back side.
    info.start("pdfinfo", {"-box", "-f", "2", "-l", "2", path});
    ASSERT_TRUE(info.waitForFinished(10000));
    const QString boxes = QString::fromUtf8(info.readAllStandardOutput());
    // 0.1 inch of bleed is 7.2 points; the marks take 7 mm more.
    const double margin = 7.2 + 7 * 72 / 25.4, w = doc.CardWidth() * 0.72, h = doc.CardHeight() * 0.72;
    // For the 3.5 x 2 inch card: margin = 7.2 + 19.84 = 27.04 pt, and the card is 252 x 144 pt, so
    // the TrimBox reads 27.04 27.04 279.04 171.04.
    const QString trim = QString::asprintf("%8.2f %8.2f %8.2f %8.2f", margin, margin, margin + w, margin + h);
    EXPECT_TRUE(boxes.contains("Page    2 TrimBox:   " + trim)) << boxes.toStdString();
    // Two pages: the front and the back.
    EXPECT_TRUE(boxes.contains(QRegularExpression("\\nPages: +2\\n")));
}

TEST_F(PrintCommandsTest, BothSidesOfALetterLayoutPrintThroughTheRealDialogsOnLetterPaper) {
    CQuillonDoc& doc = design->Document();
    doc.SetSideCount(2);
    doc.SetBackgroundColor(1, qRgb(255, 255, 200));
    doc.SetBackgroundColor(2, qRgb(20, 30, 90));  // a dark back, with no element on it
    // The printer is set to A4 on purpose; the Letter layout must still give letter paper, 612 x
    // 792 points.
    app->Printer().setPageSize(QPageSize(QPageSize::A4));
    const QString pdf = sandbox.DataPath("printed.pdf");
    ModalAnswerer answerer([&](QWidget* modal) {
        if (qobject_cast<QPrintDialog*>(modal)) {
            PrintToFile(modal, pdf);
        } else if (auto* options = qobject_cast<CPrintDlg*>(modal)) {
            options->SideButton(PrintSide::Both)->click();
            options->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->accept();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->accept();  // the print way chooser: print from this application
        }
    });
    app->RunCommand(cmd::kFilePrint);
    // Three modals came up, and the second of them must be Print Options.
    ASSERT_EQ(answerer.titles.size(), 3) << answerer.titles.join(", ").toStdString();
    EXPECT_EQ(answerer.titles[1], "Print Options");
    EXPECT_TRUE(QString::fromUtf8(PdfInfo(pdf)).contains(QRegularExpression("Page size: +612 x 792 pts \\(letter\\)"))) << PdfInfo(pdf).toStdString();
    // Both sides print, one page each.
    ASSERT_EQ(test::PdfPageCount(pdf), 2);
    // The middle of cell (1, 1), at 0.75 and 0.5 inch margins, on each side.
    const QPoint cell(75 + 175, 50 + 100);
    // At 100 dpi the point is 75 + 175 pixels across and 50 + 100 down: each margin plus half of a
    // 3.5 x 2 inch card.
    EXPECT_TRUE(test::NearColour(test::RasterisePdfPage(pdf, 1, 100).pixel(cell), qRgb(255, 255, 200)));
    // The back prints its dark background even though no element is on it.
    EXPECT_TRUE(test::NearColour(test::RasterisePdfPage(pdf, 2, 100).pixel(cell), qRgb(20, 30, 90)));
}

TEST_F(PrintCommandsTest, ThePrintersCalibrationAndTheTurnAreKeptAndMoveThePrint) {
    design->Document().SetBackgroundColor(1, qRgb(20, 30, 90));  // the cells show where they print
    const QString pdf = sandbox.DataPath("calibrated.pdf");
    ModalAnswerer answerer([&](QWidget* modal) {
        if (qobject_cast<QPrintDialog*>(modal)) {
            PrintToFile(modal, pdf);
        } else if (auto* options = qobject_cast<CPrintDlg*>(modal)) {
            // Turn index 1 and a 0.25 inch horizontal offset must still be there when the options
            // open next time.
            options->TurnList()->setCurrentIndex(1);
            options->Calibration()->FieldBox(kOffsetXField)->setText("0.25");
            options->Calibration()->FieldBox(kScaleField)->setText("120");
            options->accept();  // refused with a message: the dialog stays open
            EXPECT_TRUE(options->isVisible());
            options->Calibration()->FieldBox(kScaleField)->setText("100");
            options->accept();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->accept();
        }
    });
    app->RunCommand(cmd::kFilePrint);
    // The refused scale is the only message.
    EXPECT_EQ(answerer.messages, QStringList({"The printer's scale must lie between 90 and 110 %."}));
    ASSERT_EQ(test::PdfPageCount(pdf), 1);
    const QImage page = test::RasterisePdfPage(pdf, 1, 100);
    int first = -1;
    // Scans row 150 for the first pixel that is not white, where the dark card background begins.
    for (int x = 0; x < page.width() && first < 0; ++x)
        if (page.pixel(x, 150) != qRgb(255, 255, 255))
            first = x;
    // At 100 dpi the 0.25 inch offset is 25 pixels past the 75 pixel margin.
    EXPECT_EQ(first, 75 + 25);  // the left margin moved by the offset

    // The next opening shows both choices again.
    ModalAnswerer reopened([&](QWidget* modal) {
        if (auto* options = qobject_cast<CPrintDlg*>(modal)) {
            EXPECT_EQ(options->TurnList()->currentIndex(), 1);
            EXPECT_EQ(options->Calibration()->FieldBox(kOffsetXField)->text(), "0.25");
            options->reject();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
    });
    // Print Preview opens the same options dialog, which shows the kept settings.
    app->RunCommand(cmd::kFilePrintPreview);
    EXPECT_EQ(reopened.titles.value(0), "Print Options");
}

TEST_F(PrintCommandsTest, TestSheetButtonsPrintThroughThePrintDialogAndTellHowToReadThem) {
    // One case per test-sheet button: the page count its PDF must have and a phrase from its
    // how-to message.
    struct Case {
        const char* button;
        int pages;
        const char* howTo;
    } cases[] = {{"Print calibration sheet", 1, "Horizontal offset: measure from the paper's left edge"},
                 {"Print duplex test sheet", 2, "Hold the sheet against the light"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // One PDF per button, named from the button text with spaces turned into dashes.
        const QString pdf = sandbox.DataPath(QString(c.button).replace(' ', '-') + ".pdf");
        ModalAnswerer answerer([&](QWidget* modal) {
            if (qobject_cast<QPrintDialog*>(modal)) {
                PrintToFile(modal, pdf);
            } else if (auto* options = qobject_cast<CPrintDlg*>(modal)) {
                QPushButton* button = nullptr;
                for (QPushButton* b : options->findChildren<QPushButton*>())
                    if (b->text() == c.button && b->isVisible())
                        button = b;
                if (button)
                    button->click();  // the print dialog and the how-to open over the options
                else
                    ADD_FAILURE() << "no button " << c.button;
                // Rejecting the options ends the command, so no preview opens.
                options->reject();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                box->accept();
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            }
        });
        app->RunCommand(cmd::kFilePrintPreview);
        const QStringList howTo = answerer.messages;
        // The how-to must be the only message.
        ASSERT_EQ(howTo.size(), 1) << howTo.join(" | ").toStdString();
        EXPECT_TRUE(howTo[0].contains(c.howTo)) << howTo[0].toStdString();
        EXPECT_EQ(test::PdfPageCount(pdf), c.pages);
    }
}

// Print Preview of the new 3.5 x 2 inch design: choosing A4 stock for 85 x 54 mm cards is told in
// the print options, which offer the letter stock that fits, and again under the preview.
TEST_F(PrintCommandsTest, AStockOfAnotherCardSizeIsToldAndTheStocksThatFitAreOffered) {
    // Both stocks this time: Letter, whose cards match the design, and A4, whose cards differ.
    WriteFile(sandbox.DataPath("paperstock.lay"), kLetter + "\r\n" + kA4);
    QString previewNote;
    ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* options = qobject_cast<CPrintDlg*>(modal)) {
            QLabel* mismatch = options->MismatchText();
            EXPECT_TRUE(mismatch->isHidden());  // the first layout is the design's card
            options->LayoutList()->setCurrentRow(1);
            EXPECT_FALSE(mismatch->isHidden());
            EXPECT_TRUE(mismatch->text().contains("The design's card is 3.50 x 2.00 inch, but this stock's cards are "
                                                  "3.35 x 2.13 inch: the printed cards will not meet the stock's "
                                                  "pre-cut cards."))
                << mismatch->text().toStdString();
            // The stocks that fit are offered as links whose target is their row in the list.
            EXPECT_TRUE(mismatch->text().contains("Layouts made for the design's card: <a href=\"0\">Letter 10</a>."));
            Q_EMIT mismatch->linkActivated("0");  // the offered layout, clicked
            EXPECT_EQ(options->LayoutList()->currentRow(), 0);
            EXPECT_TRUE(mismatch->isHidden());
            options->LayoutList()->setCurrentRow(1);  // the wrong stock after all
            options->accept();
        } else if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
            // The note under the preview is found by its object name; if it is absent, previewNote
            // stays empty and the checks below fail.
            if (auto* note = preview->findChild<QLabel*>("cardMismatch"))
                previewNote = note->text();
            preview->reject();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->accept();
        }
    });
    app->RunCommand(cmd::kFilePrintPreview);
    EXPECT_EQ(answerer.titles, QStringList({"Print Options", "Print Preview"}));
    EXPECT_TRUE(previewNote.startsWith("The design's card is 3.50 x 2.00 inch")) << previewNote.toStdString();
    // Under the preview the stock's name is plain text, not a link.
    EXPECT_TRUE(previewNote.endsWith("Layouts made for the design's card: Letter 10."));
}

}  // namespace
