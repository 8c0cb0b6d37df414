// The file commands driven as a user drives them: the real file dialog (type list, name box,
// Save button), the real export options dialog, and the files read back with other tools.
#include "app/DisplayUnit.h"
#include "app/SettingsStore.h"
#include "document/QuillonDoc.h"
#include "gui/ChildFrame.h"
#include "gui/CommandIds.h"
#include "gui/GuiTestSupport.h"
#include "gui/MainFrame.h"
#include "gui/InPlaceTextBox.h"
#include "gui/QuillonApp.h"
#include "gui/QuillonView.h"
#include "elements/TextElement.h"
#include "gui/printing/PDFOptionsDlg.h"
#include "export/PdfProbe.h"
#include "HostilePictures.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillon;
using namespace quillon::test;

namespace {

// What `file` makes of a file: its MIME type and its description.
QString FileCommand(const QString& path, bool mime) {
    QProcess p;
    p.start("file", mime ? QStringList{"-b", "--mime-type", path} : QStringList{"-b", path});
    if (!p.waitForFinished(10000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The design as quillon-cli reads it, or empty when it refuses the file.
QString DumpDesign(const QString& path) {
    QProcess p;
    p.start(QUILLON_CLI, {"dump", path});
    if (!p.waitForFinished(10000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

void ClickButton(QDialogButtonBox* buttons, QDialogButtonBox::StandardButton which) {
    ASSERT_TRUE(buttons);
    QPushButton* button = buttons->button(which);
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// What the file dialogs showed when they opened.
struct Opened {
    QString folder;
    QString name;
    QString type;
};

struct FileDialogsTest : ProgramWithDesignTest {
    QString folder;  // where the tests put their files
    std::vector<Opened> opened;

    void SetUp() override {
        ProgramWithDesignTest::SetUp();
        folder = sandbox.DataPath("out");
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    QString Out(const QString& name) const { return QDir(folder).filePath(name); }

    // Runs a command, answering its file dialog with `name` under `type` (a filter's start, or
    // the one preselected), the export options dialog at 100 DPI with OK, and every question and
    // message with Yes or OK. Returns the messages shown.
    QStringList Run(int command, const QString& name, const QString& type = {}) {
        ModalAnswerer answerer([&](QWidget* modal) {
            if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                opened.push_back({files->directory().absolutePath(), FileDialogName(*files),
                                  files->findChild<QComboBox*>("fileTypeCombo")->currentText()});
                ChooseInFileDialog(*files, name, type);
            } else if (auto* options = qobject_cast<CPDFOptionsDlg*>(modal)) {
                if (options->PathBox()->text().isEmpty()) QTest::mouseClick(options->BrowseButton(), Qt::LeftButton);
                QTest::keyClick(options->DpiList(), Qt::Key_Home);
                ClickButton(options->findChild<QDialogButtonBox*>(), QDialogButtonBox::Ok);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                if (QAbstractButton* yes = box->button(QMessageBox::Yes)) yes->click();
                else box->accept();
            }
        });
        app->MainFrame().Action(command)->trigger();
        return answerer.messages;
    }
};

}  // namespace

TEST_F(FileDialogsTest, ExportAsPdfWritesTheTypeTheNameOrElseTheChosenFilterSays) {
    struct Case {
        const char* typed;
        const char* filter;  // empty: the one preselected (PDF)
        const char* written;
        const char* mime;
    } cases[] = {
        {"sheet.pdf", "", "sheet.pdf", "application/pdf"},
        {"sheet", "", "sheet.pdf", "application/pdf"},
        {"sheet", "Bitmap", "sheet.bmp", "image/bmp"},
        {"sheet", "JPEG", "sheet.jpg", "image/jpeg"},
        {"sheet", "GIF", "sheet.gif", "image/gif"},
        {"sheet", "PNG", "sheet.png", "image/png"},
        {"sheet", "Tiff", "sheet.tif", "image/tiff"},
        {"typed.png", "", "typed.png", "image/png"},     // a known typed extension decides
        {"typed.pdf", "PNG", "typed.pdf", "application/pdf"},
        {"odd.xyz", "JPEG", "odd.xyz.jpg", "image/jpeg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " under " + c.filter);
        const QString written = Out(c.written);
        const QStringList messages = Run(cmd::kExportPdf, Out(c.typed), c.filter);
        const bool pdf = QString(c.mime) == "application/pdf";
        EXPECT_EQ(messages, QStringList({(pdf ? "PDF file has been successfully created at:\n"
                                              : "Image file has been successfully created at:\n") + written}));
        EXPECT_EQ(FileCommand(written, true), c.mime);
        if (pdf) EXPECT_EQ(PdfPageCount(written), 1);
        if (QString(c.written) != "sheet.png") QFile::remove(written);  // the next case writes afresh
    }
    // The dialog opened with the PDF type and an empty name.
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.front().type, "PDF file(*.pdf)");
    EXPECT_EQ(opened.front().name, "");
    // Image types give one card side on a letter sheet at 100 DPI.
    EXPECT_EQ(FileCommand(Out("sheet.png"), false).section(',', 1, 1).trimmed(), "850 x 1100");
}

// A name typed on the card in the in-place editor is saved through the Save As dialog and read back
// exactly by quillon-cli.
TEST_F(FileDialogsTest, ANameOfAnyScriptTypedOnTheCardIsSavedExactly) {
    const QString name = QString::fromUtf8("Łukasz Żółw · Αθηνά · 山田 · Dvořák €");
    auto owned = std::make_unique<CText>(QPoint(100, 100), QPoint(300, 140));
    owned->m_text = "Old";
    owned->m_side = design->Document().CurrentSide();
    design->Document().AddElement(std::move(owned));
    design->View().viewport()->update();
    QTest::mouseDClick(design->View().viewport(), Qt::LeftButton, {}, ViewPoint(*design, {150, 120}));
    CInPlaceTextBox* box = design->View().TextBox();
    ASSERT_TRUE(box && box->isVisible());
    box->selectAll();
    // Key presses carrying each character, as a keyboard layout of that script sends them
    // (QTest::keyClicks knows only Latin-1 keys).
    for (const QChar c : name)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    box->Finish();

    Run(cmd::kFileSaveAs, Out("names.qcd"));
    const QJsonDocument dump = QJsonDocument::fromJson(DumpDesign(Out("names.qcd")).toUtf8());
    const QJsonArray elements = dump.object()["elements"].toArray();
    ASSERT_FALSE(elements.isEmpty());
    EXPECT_EQ(elements.last().toObject()["text"].toString(), name);
}

TEST_F(FileDialogsTest, SaveAsWithABareNameAsksAboutTheRealFileAndWritesADesign) {
    WriteFile(Out("card.qcd"), "an older file");
    const QStringList messages = Run(cmd::kFileSaveAs, Out("card"));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.value(0).contains("card.qcd already exists")) << messages.value(0).toStdString();
    EXPECT_TRUE(DumpDesign(Out("card.qcd")).contains("\"cardWidth\""));
    EXPECT_FALSE(QFileInfo::exists(Out("card.")));
    EXPECT_EQ(design->Title(), "card.qcd");
    EXPECT_EQ(design->Document().PathName(), Out("card.qcd"));

    // The first dialog opened in the documents folder (or the nearest one that exists) with no
    // name; the next one opens where the design was saved.
    ASSERT_EQ(opened.size(), 1u);
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    while (!QFileInfo(documents).isDir()) documents = QFileInfo(documents).absolutePath();
    EXPECT_EQ(opened[0].folder, QFileInfo(documents).absoluteFilePath());
    EXPECT_EQ(opened[0].name, "");
    Run(cmd::kFileSaveAs, Out("again"));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].folder, folder);
    EXPECT_EQ(opened[1].name, "");
}

TEST_F(FileDialogsTest, SaveAsWithThePdfTypeExportsAndKeepsTheDesignsOwnName) {
    const QStringList messages = Run(cmd::kFileSaveAs, Out("proof"), "Adobe PDF");
    EXPECT_EQ(messages, QStringList({"PDF file has been successfully created at:\n" + Out("proof.pdf")}));
    EXPECT_EQ(FileCommand(Out("proof.pdf"), true), "application/pdf");
    EXPECT_EQ(PdfPageCount(Out("proof.pdf")), 1);
    EXPECT_EQ(design->Title(), "Untitled1");
    EXPECT_TRUE(design->Document().PathName().isEmpty());
}

TEST_F(FileDialogsTest, SaveAsImageOffersPngAndAddsItsExtension) {
    Run(cmd::kSaveAsImage, Out("shop"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].type, "PNG image(*.png)");
    EXPECT_EQ(FileCommand(Out("shop.png"), true), "image/png");
}

TEST_F(FileDialogsTest, ABareNameGetsTheExtensionOfTheSaveAndTemplateDialogs) {
    Run(cmd::kSaveAsTemplate, "mine");  // typed relative to the folder it opened in: the user's templates
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].folder, sandbox.DataPath("home/quillon/Templates"));
    EXPECT_TRUE(DumpDesign(sandbox.DataPath("home/quillon/Templates/mine.qtp")).contains("\"cardWidth\""));

    Run(cmd::kFileSave, Out("first"));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].name, "Untitled1");  // a new design proposes its title
    EXPECT_TRUE(DumpDesign(Out("first.qcd")).contains("\"cardWidth\""));
    EXPECT_EQ(design->Title(), "first.qcd");
}

