#pragma once
#include "elements/graphics/Brush.h"
#include "elements/graphics/Path.h"
#include "elements/graphics/Pen.h"
#include "elements/graphics/TextFormat.h"
#include <QImage>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <span>

class QPainter;

namespace quillon {

// The drawing surface the elements draw through, on a QPainter over any paint
// device. Coordinates are logical units (hundredths of an inch of the design);
// `scale` device pixels make one logical unit, on top of whatever transform
// the painter has when the surface is made. World transforms are prepended
// (they act in the element's own frame first) and a positive rotation turns
// clockwise on the surface. Anti-aliasing is on unless switched off.
// The painter's state is restored when the surface is destroyed.
class CGraphics {
public:
    CGraphics(QPainter& painter, double scale);
    ~CGraphics();
    CGraphics(const CGraphics&) = delete;
    CGraphics& operator=(const CGraphics&) = delete;

    QPainter& Painter() { return m_painter; }
    double Scale() const { return m_scale; }
    // Logical frame to device, without the world transform.
    const QTransform& BaseTransform() const { return m_base; }
    // Logical frame to device, with the world transform.
    QTransform DeviceTransform() const;

    void SetSmoothing(bool antiAlias);
    void TranslateTransform(double dx, double dy);
    void RotateTransform(double degrees);
    void ScaleTransform(double sx, double sy);
    void ResetTransform();
    const QTransform& WorldTransform() const { return m_world; }

    // Hatch patterns tile from this point of the logical frame (usually the
    // card's top-left corner), one pattern pixel per logical unit.
    void SetHatchOrigin(QPointF logical) { m_hatchOrigin = logical; }
    QPointF HatchOrigin() const { return m_hatchOrigin; }

    void DrawLine(const CPen& pen, QPointF from, QPointF to);
    void DrawLines(const CPen& pen, std::span<const QPointF> points);
    void DrawRectangle(const CPen& pen, const QRectF& rect);
    void DrawEllipse(const CPen& pen, const QRectF& rect);
    void DrawPolygon(const CPen& pen, std::span<const QPointF> points);
    void DrawPath(const CPen& pen, const CPath& path);

    void FillRectangle(const CBrush& brush, const QRectF& rect);
    void FillEllipse(const CBrush& brush, const QRectF& rect);
    void FillPolygon(const CBrush& brush, std::span<const QPointF> points);
    void FillPath(const CBrush& brush, const CPath& path);

    // Draws a straight ARGB32 picture stretched into rect, with its own alphas.
    // Smooth filtering off draws every picture pixel as a solid block (pixel-exact art).
    void DrawImageRect(const QImage& picture, const QRectF& rect, bool smooth = true);

    // Draws text laid out in rect (logical units) with one colour.
    void DrawString(const QString& text, const CTextFont& font, const QRectF& rect,
                    const CStringFormat& format, QRgb color);

private:
    void Stroke(const CPen& pen, const QPainterPath& path);
    void Fill(const CBrush& brush, const QPainterPath& path);
    void ApplyWorld();

    QPainter& m_painter;
    double m_scale;
    QTransform m_base;
    QTransform m_world;
    QPointF m_hatchOrigin;
};

}  // namespace quillon
