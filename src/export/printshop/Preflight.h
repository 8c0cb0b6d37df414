#pragma once
#include <QString>
#include <QStringList>

#include <vector>

#include "app/DisplayUnit.h"

namespace quillon {

class CQuillonDoc;

// What a print shop would want changed before printing, or would want to know; the export still
// goes on.
struct PreflightFinding {
    enum Kind {
        TextNearTrim,        // value: mm from the trim (negative: it crosses it)
        LowResolution,       // value: dots per inch
        NearTrim,            // a picture or shape inside the safe margin; value: mm from the trim
        ContinuedIntoBleed,  // artwork at the edge that stops short of the bleed; value: mm it reaches beyond the trim
        Hairline,            // a line drawn at the device's thinnest
        MissingFont,         // detail: the font that prints instead
    };
    Kind kind = TextNearTrim;
    int side = 1;
    QString name;  // the text's first words, where the element is, or the font's name
    double value = 0;
    QString detail;
};

constexpr double kSafeTextMarginMm = 3.0;
constexpr double kPrintDpi = 300.0;

// The findings on the given side (0: every side of the design), in drawing order: texts and
// other elements inside the 3 mm safe margin, artwork at the edge that the export continues
// into the bleed (`bleedMm` wide), hairlines, fonts that are not installed and pictures placed
// at less than 300 DPI. `unit` is the unit positions are named in.
std::vector<PreflightFinding> RunPreflight(const CQuillonDoc& doc, int side, DisplayUnit unit,
                                           double bleedMm = 3.0);

// One line per finding, for the dialog and the command line.
QString PreflightLine(const PreflightFinding& finding);
QStringList PreflightLines(const std::vector<PreflightFinding>& findings);

}  // namespace quillon
