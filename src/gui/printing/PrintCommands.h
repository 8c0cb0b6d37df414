#pragma once
#include <QObject>
#include <QString>

#include <map>
#include <optional>

#include "printing/PrintLayoutStore.h"
#include "printing/PrintSettings.h"

class QPrinter;

namespace quillon {

class CChildFrame;
class CMainFrame;

// The print, print preview and export commands of the design windows. Each design window has its
// own print settings, kept while the window is open and never stored.
class CPrintCommands : public QObject {
    Q_OBJECT
public:
    // `printer` is the one Print Setup configures; `lastPath` the folder last used by any save or
    // export. Both outlive this object's use.
    CPrintCommands(CMainFrame& mainFrame, QPrinter& printer, QString& lastPath, QObject* parent = nullptr);

    static bool Handles(int id);
    // Print, Print Preview, Save As Image, Export As PDF or Export for Print Shop on the design window.
    void Run(int id, CChildFrame& frame);

    void Print(CChildFrame& frame);
    void Preview(CChildFrame& frame);
    // The export flow, starting from an output path (or none) and the file type "jpg" or "pdf".
    void Export(CChildFrame& frame, const QString& path, const QString& fileType);
    // Export for Print Shop: its dialog, then the bleed PDF.
    void ExportForPrintShop(CChildFrame& frame);

    PrintSettings& Settings(CChildFrame& frame);
    // The layouts file the dialogs use; the program's own unless set.
    void SetLayoutStore(PrintLayoutStore store) { m_layouts = std::move(store); }

private:
    void ShowPrintOptions(CChildFrame& frame);
    PrintLayoutStore Layouts() const;

    CMainFrame& m_main;
    QPrinter& m_printer;
    QString& m_lastPath;
    std::optional<PrintLayoutStore> m_layouts;
    std::map<const CChildFrame*, PrintSettings> m_settings;
};

}  // namespace quillon
