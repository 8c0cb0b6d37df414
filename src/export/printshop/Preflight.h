#pragma once
#include <QString>
#include <QStringList>

#include <vector>

#include "app/DisplayUnit.h"

namespace quillon {

class CQuillonDoc;

// What a print shop would want changed before printing; the export still goes on.
struct PreflightFinding {
    enum Kind { TextNearTrim, LowResolution };
    Kind kind = TextNearTrim;
    int side = 1;
    QString name;  // the text's first words, or where the picture is
    double value = 0;  // millimetres from the trim (negative: it crosses it), or dots per inch
};

constexpr double kSafeTextMarginMm = 3.0;
constexpr double kPrintDpi = 300.0;

// Texts whose glyphs come closer than 3 mm to the trim and pictures placed at less than 300 DPI,
// on the given side (0: every side of the design), in drawing order. `unit` is the unit picture
// positions are named in.
std::vector<PreflightFinding> RunPreflight(const CQuillonDoc& doc, int side, DisplayUnit unit);

// One line per finding, for the dialog and the command line.
QString PreflightLine(const PreflightFinding& finding);
QStringList PreflightLines(const std::vector<PreflightFinding>& findings);

}  // namespace quillon
