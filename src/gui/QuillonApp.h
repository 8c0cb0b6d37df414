#pragma once
#include <QObject>
#include <QPrinter>
#include <QStringList>

#include <memory>
#include <optional>

#include "wizard/NewDesignChoice.h"

namespace quillon {

class CChildFrame;
class CMainFrame;
class CQuillonDoc;
class CSettingsStore;

// The program: start-up in its fixed order, the application-wide commands and the
// file commands of the active design.
class CQuillonApp : public QObject {
    Q_OBJECT
public:
    explicit CQuillonApp(CSettingsStore& store, QObject* parent = nullptr);
    ~CQuillonApp() override;

    // Shows the main window, the start-up dialogs and the first design (the file
    // given, else a new one). False when the file given cannot be opened.
    bool Start(const QString& fileToOpen);

    CMainFrame& MainFrame() { return *m_mainFrame; }
    CChildFrame* OpenDesign(const QString& path);  // null when the file was refused
    CChildFrame* NewDesign();                      // null when the wizard was cancelled
    bool RunCommand(int id);
    bool IsCommandEnabled(int id) const;
    QString LastFilePath() const { return m_lastPath; }  // the last file saved or exported to
    // The printer Print Setup configures and every print job uses.
    QPrinter& Printer() { return m_printer; }

private:
    CChildFrame* AddFrame(std::unique_ptr<CQuillonDoc> doc, const QString& title);
    void ShowProfileDialog();
    void ShowTipOfTheDay();
    bool SaveDesign(CChildFrame& frame);
    void SaveDesignAs(CChildFrame& frame);
    void SaveAsTemplate(CChildFrame& frame);
    void ExploreSamples();
    void OpenWithDialog();
    // Merge Print's template chooser (the shipped templates, the user's beside them): the
    // template chosen as a new design, or null.
    CChildFrame* ChooseTemplate();
    bool SaveTo(CChildFrame& frame, const QString& path);
    bool CanClose(CChildFrame& frame);
    std::unique_ptr<CQuillonDoc> CreateDocument() const;

    CSettingsStore& m_store;
    std::unique_ptr<CMainFrame> m_mainFrame;
    QPrinter m_printer;
    QString m_lastPath;  // the last file saved or exported to; save and export choosers open in its folder
    QString m_openPath;  // the last file opened; the Open chooser opens in its folder
    int m_untitledCount = 0;
};

}  // namespace quillon
