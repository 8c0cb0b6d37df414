#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <map>

#include "document/QuillonDoc.h"
#include "elements/TextElement.h"
#include "export/ExportOptionRules.h"
#include "gui/AccessibilityCheck.h"
#include "gui/ChildFrame.h"
#include "gui/CommandIds.h"
#include "gui/GuiTestSupport.h"
#include "gui/MainFrame.h"
#include "gui/QuillonApp.h"
#include "gui/merge/MergePrintDlg.h"
#include "gui/merge/QrCodeDlg.h"
#include "gui/printing/LayoutPreviewBox.h"
#include "gui/printing/PDFOptionsDlg.h"
#include "gui/printing/PrintDlg.h"
#include "gui/printing/PrintLayoutDlg.h"
#include "gui/printing/PrintShopDlg.h"
#include "gui/printing/PrintWays.h"
#include "printing/PrintLayoutStore.h"
#include "printing/PrintOptionRules.h"

using namespace quillon;
using namespace quillon::test;

namespace {

const QByteArray kLetter = "Letter 10|5|2|0.0000|0.0000|0.5000|0.7500|8.5000|11.0000|3.5000|2.0000";

// What the check found in one dialog: its problems and the screen reader's name of the control
// that has the focus when it opens.
struct Seen {
    QStringList problems;
    QString focus;
};

// The program with a two-sided design whose text has a merge field, so that every printing,
// export and merge dialog opens.
struct AccessibilityPrinting : ProgramWithDesignTest {
    void SetUp() override {
        WriteFile(sandbox.DataPath("paperstock.lay"), kLetter);
        ProgramWithDesignTest::SetUp();
        if (!design)
            return;
        CQuillonDoc& doc = design->Document();
        doc.SetSideCount(2);
        auto text = std::make_unique<CText>(QPoint(60, 60), QPoint(380, 120));
        text->m_text = "{{_NAME_}}";
        doc.AddElement(std::move(text));
    }

