// Figures of the basic and symbol shapes.
#include "elements/BasicShapes.h"
#include "elements/FigurePaths.h"
#include "elements/SymbolShapes.h"
#include "elements/graphics/Graphics.h"

namespace quillon {

// The four plain shapes have no path of their own: DrawOutline is told which one to draw by kKind
// alone.
void CRectangle::DrawFigure(CGraphics& g, const Figure& f) { DrawOutline(g, f, kKind); }
void CCircle::DrawFigure(CGraphics& g, const Figure& f) { DrawOutline(g, f, kKind); }
void CRhombus::DrawFigure(CGraphics& g, const Figure& f) { DrawOutline(g, f, kKind); }
void CTriangle::DrawFigure(CGraphics& g, const Figure& f) { DrawOutline(g, f, kKind); }

// The other shapes build their outline path from the figure's rectangle and hand it to
// DrawPathOutline with their kind.
void CRectRound::DrawFigure(CGraphics& g, const Figure& f) { DrawPathOutline(g, f, kKind, RoundRectPath(f.rect)); }

void CShapeParallelo::DrawFigure(CGraphics& g, const Figure& f) { DrawPathOutline(g, f, kKind, ParallelogramPath(f.rect)); }
void CShapeArrowL::DrawFigure(CGraphics& g, const Figure& f) { DrawPathOutline(g, f, kKind, ArrowLeftPath(f.rect)); }
void CShapeArrowR::DrawFigure(CGraphics& g, const Figure& f) { DrawPathOutline(g, f, kKind, ArrowRightPath(f.rect)); }
void CShapeExplosion::DrawFigure(CGraphics& g, const Figure& f) { DrawPathOutline(g, f, kKind, ExplosionPath(f.rect)); }
void CShapeStar::DrawFigure(CGraphics& g, const Figure& f) { DrawPathOutline(g, f, kKind, StarPath(f.rect)); }
void CShapeMoon::DrawFigure(CGraphics& g, const Figure& f) { DrawPathOutline(g, f, kKind, MoonPath(f.rect)); }
void CCalloutBL::DrawFigure(CGraphics& g, const Figure& f) { DrawPathOutline(g, f, kKind, CalloutLeftPath(f.rect)); }
void CCalloutBR::DrawFigure(CGraphics& g, const Figure& f) { DrawPathOutline(g, f, kKind, CalloutRightPath(f.rect)); }

void CShapeSun::DrawFigure(CGraphics& g, const Figure& f)
{
    // The body goes first, so the rays are drawn over it.
    DrawPathOutline(g, f, kKind, SunPath(f.rect));
    // The rays are drawn whatever the width: 0 gives the thinnest line.
    const CPen pen = f.shadow ? CPen{ShadowColour(), static_cast<double>(m_lineWidth), 0} : BorderPen();
    // The rays are taken from f.rect and moved by f.shift, the same offset the picture's shadow
    // applies to its rectangle.
    for (const QLineF& ray : SunRays(f.rect))
        g.DrawLine(pen, ray.p1() + f.shift, ray.p2() + f.shift);
}

}  // namespace quillon
