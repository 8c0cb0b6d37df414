#pragma once
#include <QPolygon>

#include "effects/EdgeEffects.h"

class QRandomGenerator;

// The polygons that the cut edge effects fill on a picture of width w and
// height h: each lies between one border and a cut line within size pixels
// of it. An empty polygon means that no cut fits the picture.
namespace quillon {

enum class CutEdge { Left, Top, Right, Bottom };

// Random depths 0 ... size - 1, drawn per row (left, right) or column (top,
// bottom); the depth changes only every size / 2 rows or columns.
QPolygon TornPolygon(CutEdge edge, int w, int h, int size, QRandomGenerator& random);
// Teeth with one slanted and one straight side. The selected edges shorten
// the cut where two cut edges meet.
QPolygon SawPolygon(CutEdge edge, int w, int h, int size, EdgeSet selected);
// Symmetric triangular teeth.
QPolygon SharktoothPolygon(CutEdge edge, int w, int h, int size, EdgeSet selected);
// A sine wave of the given amplitude.
QPolygon WavePolygon(CutEdge edge, int w, int h, int amplitude);

}  // namespace quillon
