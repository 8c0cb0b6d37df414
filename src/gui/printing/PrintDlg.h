#pragma once
#include <QDialog>
#include <QSize>
#include <QSizeF>
#include <QStringList>

#include <array>
#include <functional>

#include "app/DisplayUnit.h"
#include "printing/PrintJob.h"
#include "printing/PrintLayoutStore.h"
#include "printing/PrintSettings.h"
#include "printing/PrinterCalibration.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace quillon {

class CCalibrationBox;
class CLayoutPreviewBox;

// What the print options dialog edits: the print settings (lengths in inches), the card size and
// the sheet size (hundredths of an inch), and the calibration of the printer named. `designCard`
// is the design's own card in inches, which the chosen stock's card is checked against.
struct PrintOptions {
    PrintSettings settings;
    QSize card{350, 200};
    QSizeF designCard;
    QSize sheet{850, 1100};
    QString printer;
    PrinterCalibration calibration;
};

// Print Options: chooses a print sheet layout from the layouts file, maintains that file, and
// adjusts the print settings with a picture of the sheet. Every opening starts on the first
// layout, the front side and one page. In export mode the options that only printing uses are
// disabled and the printer's calibration is not offered.
class CPrintDlg : public QDialog {
    Q_OBJECT
public:
    enum Length { RowGap, ColumnGap, TopMargin, LeftMargin };

    CPrintDlg(PrintLayoutStore layouts, const PrintOptions& options, DisplayUnit unit, bool exportMode,
              QWidget* parent = nullptr);

    // The values chosen; complete after OK.
    const PrintOptions& Options() const { return m_options; }

    // Prints a test sheet with the options as they are typed. Without one, the test sheet buttons
    // are hidden.
    using TestSheetPrinter = std::function<void(PrintContent content, const PrintOptions& options)>;
    void SetTestSheetPrinter(TestSheetPrinter printer);
    const PrintLayoutStore& Layouts() const { return m_store; }

    QListWidget* LayoutList() const { return m_list; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* EditButton() const { return m_edit; }
    QPushButton* DeleteButton() const { return m_delete; }
    QComboBox* RowsList() const { return m_rows; }
    QComboBox* ColumnsList() const { return m_columns; }
    QLineEdit* LengthBox(Length length) const { return m_lengths[length]; }
    QLineEdit* StartRowBox() const { return m_startRow; }
    QLineEdit* StartColumnBox() const { return m_startColumn; }
    QLineEdit* PagesBox() const { return m_pages; }
    QCheckBox* CropMarks() const { return m_cropMarks; }
    QCheckBox* CornerMarks() const { return m_cornerMarks; }
    QRadioButton* SideButton(PrintSide side) const;
    QLabel* SheetSizeText() const { return m_sheetText; }
    QLabel* CardSizeText() const { return m_cardText; }
    // Says when the design's card is not the chosen stock's, with links to the layouts that fit.
    QLabel* MismatchText() const { return m_mismatch; }
    QComboBox* TurnList() const { return m_turn; }
    QPushButton* DuplexTestButton() const { return m_duplexTest; }
    CCalibrationBox* Calibration() const { return m_calibration; }
    CLayoutPreviewBox* Preview() const { return m_preview; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* CreateLayoutPart();
    QWidget* CreateSettingsPart();
    QWidget* CreatePrintingPart();
    QWidget* CreateTwoSidedPart();
    void Connect();

    void FillList(int select);
    void SelectLayout(int index);
    void AddLayout();
    void EditLayout();
    void DeleteLayout();
    void FinishChange(const PrintLayoutStore::Change& change);
    void ShowMessages(const QStringList& messages);
    bool Vertical() const { return m_choice.cardWidth < m_choice.cardHeight; }

    void LengthLeft(Length length);
    void StartCellTyped(QLineEdit* box, const QComboBox* counts);
    void PagesTyped();
    void RefreshPreview();
    void ShowMismatch();
    PrintSettings TypedSettings() const;
    void PrintTestSheet(PrintContent content);

    PrintLayoutStore m_store;
    PrintOptions m_options;
    LayoutChoice m_choice;  // the values of the last applied layout
    DisplayUnit m_unit;
    bool m_exportMode;
    QStringList m_openingMessages;
    TestSheetPrinter m_testSheetPrinter;

    QListWidget* m_list = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_edit = nullptr;
    QComboBox* m_rows = nullptr;
    QComboBox* m_columns = nullptr;
    std::array<QLineEdit*, 4> m_lengths{};
    QLineEdit* m_startRow = nullptr;
    QLineEdit* m_startColumn = nullptr;
    QLineEdit* m_pages = nullptr;
    QCheckBox* m_cropMarks = nullptr;
    QCheckBox* m_cornerMarks = nullptr;
    std::array<QRadioButton*, 3> m_sides{};  // front, back, both
    QLabel* m_sheetText = nullptr;
    QLabel* m_cardText = nullptr;
    QLabel* m_advice = nullptr;
    QLabel* m_mismatch = nullptr;
    CLayoutPreviewBox* m_preview = nullptr;
    QComboBox* m_turn = nullptr;
    QPushButton* m_duplexTest = nullptr;
    CCalibrationBox* m_calibration = nullptr;
};

}  // namespace quillon
