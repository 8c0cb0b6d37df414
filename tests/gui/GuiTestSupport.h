#pragma once
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

class QWidget;

namespace quillon {
class CQuillonApp;
}

namespace quillon::test {

// Answers every modal window that opens while it lives: records its title (and a
// message box's text), then runs the handler, which by default presses OK on a
// message box and cancels a dialog.
class ModalAnswerer {
public:
    using Handler = std::function<void(QWidget* modal)>;
    explicit ModalAnswerer(Handler handler = {});
    ~ModalAnswerer();

    QStringList titles;    // dialogs, in the order they opened
    QStringList messages;  // message box texts

private:
    void Poll();
    Handler m_handler;
    QTimer m_timer;
    QWidget* m_last = nullptr;
};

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

// Closes the program's main window without asking to save any design, and destroys it.
void CloseWithoutSaving(std::unique_ptr<CQuillonApp>& app);

}  // namespace quillon::test
