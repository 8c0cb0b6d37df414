/*
 * Builds the outlines of the non-rectangular figures inside the rectangle they are placed in,
 * scaling every coordinate from its x, y, width and height. Each public builder returns a fresh
 * CPath. Polygonal figures go through Polygon, curved ones through AddArc on sub-rectangles, and
 * the star, sun rays and explosion place points with Polar around the rectangle's centre. The two
 * callouts share the rounded top and the closing bottom-left corner, and differ only in the tail
 * segment between them. Nothing is kept between calls.
 */
#include "elements/FigurePaths.h"
#include <algorithm>
#include <cmath>

namespace quillon {

namespace {

// Degrees-to-radians factor; every angle in these helpers is given in degrees.
constexpr double kDegrees = 3.14159265358979323846 / 180.0;

// The cosine goes to x and the sine to y, so in y-down coordinates 90 degrees lands below the
// centre.
QPointF Polar(QPointF centre, double radius, double degrees)
{
    return centre + QPointF(radius * std::cos(degrees * kDegrees), radius * std::sin(degrees * kDegrees));
}

// Radius of the ellipse with half axes a and b in a direction.
double EllipseRadius(double a, double b, double degrees)
{
    // Example: with a=50 and b=20, 0 degrees gives 50, 90 gives 20, and 45 gives sqrt(1250+200),
    // about 38.1.
    const double c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
    return std::sqrt(c * c * a * a + s * s * b * b);
}

// N is deduced from the array, so StarPath and ExplosionPath call it without a template argument.
template <size_t N>
CPath Polygon(const std::array<QPointF, N>& points)
{
    CPath path;
    path.AddPolygon(points);
    return path;
}

// The three rounded corners the two callouts share, clockwise from the top left.
void AddCalloutTop(CPath& path, const QRectF& r)
{
    // The arcs sit in quarter-size rectangles: top-left, top-right, then bottom-right. The tail
    // that follows therefore starts from the bottom edge.
    const double x = r.x(), y = r.y(), hw = r.width() / 2, hh = r.height() / 2;
    path.AddArc(QRectF(x, y, hw, hh), 180, 90);
    path.AddArc(QRectF(x + hw, y, hw, hh), 270, 90);
    path.AddArc(QRectF(x + hw, y + hh, hw, hh), 0, 90);
}

void AddCalloutBottomLeftCorner(CPath& path, const QRectF& r)
{
    const double hw = r.width() / 2, hh = r.height() / 2;
    // Closing after this last arc joins it back to the first arc's start, which forms the left
    // side.
    path.AddArc(QRectF(r.x(), r.y() + hh, hw, hh), 90, 90);
    path.CloseFigure();
}

}  // namespace

CPath RoundRectPath(const QRectF& r)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    // The corner diameter is a sixth of the shorter side, but at least 8. For example, 120x60
    // gives d=10 and rad=5, while 30x30 gives 5, raised to 8.
    const double d = std::max(std::min(w, h) / 6, 8.0), rad = d / 2;
    CPath path;
    path.AddArc(QRectF(x, y, d, d), 180, 90);
    path.AddLine({x + rad, y}, {x + w - rad, y});
    path.AddArc(QRectF(x + w - d, y, d, d), 270, 90);
    path.AddLine({x + w, y + rad}, {x + w, y + h - rad});
    path.AddArc(QRectF(x + w - d, y + h - d, d, d), 0, 90);
    path.AddLine({x + w - rad, y + h}, {x + rad, y + h});
    path.AddArc(QRectF(x, y + h - d, d, d), 90, 90);
    path.AddLine({x, y + h - rad}, {x, y + rad});
    path.CloseFigure();
    return path;
}

CPath ParallelogramPath(const QRectF& r)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    // The top edge is shifted right by a third of the width. For (0,0,90,30) the corners are
    // (0,30), (30,0), (90,0) and (60,30).
    return Polygon<4>({{{x, y + h}, {x + w / 3, y}, {x + w, y}, {x + w - w / 3, y + h}}});
}

CPath ArrowLeftPath(const QRectF& r)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    // The head fills the left quarter of the width and the shaft the middle half of the height.
    // For (0,0,100,40) the tip is (0,20) and the shaft spans y 10 to 30, from x 25 to 100.
    return Polygon<7>({{{x + w, y + h / 4},
                        {x + w / 4, y + h / 4},
                        {x + w / 4, y},
                        {x, y + h / 2},
                        {x + w / 4, y + h},
                        {x + w / 4, y + 3 * h / 4},
                        {x + w, y + 3 * h / 4}}});
}

