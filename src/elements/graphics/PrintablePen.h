#pragma once
#include <QPen>

class QPainter;

namespace quillon {

// The thinnest line a press prints evenly, in points.
constexpr double kThinnestPrintedLinePoints = 0.25;

// `pen` widened to the thinnest printed line when `painter` writes a PDF (files, and print jobs,
// which go to the printer as PDF) at its current transform; for other devices it is unchanged.
// A width of 0 (one device pixel) counts as thinner than any printed line.
QPen PrintablePen(QPen pen, const QPainter& painter);

}  // namespace quillon
