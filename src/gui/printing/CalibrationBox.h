#pragma once
#include <QGroupBox>

#include <array>
#include <optional>

#include "app/DisplayUnit.h"
#include "printing/PrinterCalibration.h"

class QLineEdit;
class QPushButton;

namespace quillon {

// The "Printer calibration" group of the print options: one printer's offsets (display unit),
// scale (percent) and the back side's own offsets, and the button that prints the calibration
// sheet.
class CCalibrationBox : public QGroupBox {
    Q_OBJECT
public:
    CCalibrationBox(const QString& printer, const PrinterCalibration& calibration, DisplayUnit unit,
                    QWidget* parent = nullptr);

    // The box of a CalibrationField.
    QLineEdit* FieldBox(int field) const { return m_boxes[field]; }
    QPushButton* SheetButton() const { return m_sheet; }

    // The values typed, offsets in inches. Values that cannot be used show their message over
    // `messageParent`, put the focus on the box, and give nullopt.
    std::optional<PrinterCalibration> Read(QWidget* messageParent) const;

Q_SIGNALS:
    void sheetRequested();

private:
    DisplayUnit m_unit;
    std::array<QLineEdit*, 5> m_boxes{};
    QPushButton* m_sheet = nullptr;
};

}  // namespace quillon