TEST_F(FileDialogsTest, PictureDialogsOpenInTheirFoldersThenWhereTheLastPictureCameFrom) {
    for (const char* sub : {"Graphics", "Backgrounds", "mine"}) ASSERT_TRUE(QDir().mkpath(sandbox.DataPath(sub)));
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(sandbox.DataPath("mine/logo.png")));

    Run(cmd::kInsertPicture, sandbox.DataPath("mine/logo.png"));
    Run(cmd::kInsertPicture, QString());  // cancelled
    Run(cmd::kSelectBackground, QString());
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].folder, sandbox.DataPath("Graphics"));
    EXPECT_EQ(opened[1].folder, sandbox.DataPath("mine"));
    EXPECT_EQ(opened[2].folder, sandbox.DataPath("Backgrounds"));
    for (const Opened& o : opened) EXPECT_EQ(o.name, "");
}

// A picture chosen in the real dialog that gives no picture (an SVG that would take seconds to
// draw) is told in a message box and adds nothing to the design.
TEST_F(FileDialogsTest, APictureThatCannotBeReadIsToldAndNothingIsInserted) {
    const QByteArray comb = CombSvg();
    QFile svg(Out("comb.svg"));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly) && svg.write(comb) == comb.size());
    svg.close();
    const std::size_t before = design->Document().Elements().size();

    EXPECT_EQ(Run(cmd::kInsertPicture, svg.fileName()),
              QStringList{"Cannot read the picture \"" + svg.fileName() + "\"."});
    EXPECT_EQ(design->Document().Elements().size(), before);
    EXPECT_FALSE(design->Document().IsModified());
}

