/*
 * Checks a printer calibration against its ranges and turns it into the device transform a page is
 * drawn through.
 */
#include "printing/PrinterCalibration.h"

#include <QtGlobal>

namespace quillon {

namespace calibration_texts {
// QT_TRANSLATE_NOOP only marks the text for translation under the "Engine" context; the string
// held here is the untranslated source.
const QString kScaleOutOfRange =
    QT_TRANSLATE_NOOP("Engine", "The printer's scale must lie between 90 and 110 %.");
const QString kOffsetOutOfRange =
    QT_TRANSLATE_NOOP("Engine", "A printer offset must lie within 1 inch (2.54 cm) either way.");
}  // namespace calibration_texts

std::optional<QString> CalibrationProblem(const PrinterCalibration& c) {
    // The scale is checked first, so when both scale and an offset are wrong the scale message is
    // returned; a NaN fails every comparison and is refused.
    if (!PrinterCalibration::ScaleAccepted(c.scalePercent))
        return calibration_texts::kScaleOutOfRange;
    for (double offset : {c.offsetX, c.offsetY, c.backOffsetX, c.backOffsetY}) {
        if (!PrinterCalibration::OffsetAccepted(offset))
            return calibration_texts::kOffsetOutOfRange;
    }
    return std::nullopt;
}

QTransform CalibrationTransform(const PrinterCalibration& c, bool backPage, QPointF origin, double dotsPerInch) {
    const double s = c.scalePercent / 100.0;
    const QPointF offset(c.offsetX + (backPage ? c.backOffsetX : 0), c.offsetY + (backPage ? c.backOffsetY : 0));
    // Paper point p goes to offset + s * p; the page's own coordinates start at `origin` on the paper.
    const QPointF shift = (offset + (s - 1) * origin) * dotsPerInch;
    // Example: scale 102 %, horizontal offset 0.1 inch and horizontal origin 0.25 inch at 600 dpi
    // give a horizontal shift of (0.1 + 0.02 * 0.25) * 600 = 63 dots.
    return QTransform(s, 0, 0, s, shift.x(), shift.y());
}

}  // namespace quillon
