#pragma once
#include <QElapsedTimer>
#include <QPalette>
#include <QPointer>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "app/SettingsStore.h"
#include "gui/QuillonApp.h"

class QFileDialog;
class QWidget;

namespace quillon {
class CChildFrame;
class CQuillonApp;
}

namespace quillon::test {

// Answers every modal window that becomes the active one while it lives: records its
// title (or a message box's text), then runs the handler from the event loop, which by
// default presses OK on a message box and cancels a dialog. A handler may open further
// modal windows; they are answered by the same handler. The innermost living answerer
// answers. A modal window still open after kPatienceMs (one the handler left alone, or
// nobody expected) fails the test and is closed, so no test waits forever.
class ModalAnswerer {
public:
    using Handler = std::function<void(QWidget* modal)>;
    static constexpr int kPatienceMs = 5000;

    explicit ModalAnswerer(Handler handler = {});
    ~ModalAnswerer();

    QStringList titles;    // dialogs, in the order they became active
    QStringList messages;  // message box texts

private:
    void Poll();
    void Answer(QWidget* modal);
    Handler m_handler;
    QTimer m_timer;
    QPointer<QWidget> m_current;  // the active modal window last seen
    QList<QWidget*> m_answering;  // windows whose handler is still running (it opened others)
    QElapsedTimer m_since;        // since it became active
};

// What a user does in a file dialog: picks the filter whose shown text starts with
// `filter` (when given) with the keyboard in its type list, types `name` into its name
// box and clicks its Save or Open button; an empty name clicks Cancel. Fails the test
// when a part is missing.
void ChooseInFileDialog(QFileDialog& dialog, const QString& name, const QString& filter = {});
// The shown texts of a file dialog's type list and its name box.
QStringList FileDialogTypes(QFileDialog& dialog);
QString FileDialogName(QFileDialog& dialog);

// An empty settings folder and data folder for one test.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    QString DataPath(const QString& name) const { return m_data.filePath(name); }
    QString UserDataPath(const QString& name) const { return m_userData.filePath("quillon/" + name); }
    QString SettingsFile() const;

private:
    QTemporaryDir m_config;
    QTemporaryDir m_data;
    QTemporaryDir m_userData;  // XDG data home: the user's templates, layouts, dictionary
    QByteArray m_oldConfig;
    QByteArray m_oldUserData;
};

void WriteFile(const QString& path, const QByteArray& bytes);

// A dark desktop palette for the whole program as long as it lives.
class DarkPalette {
public:
    DarkPalette();
    ~DarkPalette();

private:
    QPalette m_old;
};

// Stores the settings of a returning user, who has switched off the profile dialog and
// the tip of the day, so that the program starts straight with its design.
void StoreReturningUserSettings();

// The window point of a design view for a logical point, at the view's zoom, scroll
// and centring.
QPoint ViewPoint(CChildFrame& design, QPoint logical);

// File > New as a user takes it: the wizard's OK with what it offers (no template in an empty
// data folder, the standard card size). The new design, or null.
CChildFrame* NewDesignWithDefaults(CQuillonApp& app);

// Closes the program's main window without asking to save any design, and destroys it.
void CloseWithoutSaving(std::unique_ptr<CQuillonApp>& app);

// The whole program with one new design (the wizard's defaults) in a sandbox, whose data
// home is the folder "home" of the sandbox's data folder. A fixture that puts files in
// place first does so, then calls this SetUp.
struct ProgramWithDesignTest : ::testing::Test {
    Sandbox sandbox;
    std::unique_ptr<CSettingsStore> store;
    std::unique_ptr<CQuillonApp> app;
    CChildFrame* design = nullptr;

    void SetUp() override;
    void TearDown() override;

private:
    QByteArray m_oldDataHome = qgetenv("XDG_DATA_HOME");
};

}  // namespace quillon::test
