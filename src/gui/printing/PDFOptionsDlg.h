#pragma once
#include <QDialog>

#include "app/DisplayUnit.h"
#include "export/ExportRequest.h"
#include "gui/printing/PrintDlg.h"
#include "printing/PrintLayoutStore.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillon {

// What the export options dialog receives and hands back.
struct ExportOptions {
    ExportRequest request;  // the output path and file type come in; everything goes out
    PrintOptions layout;    // the sheet layout of a sheet export
    int sideCount = 1;
};

// Options - Save As PDF or Image: the output file and its type, the resolution, the sides, and
// one card or a sheet of cards in a layout that "Change..." picks through the print options
// dialog.
class CPDFOptionsDlg : public QDialog {
    Q_OBJECT
public:
    // `lastPath` is the folder (or file) last used by any save or export; Browse updates it.
    CPDFOptionsDlg(const ExportOptions& options, DisplayUnit unit, PrintLayoutStore layouts, QString& lastPath,
                   QWidget* parent = nullptr);

    const ExportOptions& Options() const { return m_options; }

    // Browse: the save chooser, then TakeChosenFile with its answer.
    void Browse();
    // The file picked under the chooser's filter `filterIndex`.
    void TakeChosenFile(const QString& chosen, int filterIndex);
    // Change...: the print options dialog in export mode.
    void ChangeLayout();

    QLineEdit* PathBox() const { return m_path; }
    QPushButton* BrowseButton() const { return m_browse; }
    QComboBox* DpiList() const { return m_dpi; }
    QGroupBox* SidesGroup() const { return m_sides; }
    QRadioButton* BothSides() const { return m_both; }
    QRadioButton* CurrentSide() const { return m_current; }
    QComboBox* AmountList() const { return m_amount; }
    QLabel* Summary() const { return m_summary; }
    QPushButton* ChangeButton() const { return m_change; }
    QPushButton* FileTypeHelp() const { return m_fileTypeHelp; }
    QPushButton* DpiHelp() const { return m_dpiHelp; }

    void accept() override;

private:
    QWidget* CreateFilePart();
    QWidget* CreateQualityPart();
    QWidget* CreateAmountPart();
    void AmountChosen(int index);
    void BothSidesClicked();
    void WriteSummary();

    ExportOptions m_options;
    DisplayUnit m_unit;
    PrintLayoutStore m_layouts;
    QString& m_lastPath;

    QLineEdit* m_path = nullptr;
    QPushButton* m_browse = nullptr;
    QPushButton* m_fileTypeHelp = nullptr;
    QPushButton* m_dpiHelp = nullptr;
    QComboBox* m_dpi = nullptr;
    QGroupBox* m_sides = nullptr;
    QRadioButton* m_both = nullptr;
    QRadioButton* m_current = nullptr;
    QComboBox* m_amount = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_change = nullptr;
};

}  // namespace quillon
