// Drawing entry points of the element kinds. They draw nothing until the drawing
// layer provides them; this file goes away when it does.
#include "elements/BasicShapes.h"
#include "elements/LineElements.h"
#include "elements/PictureElements.h"
#include "elements/SymbolShapes.h"
#include "elements/TextElement.h"

namespace quillon {

// Each of the twenty kinds in the element table has one of these bodies. Each ignores both
// arguments, which is why the parameters are unnamed, so a call returns at once with the graphics
// unchanged.
void CRectangle::DrawPlaced(CGraphics&, const Placement&) {}
void CRectRound::DrawPlaced(CGraphics&, const Placement&) {}
void CCircle::DrawPlaced(CGraphics&, const Placement&) {}
void CRhombus::DrawPlaced(CGraphics&, const Placement&) {}
void CTriangle::DrawPlaced(CGraphics&, const Placement&) {}
void CShapeParallelo::DrawPlaced(CGraphics&, const Placement&) {}
void CShapeArrowL::DrawPlaced(CGraphics&, const Placement&) {}
void CShapeArrowR::DrawPlaced(CGraphics&, const Placement&) {}
void CShapeExplosion::DrawPlaced(CGraphics&, const Placement&) {}
void CShapeStar::DrawPlaced(CGraphics&, const Placement&) {}
void CShapeMoon::DrawPlaced(CGraphics&, const Placement&) {}
void CShapeSun::DrawPlaced(CGraphics&, const Placement&) {}
void CCalloutBL::DrawPlaced(CGraphics&, const Placement&) {}
void CCalloutBR::DrawPlaced(CGraphics&, const Placement&) {}
// The three line kinds also have DrawFigure bodies, which take a Figure rather than a Placement.
// This empty entry point calls none of them.
void CLine::DrawPlaced(CGraphics&, const Placement&) {}
void CFreehandLine::DrawPlaced(CGraphics&, const Placement&) {}
void CClosedCurve::DrawPlaced(CGraphics&, const Placement&) {}
void CText::DrawPlaced(CGraphics&, const Placement&) {}
// Both picture kinds and the text kind follow the same pattern: neither the graphics nor the
// placement is read.
void CBtImage::DrawPlaced(CGraphics&, const Placement&) {}
void CBkgImage::DrawPlaced(CGraphics&, const Placement&) {}

}  // namespace quillon