    // Runs `command` and answers its windows as a keyboard user who looks at each dialog: every
    // dialog of printing, export and merge is checked as it opens (keyed by its class, the print
    // options dialog of Change... as "CPrintDlg export"); the print options open their layout
    // editor, the export options their print options; the print way goes on to print here.
    std::map<QString, Seen> Run(int command) {
        std::map<QString, Seen> seen;
        ModalAnswerer answerer([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                return box->accept();
            QString key = QString::fromLatin1(modal->metaObject()->className()).remove("quillon::");
            if (key == "CPrintDlg" && qobject_cast<CPDFOptionsDlg*>(modal->parentWidget()))
                key += " export";
            if (key.startsWith('C'))
                seen[key] = {AccessibilityProblems(modal), AccessibleName(modal->focusWidget())};
            if (auto* ways = qobject_cast<CPrintWays*>(modal)) {
                ways->findChild<QPushButton*>()->click();  // Continue>> with "Print from this application"
                return;
            }
            if (auto* options = qobject_cast<CPrintDlg*>(modal); options && key == "CPrintDlg")
                options->EditButton()->click();
            if (auto* exportOptions = qobject_cast<CPDFOptionsDlg*>(modal))
                exportOptions->ChangeButton()->click();
            static_cast<QDialog*>(modal)->reject();
        });
        app->RunCommand(command);
        return seen;
    }
};

TEST_F(AccessibilityPrinting, EveryDialogNamesItsControlsKeepsReadingOrderAndFocusesTheFirstThingToFillIn) {
    ASSERT_NE(design, nullptr);
    const struct {
        int command;
        const char* dialog;
        QString focus;
    } cases[] = {
        {cmd::kFilePrint, "CPrintWays", "Print from this application"},
        {cmd::kFilePrint, "CPrintDlg", "Select Your Print Sheet Stock / Layout:"},
        {cmd::kFilePrintPreview, "CPrintLayoutDlg", "Layout Name:"},
        {cmd::kExportPdf, "CPDFOptionsDlg", "File name"},
        {cmd::kExportPdf, "CPrintDlg export", "Select Your Print Sheet Stock / Layout:"},
        {cmd::kExportPrintShop, "CPrintShopDlg", "PDF file"},
        {cmd::kMergePrint, "CMergePrintDlg", "People:"},
        {cmd::kInsertQrCode, "CQrCodeDlg", "My profile as a contact card (vCard)"},
    };
    std::map<int, std::map<QString, Seen>> runs;
    for (const auto& c : cases) {
        if (!runs.count(c.command))
            runs[c.command] = Run(c.command);
        const std::map<QString, Seen>& seen = runs[c.command];
        const auto found = seen.find(c.dialog);
        ASSERT_NE(found, seen.end()) << c.dialog << " did not open";
        EXPECT_TRUE(found->second.problems.isEmpty()) << c.dialog << ":\n"
                                                      << found->second.problems.join('\n').toStdString();
        EXPECT_EQ(found->second.focus.toStdString(), c.focus.toStdString()) << c.dialog;
    }
}

// The order the issue found broken (OK, the help links, the amount, Change..., Cancel, then the
// file box, with Browse and the resolution reached late): Tab pressed from the opening focus
// visits the dialog in reading order and comes back round.
TEST_F(AccessibilityPrinting, TabWalksTheExportOptionsInReadingOrder) {
    ASSERT_NE(design, nullptr);
    QStringList visited;
    ModalAnswerer answerer([&](QWidget* modal) {
        auto* dialog = qobject_cast<CPDFOptionsDlg*>(modal);
        if (!dialog)
            return static_cast<QDialog*>(modal)->reject();
        for (int i = 0; i < 12; ++i) {
            QWidget* focus = dialog->focusWidget();
            visited << AccessibleName(focus);
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        dialog->reject();
    });
    app->RunCommand(cmd::kExportPdf);
    // A drop-down list's name is its current entry (its label is told by relation); the sides are one stop,
    // the checked one, and the arrow keys move between them.
    EXPECT_EQ(visited.join(" | ").toStdString(),
              QStringList({"File name", "Browse...", "Click for help on File Type!", "300",
                           "Click here for Help on DPI", "Export both sides", export_texts::kSheetAmount,
                           "Change...", "OK", "Cancel", "File name", "Browse..."})
                  .join(" | ")
                  .toStdString());
}

// The layout preview takes the focus, says what it shows and follows the layout as it is typed.
TEST_F(AccessibilityPrinting, TheLayoutPreviewTellsTheCardsAndTheSheet) {
    ASSERT_NE(design, nullptr);
    QStringList described;
    ModalAnswerer answerer([&](QWidget* modal) {
        auto* dialog = qobject_cast<CPrintDlg*>(modal);
        if (!dialog)
            return static_cast<QDialog*>(modal)->reject();
        CLayoutPreviewBox* preview = dialog->Preview();
        EXPECT_EQ(AccessibleName(preview), "Layout Preview");
        EXPECT_TRUE(TabChain(dialog).contains(preview));
        described << preview->accessibleDescription();
        dialog->RowsList()->setCurrentIndex(2);
        dialog->StartRowBox()->selectAll();
        QTest::keyClicks(dialog->StartRowBox(), "2");
        described << preview->accessibleDescription();
        dialog->reject();
    });
    app->RunCommand(cmd::kFilePrintPreview);
    EXPECT_EQ(described.join(" | ").toStdString(),
              "2 x 5 cards on Letter 10 | 2 x 3 cards on Letter 10, printing from row 2, column 1");
}

}  // namespace

// The German translation, compiled from its source as the build does, reaches the dialogs' own
// texts and the engine's texts they show.
TEST_F(AccessibilityPrinting, TheGermanTranslationReachesTheDialogsAndTheEngineTexts) {
    ASSERT_NE(design, nullptr);
    QTemporaryDir compiled;
    const QString qm = compiled.filePath("quillon_printing_de.qm");
    QProcess lrelease;
    lrelease.start(QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lrelease",
                   {QUILLON_TRANSLATIONS_DIR "/quillon_printing_de.ts", "-qm", qm});
    ASSERT_TRUE(lrelease.waitForFinished(30000) && lrelease.exitCode() == 0)
        << lrelease.readAllStandardError().toStdString();
    QTranslator german;
    ASSERT_TRUE(german.load(qm));
    QCoreApplication::installTranslator(&german);
    QStringList titles, texts;
    ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* options = qobject_cast<CPDFOptionsDlg*>(modal)) {
            texts << AccessibleName(options->BrowseButton()) << options->AmountList()->itemText(1);
            options->ChangeButton()->click();
        } else if (auto* layout = qobject_cast<CPrintDlg*>(modal)) {
            for (QLabel* label : layout->findChildren<QLabel*>())
                if (label->text().startsWith("[TIP")) texts << label->text();
            texts << layout->Preview()->accessibleDescription();
        }
        titles << modal->windowTitle();
        static_cast<QDialog*>(modal)->reject();
    });
    app->RunCommand(cmd::kExportPdf);
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(titles.join(" | ").toStdString(), "Druckoptionen | Optionen - Als PDF oder Bild speichern");
    EXPECT_EQ(texts.join(" | ").toStdString(),
              QStringList({"Durchsuchen...", export_texts::kOneCardAmount,
                           "[TIPP: 1 Zoll = 2,54 cm\nIm Menü Extras/Optionen können Sie cm wählen]",
                           "2 x 5 Karten auf Letter 10"})
                  .join(" | ")
                  .toStdString())
        << "the one-card entry is an export text, translated by the main set";
}

