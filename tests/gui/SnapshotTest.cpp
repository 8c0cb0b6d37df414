#include "app/SettingsStore.h"
#include "document/DesignFile.h"
#include "document/QuillonDoc.h"
#include "elements/BasicShapes.h"
#include "elements/SymbolShapes.h"
#include "elements/TextElement.h"
#include "gui/ChildFrame.h"
#include "gui/GuiTestSupport.h"
#include "gui/MainFrame.h"
#include "gui/NewCardWizard.h"
#include "gui/QuillonApp.h"
#include "gui/QuillonView.h"
#include "gui/merge/MergePrintDlg.h"
#include "gui/merge/QrCodeDlg.h"
#include "gui/printing/PDFOptionsDlg.h"
#include "gui/printing/PrintDlg.h"
#include "gui/printing/PrintShopDlg.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillon;
using namespace quillon::test;

// Not part of the suite: run with --gtest_also_run_disabled_tests and QUILLON_SNAPSHOT
// set to a PNG path to look at the main window with a sample design (under Xvfb).
TEST(Snapshot, DISABLED_MainWindowWithSampleDesign) {
    const QString out = qEnvironmentVariable("QUILLON_SNAPSHOT");
    ASSERT_FALSE(out.isEmpty());
    Sandbox sandbox;
    StoreReturningUserSettings();
    CQuillonDoc doc;
    doc.SetSideCount(2);
    auto band = std::make_unique<CRectangle>(QPoint(50, 50), QPoint(400, 95));
    band->m_fillColor = 0xFF1F4E8C;
    band->m_lineColor = 0xFF1F4E8C;
    doc.AddElement(std::move(band));
    auto star = std::make_unique<CShapeStar>(QPoint(320, 150), QPoint(380, 210));
    doc.AddElement(std::move(star));
    auto circle = std::make_unique<CCircle>(QPoint(70, 120), QPoint(130, 180));
    circle->m_fillColor = 0xFFF08C14;
    doc.AddElement(std::move(circle));
    auto name = std::make_unique<CText>(QPoint(150, 120), QPoint(330, 160));
    name->m_text = "Jane Smith";
    name->m_font.faceName = "Arial";
    name->m_font.height = 20;
    doc.AddElement(std::move(name));
    const QString path = sandbox.DataPath("Samples/card.qcd");
    WriteFile(path, {});
    ASSERT_TRUE(SaveDesignFile(path, doc).ok);

    CSettingsStore store;
    CQuillonApp app(store);
    const QString sample = qEnvironmentVariable("QUILLON_SNAPSHOT_DESIGN");
    ASSERT_TRUE(app.Start(sample.isEmpty() ? path : sample));
    app.MainFrame().showMaximized();
    QTest::qWait(300);
    // QUILLON_SNAPSHOT_CLICK="x,y" selects what lies at that point of the design view first.
    const QStringList click = qEnvironmentVariable("QUILLON_SNAPSHOT_CLICK").split(',');
    if (click.size() == 2)
        if (CChildFrame* design = app.MainFrame().ActiveDesignWindow())
            QTest::mouseClick(design->View().viewport(), Qt::LeftButton, {}, {click[0].toInt(), click[1].toInt()});
    QTest::qWait(500);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap shot = screen->grabWindow(0);
    ASSERT_TRUE((shot.isNull() ? app.MainFrame().grab() : shot).save(out));
    app.MainFrame().close();
}

// The new design wizard over the installed templates, saved to QUILLON_SNAPSHOT.
TEST(Snapshot, DISABLED_NewDesignWizard) {
    const QString out = qEnvironmentVariable("QUILLON_SNAPSHOT");
    ASSERT_FALSE(out.isEmpty());
    CSettingsStore store;
    CNewCardWizard wizard(store);
    wizard.show();
    QTest::qWait(300);
    ASSERT_TRUE(wizard.grab().save(out));
}

// The print options and export options dialogs over the installed layouts, saved as
// QUILLON_SNAPSHOT with "-print" and "-export" before the extension.
TEST(Snapshot, DISABLED_PrintAndExportOptions) {
    const QString out = qEnvironmentVariable("QUILLON_SNAPSHOT");
    ASSERT_FALSE(out.isEmpty());
    Sandbox sandbox;
    const QString installed = QString::fromLocal8Bit(qgetenv("QUILLON_RESOURCES")) + "/paperstock.lay";
    const auto saveAs = [&](const char* suffix) {
        QString path = out;
        return path.insert(path.lastIndexOf('.'), QString::fromLatin1(suffix));
    };
    CPrintDlg print(PrintLayoutStore(installed, sandbox.DataPath("user.lay")), PrintOptions{}, DisplayUnit::Inch,
                    false);
    print.show();
    QTest::qWait(300);
    ASSERT_TRUE(print.grab().save(saveAs("-print")));
    QString lastPath = sandbox.DataPath("card.pdf");
    CPDFOptionsDlg exportOptions(ExportOptions{}, DisplayUnit::Inch,
                                 PrintLayoutStore(installed, sandbox.DataPath("user.lay")), lastPath);
    exportOptions.show();
    QTest::qWait(300);
    ASSERT_TRUE(exportOptions.grab().save(saveAs("-export")));
}

// The Merge Print, QR Code and Export for Print Shop dialogs over the design named by
// QUILLON_SNAPSHOT_DESIGN, saved as QUILLON_SNAPSHOT with "-merge", "-qr" and "-print-shop"
// before the extension.
TEST(Snapshot, DISABLED_MergeQrAndPrintShop) {
    const QString out = qEnvironmentVariable("QUILLON_SNAPSHOT");
    const QString design = qEnvironmentVariable("QUILLON_SNAPSHOT_DESIGN");
    ASSERT_FALSE(out.isEmpty());
    ASSERT_FALSE(design.isEmpty());
    const auto saveAs = [&](const char* suffix) {
        QString path = out;
        return path.insert(path.lastIndexOf('.'), QString::fromLatin1(suffix));
    };
    CQuillonDoc doc;
    ASSERT_TRUE(LoadDesignFile(design, doc).ok);
    const auto shoot = [&](QDialog& dialog, const char* suffix) {
        dialog.show();
        QTest::qWait(300);
        ASSERT_TRUE(dialog.grab().save(saveAs(suffix)));
    };
    CMergePrintDlg merge(doc, PrintSettings{});
    shoot(merge, "-merge");
    ProfileValues profile;
    profile[static_cast<std::size_t>(ProfileField::Name)] = QStringLiteral("Léa Martin");
    CQrCodeDlg qr(profile);
    shoot(qr, "-qr");
    QString lastPath;
    CPrintShopDlg shop(doc, PrintShopRequest{}, DisplayUnit::Inch, lastPath);
    shoot(shop, "-print-shop");
}
