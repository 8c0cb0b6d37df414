#pragma once
#include "elements/graphics/Path.h"
#include <QLineF>
#include <QRectF>
#include <array>

// The outlines of the shapes that are not plain rectangles, ellipses or
// polygons of their corners, built in the placed rectangle.
namespace quillon {

CPath RoundRectPath(const QRectF& r);
CPath ParallelogramPath(const QRectF& r);
CPath ArrowLeftPath(const QRectF& r);
CPath ArrowRightPath(const QRectF& r);
CPath MoonPath(const QRectF& r);
// Ten points from an outer point at 72 degrees; radii from the width only.
CPath StarPath(const QRectF& r);
CPath SunPath(const QRectF& r);
std::array<QLineF, 8> SunRays(const QRectF& r);
CPath ExplosionPath(const QRectF& r);
CPath CalloutLeftPath(const QRectF& r);
CPath CalloutRightPath(const QRectF& r);

}  // namespace quillon
