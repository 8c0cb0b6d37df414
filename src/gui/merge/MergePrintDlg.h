#pragma once
#include <QDialog>

#include <memory>

#include "merge/MergeJob.h"
#include "merge/PeopleFileCopy.h"
#include "merge/PeopleReader.h"
#include "printing/PrintSettings.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace quillon {

class CQuillonDoc;

// File > Merge Print: the people of a CSV or vCard file in a table, the selected person's card
// (the first at the start) previewed, one card per person, a sheet each or a file each (the output
// then a pattern such as cards/{Name}.pdf), on sheets or as print-shop pages, and the output file.
// Merge runs the merge with the design window's sheet layout and shows its progress; Cancel
// stops it and nothing is left written.
class CMergePrintDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxRowsShown = 10000;

    CMergePrintDlg(const CQuillonDoc& design, const PrintSettings& settings, QWidget* parent = nullptr);

    // Reads a team file into the table; a refused file is reported and leaves the table empty.
    void LoadPeople(const QString& path);

    QLineEdit* PeopleBox() const { return m_peoplePath; }
    QTableWidget* Table() const { return m_table; }
    QLabel* Preview() const { return m_preview; }
    QRadioButton* OneCardEach() const { return m_oneCardEach; }
    QRadioButton* SheetEach() const { return m_sheetEach; }
    QRadioButton* FileEach() const { return m_fileEach; }
    QCheckBox* PrintShop() const { return m_printShop; }
    QDoubleSpinBox* BleedBox() const { return m_bleed; }
    QCheckBox* CropMarks() const { return m_cropMarks; }
    QLineEdit* OutputBox() const { return m_output; }
    QProgressBar* Progress() const { return m_progress; }
    QPushButton* MergeButton() const { return m_merge; }
    QPushButton* CloseButton() const { return m_close; }
    QLabel* Status() const { return m_status; }

    void reject() override;

private:
    void BrowsePeople();
    void BrowseOutput();
    void ShowPreview(int row);
    void Merge();
    // The print-shop preflight of a merge below its outcome.
    void ShowPreflight(const MergeResult& result);
    void UpdateButtons();
    MergeRequest Request(const QString& output) const;

    const CQuillonDoc& m_design;
    PrintSettings m_settings;
    std::vector<ProfileValues> m_people;
    QString m_loadedPath;
    // What the table and the merge read: a pipe or device is read once, into a copy.
    std::unique_ptr<PeopleFileCopy> m_peopleFile;
    bool m_peoplePathTyped = false;  // the people path was typed since it was last read
    bool m_running = false;
    bool m_cancelled = false;

    QLineEdit* m_peoplePath;
    QTableWidget* m_table;
    QLabel* m_preview;
    QRadioButton* m_oneCardEach;
    QRadioButton* m_sheetEach;
    QRadioButton* m_fileEach;
    QCheckBox* m_printShop;
    QDoubleSpinBox* m_bleed;
    QCheckBox* m_cropMarks;
    QLineEdit* m_output;
    QProgressBar* m_progress;
    QPushButton* m_merge;
    QPushButton* m_close;
    QLabel* m_status;
};

}  // namespace quillon
