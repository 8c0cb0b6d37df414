#pragma once
#include <QDialog>

class QRadioButton;

namespace quillon {

// Asks whether to print from the program or to export a file to print elsewhere. "Continue>>"
// ends exec() with kPrintHere or kExportFile; closing the window any other way gives 0.
class CPrintWays : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPrintHere = 1;
    static constexpr int kExportFile = 2;

    explicit CPrintWays(QWidget* parent = nullptr);

    QRadioButton* PrintHere() const { return m_printHere; }
    QRadioButton* ExportFile() const { return m_exportFile; }

private:
    QRadioButton* m_printHere;
    QRadioButton* m_exportFile;
};

}  // namespace quillon
