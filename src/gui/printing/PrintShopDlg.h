#pragma once
#include <QDialog>

#include "app/DisplayUnit.h"
#include "export/printshop/PrintShopRequest.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace quillon {

class CQuillonDoc;

// Export for Print Shop: the output file, the bleed in the display unit, crop marks, the sides,
// the CMYK output profile (an installed one or a file the print shop sent), and the preflight
// of the chosen sides. OK refuses an empty file name or a bleed out of range
// with a message and keeps the dialog open.
class CPrintShopDlg : public QDialog {
    Q_OBJECT
public:
    // `lastPath` is the folder (or file) last used by any save or export; Browse updates it.
    CPrintShopDlg(const CQuillonDoc& doc, PrintShopRequest request, DisplayUnit unit, QString& lastPath,
                  QWidget* parent = nullptr);

    const PrintShopRequest& Request() const { return m_request; }

    void Browse();

    QLineEdit* PathBox() const { return m_path; }
    QLineEdit* BleedBox() const { return m_bleed; }
    QCheckBox* CropMarksBox() const { return m_cropMarks; }
    // The side buttons: 1 front, 2 back, 0 both.
    QRadioButton* SideButton(int side) const;
    QListWidget* PreflightList() const { return m_preflight; }
    QComboBox* ProfileBox() const { return m_profile; }
    // Asks for a profile file and adds it to the list when it is a CMYK output profile.
    void ChooseProfileFile();
    // Adds a profile file to the list and selects it; false, with a message shown, when it is
    // no CMYK output profile.
    bool AddProfileFile(const QString& path);

    void accept() override;

private:
    QWidget* CreateFilePart();
    QWidget* CreateOptionsPart();
    QWidget* CreateColourPart();
    QWidget* CreatePreflightPart();
    int ChosenSide() const;
    void ShowPreflight();

    const CQuillonDoc& m_doc;
    PrintShopRequest m_request;
    DisplayUnit m_unit;
    QString& m_lastPath;

    QLineEdit* m_path = nullptr;
    QLineEdit* m_bleed = nullptr;
    QCheckBox* m_cropMarks = nullptr;
    QRadioButton* m_front = nullptr;
    QRadioButton* m_back = nullptr;
    QRadioButton* m_both = nullptr;
    QComboBox* m_profile = nullptr;
    QListWidget* m_preflight = nullptr;
};

}  // namespace quillon
