/*
 * Test helpers that drive the program's own windows as a user would. ModalAnswerer polls for the
 * active modal window every 10 ms; only the newest live answerer acts, logging message-box texts
 * and other window titles and handing each new window to its handler from the event loop. The
 * file-dialog helpers find Qt's dialog parts by object name and use keys and clicks. Sandbox
 * points the config, user data and program data folders at its own paths and restores them when it
 * is destroyed. ProgramWithDesignTest builds the settings store, the app and a first design, and
 * TearDown closes them without saving.
 */
#include "gui/GuiTestSupport.h"

#include "app/DisplayUnit.h"
#include "app/ProgramFolders.h"
#include "app/SettingsStore.h"
#include "document/QuillonDoc.h"
#include "gui/ChildFrame.h"
#include "gui/MainFrame.h"
#include "gui/NewCardWizard.h"
#include "gui/QuillonApp.h"
#include "gui/QuillonView.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace quillon::test {

namespace {
// Live answerers in construction order: the constructor appends and the destructor erases, so
// back() is the innermost one still alive.
std::vector<ModalAnswerer*>& Answerers() {
    static std::vector<ModalAnswerer*> living;
    return living;
}
}  // namespace

ModalAnswerer::ModalAnswerer(Handler handler) : m_handler(std::move(handler)) {
    Answerers().push_back(this);
    m_timer.setInterval(10);
    // The timer keeps firing inside a modal dialog's exec loop, because that loop processes events
    // too.
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start();
}

ModalAnswerer::~ModalAnswerer() {
    m_timer.stop();
    std::erase(Answerers(), this);
}

void ModalAnswerer::Poll() {
    // A nested answerer takes over while it lives, so an outer one never answers the same window
    // twice.
    if (Answerers().back() != this) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        m_current = nullptr;
        return;
    }
    // The same window is still up: it gets kPatienceMs before the test fails and the window is
    // forced shut, so a handler that leaves it open cannot hang the run.
    if (modal == m_current) {
        if (m_since.elapsed() < kPatienceMs) return;
        ADD_FAILURE() << "a modal window stayed open unanswered: \"" << modal->windowTitle().toStdString() << "\"";
        m_current = nullptr;
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(QDialog::Rejected);
        else modal->close();
        return;
    }
    m_current = modal;
    m_since.start();
    // Back on top while its own handler runs (a dialog it opened has closed): already answered.
    if (m_answering.contains(modal)) return;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        // A dialog shown again (the same object run twice) is a new one to answer.
        QObject::connect(dialog, &QDialog::finished, &m_timer, [this, dialog] {
            if (m_current == dialog) m_current = nullptr;
        }, Qt::SingleShotConnection);
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) messages << box->text();
    else titles << modal->windowTitle();
    // From the event loop, so that windows the handler opens are polled and answered too.
    QMetaObject::invokeMethod(&m_timer, [this, window = QPointer<QWidget>(modal)] {
        if (window && window->isVisible()) Answer(window);
    }, Qt::QueuedConnection);
}

// With no handler, message boxes are accepted and other dialogs rejected. Any other widget is left
// open until the patience check closes it.
void ModalAnswerer::Answer(QWidget* modal) {
    if (m_handler) {
        m_answering.append(modal);
        m_handler(modal);
        m_answering.removeOne(modal);
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        box->accept();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    }
}

QStringList FileDialogTypes(QFileDialog& dialog) {
    QStringList types;
    if (auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        for (int i = 0; i < combo->count(); ++i) types << combo->itemText(i);
    return types;
}

QString FileDialogName(QFileDialog& dialog) {
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return edit ? edit->text() : QString();
}

// An empty name presses Cancel. A filter picks the first type whose text starts with it, reached
// by Home and then Down that many times; with types A, B, C and filter "C", wanted is 2, so two
// Downs. A failed ASSERT here only returns from this function.
void ChooseInFileDialog(QFileDialog& dialog, const QString& name, const QString& filter) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_TRUE(buttons) << "the file dialog has no buttons";
    if (name.isEmpty()) {
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        return;
    }
    if (!filter.isEmpty()) {
        auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_TRUE(combo) << "the file dialog has no type list";
        const QStringList types = FileDialogTypes(dialog);
        const auto found = std::find_if(types.begin(), types.end(), [&](const QString& t) { return t.startsWith(filter); });
        const int wanted = found == types.end() ? -1 : int(found - types.begin());
        ASSERT_GE(wanted, 0) << "no type " << filter.toStdString() << " in " << FileDialogTypes(dialog).join(", ").toStdString();
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < wanted; ++i) QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentIndex(), wanted);
    }
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(edit) << "the file dialog has no name box";
    edit->setFocus();
    // Select-all and Delete clear any proposed name, so the typed name is not appended to it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, name);
    // The accept button's role follows the dialog's mode: Save for save dialogs, Open otherwise.
    QPushButton* accept = buttons->button(dialog.acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                         : QDialogButtonBox::Open);
    ASSERT_TRUE(accept && accept->isEnabled()) << "the file dialog cannot be accepted";
    QTest::mouseClick(accept, Qt::LeftButton);
}

