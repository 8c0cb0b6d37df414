#pragma once
#include <QPointF>
#include <QString>
#include <QTransform>

#include <optional>

namespace quillon {

// How far one printer puts its printing off: every printed page is moved by the offsets and scaled
// from the paper's corner. Back pages of a two-sided job move by the back offsets as well, for the
// printer's own error on the second pass. Offsets are inches, positive to the right and down.
struct PrinterCalibration {
    static constexpr double kMaxOffset = 1.0;   // inches either way
    static constexpr double kMinScale = 90.0;   // percent
    static constexpr double kMaxScale = 110.0;

    double offsetX = 0;
    double offsetY = 0;
    double scalePercent = 100;
    double backOffsetX = 0;
    double backOffsetY = 0;

    bool operator==(const PrinterCalibration&) const = default;

    static bool OffsetAccepted(double inches) { return inches >= -kMaxOffset && inches <= kMaxOffset; }
    static bool ScaleAccepted(double percent) { return percent >= kMinScale && percent <= kMaxScale; }
};

namespace calibration_texts {
extern const QString kScaleOutOfRange;
extern const QString kOffsetOutOfRange;
}  // namespace calibration_texts

// Why the values cannot be used (a scale outside 90-110 %, an offset beyond an inch), or nullopt.
std::optional<QString> CalibrationProblem(const PrinterCalibration& calibration);

// The device transform a page is drawn through: `origin` is where the page's drawing origin lies
// from the paper's corner, in inches, and `dotsPerInch` the device's resolution.
QTransform CalibrationTransform(const PrinterCalibration& calibration, bool backPage, QPointF origin,
                                double dotsPerInch);

}  // namespace quillon
