#pragma once
#include <QImage>

#include "effects/EdgeEffects.h"

class QRandomGenerator;

// The cut edge effects: the picture is flattened over the marker colour, the
// cut polygons of the selected edges are filled with the back colour, and an
// optional soft shadow is laid under the cut picture.
namespace quillon {

enum class CutStyle { Torn, Saw, Sharktooth, Wave };

struct CutSettings {
    CutStyle style = CutStyle::Torn;
    int size = 15;
    QRgb backColour = 0xFFFFFFFFu;
    EdgeSet edges;
    bool shadow = false;
};

// Changes the picture in place into an opaque one of the same size. Fully
// transparent pixels come out in the marker colour (PictureAlpha.h); a
// picture too narrow for the size is only flattened.
void CutEdges(QImage& picture, const CutSettings& settings, QRandomGenerator& random);

}  // namespace quillon