CPath ArrowRightPath(const QRectF& r)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    // Mirror of the left arrow: the head takes the right quarter and the tip is at (x + w, y +
    // h/2).
    return Polygon<7>({{{x, y + h / 4},
                        {x + 3 * w / 4, y + h / 4},
                        {x + 3 * w / 4, y},
                        {x + w, y + h / 2},
                        {x + 3 * w / 4, y + h},
                        {x + 3 * w / 4, y + 3 * h / 4},
                        {x, y + 3 * h / 4}}});
}

CPath MoonPath(const QRectF& r)
{
    CPath path;
    // The first arc covers half the full ellipse. The second, on a centred ellipse 0.6 times as
    // wide, sweeps back the opposite way, so the band between the two arcs is the crescent.
    path.AddArc(r, 90, 180);
    path.AddArc(QRectF(r.x() + 0.2 * r.width(), r.y(), 0.6 * r.width(), r.height()), -90, -180);
    path.CloseFigure();
    return path;
}

CPath StarPath(const QRectF& r)
{
    // Both radii come from the width, so a tall rectangle still gets a round star. A width of 100
    // gives an outer radius of 50 and an inner radius of about 19.1.
    const double outer = r.width() / 2, inner = outer / 2.618034;
    std::array<QPointF, 10> points;
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = Polar(r.center(), i % 2 ? inner : outer, 72.0 + 36.0 * i);
    return Polygon(points);
}

CPath SunPath(const QRectF& r)
{
    CPath path;
    path.AddArc(r, 0, 360);
    path.CloseFigure();
    return path;
}

std::array<QLineF, 8> SunRays(const QRectF& r)
{
    const double a = r.width() / 2, b = r.height() / 2;
    // rho is the root mean square of the half axes. For 100x60 (a=50, b=30), rho = sqrt(1700),
    // about 41.2, and each ray runs from about 49.5 to 66.0 out from the centre.
    const double rho = std::sqrt((a * a + b * b) / 2);
    std::array<QLineF, 8> rays;
    for (size_t k = 0; k < rays.size(); ++k)
        rays[k] = QLineF(Polar(r.center(), 1.2 * rho, 45.0 * k), Polar(r.center(), 1.6 * rho, 45.0 * k));
    return rays;
}

CPath ExplosionPath(const QRectF& r)
{
    struct Spike {
        double degrees, factor;
    };
    // Each spike is an angle and a fraction of the ellipse radius in that direction. The angles
    // rise through one turn, so the 24 points are joined in angle order.
    static constexpr Spike kSpikes[24] = {
        {0, 1.0},   {15, 0.4},  {25, 0.7},  {37, 0.5},  {56, 0.8},  {70, 0.4},  {85, 0.7},  {97, 0.5},
        {110, 0.9}, {122, 0.6}, {137, 0.8}, {157, 0.5}, {170, 1.0}, {188, 0.5}, {210, 0.7}, {233, 0.5},
        {253, 0.8}, {270, 0.4}, {285, 0.7}, {300, 0.5}, {316, 1.0}, {330, 0.6}, {342, 0.8}, {350, 0.5},
    };
    const double a = r.width() / 2, b = r.height() / 2;
    std::array<QPointF, 24> points;
    for (size_t i = 0; i < points.size(); ++i) {
        const Spike& s = kSpikes[i];
        points[i] = Polar(r.center(), s.factor * EllipseRadius(a, b, s.degrees), s.degrees);
    }
    return Polygon(points);
}

CPath CalloutLeftPath(const QRectF& r)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    CPath path;
    AddCalloutTop(path, r);
    // The tail runs from the bottom centre out to the left edge, half a height below the
    // rectangle, so the figure extends past its placement. For (0,0,100,50) it goes from (50,50)
    // to (0,75).
    path.AddLine({x + w / 2, y + h}, {x, y + 1.5 * h});
    AddCalloutBottomLeftCorner(path, r);
    return path;
}

CPath CalloutRightPath(const QRectF& r)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    CPath path;
    AddCalloutTop(path, r);
    // The tail is mirrored: it starts at the right, at (x + w, y + 1.5h), and returns to the
    // bottom centre before the shared corner closes the figure.
    path.AddLine({x + w, y + 1.5 * h}, {x + w / 2, y + h});
    AddCalloutBottomLeftCorner(path, r);
    return path;
}

}  // namespace quillon