// The old environment values are read before they are overwritten, so the destructor can put them
// back.
Sandbox::Sandbox() : m_oldConfig(qgetenv("XDG_CONFIG_HOME")), m_oldUserData(qgetenv("XDG_DATA_HOME")) {
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    qputenv("XDG_DATA_HOME", m_userData.path().toUtf8());
    ProgramFolders::SetDataFolderOverride(m_data.path());
}

Sandbox::~Sandbox() {
    qputenv("XDG_CONFIG_HOME", m_oldConfig);
    qputenv("XDG_DATA_HOME", m_oldUserData);
    ProgramFolders::SetDataFolderOverride(QString());
}

QString Sandbox::SettingsFile() const { return CSettingsStore::DefaultPath(); }

// The two flags are written and synced to the settings file, so a settings store created
// afterwards reads them.
void StoreReturningUserSettings() {
    CSettingsStore store;
    store.WriteInt("HideProfileDlg", 1);
    store.WriteInt("ShowTip", 0);
    store.Sync();
}

// Creates the parent folder first, so a path inside a new subfolder can be written.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The palette in use is kept and restored by the destructor.
DarkPalette::DarkPalette() : m_old(QApplication::palette()) {
    QPalette dark;
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
        dark.setColor(role, QColor(30, 30, 34));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(235, 235, 235));
    dark.setColor(QPalette::Link, QColor(120, 180, 255));
    dark.setColor(QPalette::LinkVisited, QColor(255, 160, 120));
    QApplication::setPalette(dark);
}

DarkPalette::~DarkPalette() { QApplication::setPalette(m_old); }

QPoint ViewPoint(CChildFrame& design, QPoint logical) { return design.View().LogicalToWindow(logical); }

CChildFrame* NewDesignWithDefaults(CQuillonApp& app) {
    // The answerer only lives for the NewDesign call: it presses OK on the wizard, accepts any
    // message box and rejects any other dialog.
    ModalAnswerer answerer([](QWidget* modal) {
        if (auto* wizard = qobject_cast<CNewCardWizard*>(modal)) {
            auto* buttons = wizard->findChild<QDialogButtonBox*>();
            ASSERT_TRUE(buttons && buttons->button(QDialogButtonBox::Ok));
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->accept();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
    });
    return app.NewDesign();
}

void CloseWithoutSaving(std::unique_ptr<CQuillonApp>& app) {
    // Clearing the modified flag on every design lets the main window close without asking to
    // save.
    for (CChildFrame* design : app->MainFrame().DesignWindows()) design->Document().SetModified(false);
    app->MainFrame().close();
    app.reset();
}

void ProgramWithDesignTest::SetUp() {
    // The user data folder moves to the sandbox's home folder, where the template save dialog
    // opens; TearDown restores m_oldDataHome.
    qputenv("XDG_DATA_HOME", sandbox.DataPath("home").toUtf8());
    SetCurrentDisplayUnit(DisplayUnit::Inch);
    // The store is created before the app, which is given a reference to it.
    store = std::make_unique<CSettingsStore>();
    app = std::make_unique<CQuillonApp>(*store);
    app->MainFrame().show();
    design = NewDesignWithDefaults(*app);
    ASSERT_TRUE(design);
}

void ProgramWithDesignTest::TearDown() {
    CloseWithoutSaving(app);
    qputenv("XDG_DATA_HOME", m_oldDataHome);
}

}  // namespace quillon::test

namespace {

// The widgets need one QApplication for the whole test program.
class ApplicationEnvironment : public ::testing::Environment {
public:
    // Runs once, before any test; the environment variables are set before the QApplication
    // exists.
    void SetUp() override {
        // One environment entry per discovered test is all ctest passes on; the folders come from the build.
        if (qEnvironmentVariableIsEmpty("QUILLON_TEST_DATA")) qputenv("QUILLON_TEST_DATA", QUILLON_TEST_DATA_DIR);
        if (qEnvironmentVariableIsEmpty("QUILLON_RESOURCES")) qputenv("QUILLON_RESOURCES", QUILLON_RESOURCES_DIR);
        // Every reuse of a design window's kept picture is checked against a fresh drawing.
        qputenv("QUILLON_CHECK_DRAWN_CARD", "1");
        // English texts and plain numbers whatever the desktop's language; a test of another
        // language sets its own.
        qputenv("LANG", "C.UTF-8");
        qputenv("LC_ALL", "C.UTF-8");
        qunsetenv("LANGUAGE");
        // Static, because QApplication keeps references to argc and argv for as long as it lives.
        static int argc = 1;
        static char name[] = "gui_tests";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};

// Registered during static initialisation; gtest takes ownership of the environment object.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace
