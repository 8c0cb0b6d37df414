#include "gui/GuiTestSupport.h"

#include "app/ProgramFolders.h"
#include "app/SettingsStore.h"
#include "document/QuillonDoc.h"
#include "gui/ChildFrame.h"
#include "gui/MainFrame.h"
#include "gui/QuillonApp.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace quillon::test {

ModalAnswerer::ModalAnswerer(Handler handler) : m_handler(std::move(handler)) {
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start();
}

ModalAnswerer::~ModalAnswerer() { m_timer.stop(); }

void ModalAnswerer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == m_last) return;
    m_last = modal;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) messages << box->text();
    else titles << modal->windowTitle();
    if (m_handler) {
        m_handler(modal);
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        box->accept();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    }
    m_last = nullptr;
}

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

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void CloseWithoutSaving(std::unique_ptr<CQuillonApp>& app) {
    for (CChildFrame* design : app->MainFrame().DesignWindows()) design->Document().SetModified(false);
    app->MainFrame().close();
    app.reset();
}

}  // namespace quillon::test

namespace {

// The widgets need one QApplication for the whole test program.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "gui_tests";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace
