#pragma once
#include <QObject>
#include <QString>

#include <map>
#include <optional>

#include "printing/PrintLayoutStore.h"
#include "printing/PrintSettings.h"

class QPrinter;
class QWidget;

namespace quillon {

class CChildFrame;
class CMainFrame;
class CSettingsStore;
struct PrintOptions;
enum class PrintContent;

// The print, print preview and export commands of the design windows. Each design window has its
// own print settings, kept while the window is open; only how the sheet is turned over and each
// printer's calibration are kept in the settings store.
class CPrintCommands : public QObject {
    Q_OBJECT
public:
    // `printer` is the one Print Setup configures; `lastPath` the folder last used by any save or
    // export. They and the store outlive this object's use.
    CPrintCommands(CMainFrame& mainFrame, CSettingsStore& store, QPrinter& printer, QString& lastPath,
                   QObject* parent = nullptr);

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
    void PrintTestSheet(CChildFrame& frame, PrintContent content, const PrintOptions& options, QWidget* parent);
    PrintLayoutStore Layouts() const;
    // The name the printer's calibration is kept under.
    QString PrinterName() const;

    CMainFrame& m_main;
    CSettingsStore& m_store;
    QPrinter& m_printer;
    QString& m_lastPath;
    QString m_cmykProfile;  // the print shop's output profile last chosen in this run
    std::optional<PrintLayoutStore> m_layouts;
    std::map<const CChildFrame*, PrintSettings> m_settings;
};

}  // namespace quillon
