#pragma once
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <span>

namespace quillon {

// A figure path with the alternate (even-odd) fill rule. Consecutive parts of
// an open figure are joined by straight segments; arcs take their angles in
// degrees clockwise from the positive x axis (y grows downwards).
class CPath {
public:
    CPath();

    void AddLine(QPointF from, QPointF to);
    void AddLines(std::span<const QPointF> points);
    void AddPolygon(std::span<const QPointF> points);  // a closed figure of its own
    void AddRectangle(const QRectF& rect);
    void AddEllipse(const QRectF& rect);
    void AddArc(const QRectF& box, double startDegrees, double sweepDegrees);
    void CloseFigure();

    CPath Translated(double dx, double dy) const;
    const QPainterPath& Path() const { return m_path; }
    bool IsEmpty() const { return m_path.isEmpty(); }

private:
    void JoinTo(QPointF point);

    QPainterPath m_path;
    bool m_figureOpen = false;
};

}  // namespace quillon
