#pragma once
#include <QGroupBox>
#include <QSize>

#include "printing/PrintSettings.h"

namespace quillon {

// The "Layout Preview" group of the print options dialog: the first sheet of the layout being
// chosen, cells before the start cell outlined, the others filled. It takes the focus from Tab,
// so a screen reader reads what it shows ("2 x 5 cards on Letter") as its description.
class CLayoutPreviewBox : public QGroupBox {
    Q_OBJECT
public:
    explicit CLayoutPreviewBox(QWidget* parent = nullptr);

    // Sizes in hundredths of an inch, the settings' lengths in inches; `stock` names the sheet.
    void SetLayout(QSize sheet, QSize card, const PrintSettings& settings, const QString& stock = {});
    const PrintSettings& Settings() const { return m_settings; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize m_sheet;
    QSize m_card;
    PrintSettings m_settings;
};

}  // namespace quillon