// After a shipped template was opened (File > Open lists templates as a type), exports go to
// the user's own folders: Documents first, then the folder last exported to; a name typed into
// the export options is taken as well as one chosen with Browse.
TEST_F(FileDialogsTest, ExportChoosersStartInTheUsersFoldersAndTheOptionsTakeATypedName) {
    const QString shipped = sandbox.DataPath("Templates/Classic.qtp");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(shipped).path()));
    ASSERT_TRUE(QFile::copy(QUILLON_RESOURCES_DIR "/Templates/Classic.qtp", shipped));
    Run(cmd::kFileOpen, shipped, "Quillon Templates");
    CChildFrame* fromTemplate = app->MainFrame().ActiveDesignWindow();
    ASSERT_NE(fromTemplate, design) << "the template opens as a design of its own";
    EXPECT_TRUE(fromTemplate->Document().PathName().isEmpty());

    Run(cmd::kExportPdf, Out("first.pdf"));
    ASSERT_EQ(opened.size(), 2u);
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    while (!QFileInfo(documents).isDir()) documents = QFileInfo(documents).absolutePath();
    EXPECT_EQ(opened[1].folder, QFileInfo(documents).absoluteFilePath()) << "not the program's templates";
    EXPECT_EQ(PdfPageCount(Out("first.pdf")), 1);
    Run(cmd::kExportPdf, Out("second.pdf"));
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[2].folder, folder);

    QStringList messages;
    ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* options = qobject_cast<CPDFOptionsDlg*>(modal)) {
            options->PathBox()->setFocus();
            QTest::keyClicks(options->PathBox(), Out("typed"));
            QTest::keyClick(options->DpiList(), Qt::Key_Home);
            ClickButton(options->findChild<QDialogButtonBox*>(), QDialogButtonBox::Ok);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            box->accept();
        } else {
            FAIL() << "unexpected " << modal->windowTitle().toStdString();
        }
    });
    app->MainFrame().Action(cmd::kExportPdf)->trigger();
    EXPECT_EQ(messages, QStringList({"PDF file has been successfully created at:\n" + Out("typed.pdf")}));
    EXPECT_EQ(FileCommand(Out("typed.pdf"), true), "application/pdf");
}
