#include "elements/graphics/Path.h"
#include <cmath>

namespace quillon {

CPath::CPath() { m_path.setFillRule(Qt::OddEvenFill); }

void CPath::JoinTo(QPointF point)
{
    if (m_figureOpen) {
        m_path.lineTo(point);
    } else {
        m_path.moveTo(point);
        m_figureOpen = true;
    }
}

void CPath::AddLine(QPointF from, QPointF to)
{
    JoinTo(from);
    m_path.lineTo(to);
}

void CPath::AddLines(std::span<const QPointF> points)
{
    if (points.empty())
        return;
    JoinTo(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        m_path.lineTo(points[i]);
}

void CPath::AddPolygon(std::span<const QPointF> points)
{
    if (points.empty())
        return;
    m_figureOpen = false;
    AddLines(points);
    CloseFigure();
}

void CPath::AddRectangle(const QRectF& rect)
{
    const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
    AddPolygon(corners);
}

void CPath::AddEllipse(const QRectF& rect)
{
    m_figureOpen = false;
    AddArc(rect, 0, 360);
    CloseFigure();
}

namespace {

// Arc angles are true angles of the point seen from the centre; an ellipse's
// parameter differs from that except on the axes.
double ParameterDegrees(double angleDegrees, double rx, double ry)
{
    constexpr double kPi = 3.14159265358979323846;
    if (rx <= 0 || ry <= 0)
        return angleDegrees;
    const double a = angleDegrees * kPi / 180.0;
    const double t = std::atan2(std::sin(a) * rx, std::cos(a) * ry) * 180.0 / kPi;
    // The parameter stays within a quarter turn of the angle: pick that turn.
    return t + 360.0 * std::round((angleDegrees - t) / 360.0);
}

}  // namespace

void CPath::AddArc(const QRectF& box, double startDegrees, double sweepDegrees)
{
    const double rx = box.width() / 2, ry = box.height() / 2;
    const double start = ParameterDegrees(startDegrees, rx, ry);
    double sweep = sweepDegrees;
    if (std::fabs(sweepDegrees) < 360.0)
        sweep = ParameterDegrees(startDegrees + sweepDegrees, rx, ry) - start;

    // QPainterPath counts angles counter-clockwise on a y-down surface.
    constexpr double kPi = 3.14159265358979323846;
    const double t = start * kPi / 180.0;
    JoinTo(QPointF(box.center().x() + rx * std::cos(t), box.center().y() + ry * std::sin(t)));
    m_path.arcTo(box, -start, -sweep);
}

void CPath::CloseFigure()
{
    if (m_figureOpen)
        m_path.closeSubpath();
    m_figureOpen = false;
}

CPath CPath::Translated(double dx, double dy) const
{
    CPath copy(*this);
    copy.m_path.translate(dx, dy);
    return copy;
}

}  // namespace quillon
