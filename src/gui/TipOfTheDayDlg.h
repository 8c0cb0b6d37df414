#pragma once
#include <QDialog>

#include "app/TipsFile.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace quillon {

// One usage tip from the tips file, with paging and the start-up switch.
class CTipOfTheDayDlg : public QDialog {
    Q_OBJECT
public:
    // Reads the tips file; a file that cannot be opened is reported when the dialog opens.
    explicit CTipOfTheDayDlg(const QString& tipsPath, QWidget* parent = nullptr);

    bool ShowAtStartup() const;
    QString TipText() const;
    const CTipList& Tips() const { return m_tips; }
    void NextTip();
    void PreviousTip();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowTip();

    CTipList m_tips;
    bool m_fileMissing = false;
    bool m_reported = false;
    QLabel* m_tip;
    QPushButton* m_previous;
    QPushButton* m_next;
    QPushButton* m_ok;
    QCheckBox* m_showAtStartup;
};

}  // namespace quillon
