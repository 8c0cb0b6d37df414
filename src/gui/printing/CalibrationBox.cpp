/*
 * Lays out one printer's calibration as five text boxes in a grid and turns them back into a
 * PrinterCalibration on demand. The constructor fills the boxes from TextsOfCalibration in the
 * display unit. Read collects the boxes in field order, parses them with CalibrationFromTexts and
 * reports the field that was refused. The calibration-sheet button only forwards its click as
 * sheetRequested.
 */
#include "gui/printing/CalibrationBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/MessageBox.h"
#include "printing/PrintOptionRules.h"

namespace quillon {

CCalibrationBox::CCalibrationBox(const QString& printer, const PrinterCalibration& calibration,
                                 DisplayUnit unit, QWidget* parent)
    : QGroupBox(tr("Printer calibration"), parent), m_unit(unit) {
    auto* grid = new QGridLayout(this);
    // An empty printer name is shown as Print to File.
    const QString shown = printer.isEmpty() ? tr("Print to File") : printer;
    grid->addWidget(new QLabel(tr("Printer: %1").arg(shown), this), 0, 0, 1, 6);
    const QString unitName = unit == DisplayUnit::Centimetre ? tr("cm") : tr("inch");
    struct Row {
        CalibrationField field;
        const char* label;
        int row, column;
    };
    // Each row puts a label, its box and its unit in three grid columns starting at column 0 or 3,
    // so one grid row can hold two fields. Read reads every index of m_boxes, so this table must
    // give each of the five fields a box.
    static constexpr Row kRows[] = {
        {kOffsetXField, QT_TR_NOOP("Horizontal offset:"), 1, 0},
        {kOffsetYField, QT_TR_NOOP("Vertical offset:"), 1, 3},
        {kScaleField, QT_TR_NOOP("Scale:"), 2, 0},
        {kBackOffsetXField, QT_TR_NOOP("Back side horizontal:"), 3, 0},
        {kBackOffsetYField, QT_TR_NOOP("Back side vertical:"), 3, 3},
    };
    const CalibrationTexts texts = TextsOfCalibration(calibration, unit);
    for (const Row& r : kRows) {
        auto* box = new QLineEdit(texts[r.field], this);
        box->setMaximumWidth(70);
        m_boxes[r.field] = box;
        auto* label = new QLabel(tr(r.label), this);
        label->setBuddy(box);
        grid->addWidget(label, r.row, r.column);
        grid->addWidget(box, r.row, r.column + 1);
        // Scale is a percentage; every other field is a length in the display unit.
        grid->addWidget(new QLabel(r.field == kScaleField ? QStringLiteral("%") : unitName, this), r.row, r.column + 2);
    }
    m_sheet = new QPushButton(tr("Print calibration sheet"), this);
    m_sheet->setAutoDefault(false);
    // Fills the three free columns on the right of the scale row.
    grid->addWidget(m_sheet, 2, 3, 1, 3);
    auto* hint =
        new QLabel(tr("Print the calibration sheet and measure it; it tells how. The back side's offsets "
                      "are added on the back pages of two-sided printing."),
                   this);
    hint->setWordWrap(true);
    grid->addWidget(hint, 4, 0, 1, 6);
    grid->setColumnStretch(5, 1);
    connect(m_sheet, &QPushButton::clicked, this, &CCalibrationBox::sheetRequested);
}

std::optional<PrinterCalibration> CCalibrationBox::Read(QWidget* messageParent) const {
    CalibrationTexts texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = m_boxes[i]->text();
    const TypedCalibration typed = CalibrationFromTexts(texts, m_unit);
    // The warning names the problem, and the box that was refused gets the focus with its text
    // selected for retyping. nullopt is still returned.
    if (!typed.calibration) {
        ShowMessage(messageParent, typed.problem, QMessageBox::Warning);
        m_boxes[typed.field]->setFocus();
        m_boxes[typed.field]->selectAll();
    }
    return typed.calibration;
}

}  // namespace quillon