// The print options' coloured notes keep their colours on a light window and take the palette's
// text colour where those would not read (a dark desktop); the focused preview is framed in the
// palette's highlight colour.
TEST(AccessibilityPrintingColours, NotesReadOnDarkPalettesAndTheFocusedPreviewIsFramed) {
    Sandbox sandbox;
    const QString layouts = sandbox.DataPath("paperstock.lay");
    WriteFile(layouts, kLetter);
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::Highlight, QColor(0xff, 0xa0, 0x00));
    const struct {
        const char* name;
        QPalette palette;
        QColor hint;
    } cases[] = {{"light", QPalette(QColor(0xef, 0xef, 0xef)), QColor(0, 0, 192)},
                 {"dark", dark, QColor(0xf0, 0xf0, 0xf0)}};
    const QPalette before = QApplication::palette();
    for (const auto& c : cases) {
        QApplication::setPalette(c.palette);
        CPrintDlg dialog(PrintLayoutStore(layouts, sandbox.DataPath("user.lay")), PrintOptions{},
                         DisplayUnit::Inch, false);
        dialog.show();
        QLabel* hint = nullptr;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == print_texts::kLayoutHint) hint = label;
        ASSERT_NE(hint, nullptr) << c.name;
        EXPECT_EQ(hint->palette().color(QPalette::WindowText), c.hint) << c.name;
        const QColor highlight = dialog.Preview()->palette().color(QPalette::Highlight);
        EXPECT_NE(dialog.Preview()->grab().toImage().pixelColor(1, 40), highlight)
            << c.name << ": framed unfocused";
        QApplication::setActiveWindow(&dialog);
        dialog.Preview()->setFocus();
        ASSERT_TRUE(dialog.Preview()->hasFocus()) << c.name;
        EXPECT_EQ(dialog.Preview()->grab().toImage().pixelColor(1, 40),
                  dialog.Preview()->palette().color(QPalette::Highlight))
            << c.name;
        dialog.reject();
    }
    QApplication::setPalette(before);
}
