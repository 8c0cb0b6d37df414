// Drawing records of WmfPlayer: shapes, text and bitmaps.
#include "elements/wmf/WmfPlayer.h"

#include "core/Ansi.h"
#include "elements/PictureDecoder.h"
#include "elements/graphics/FontHeight.h"
#include "elements/graphics/PrintablePen.h"
#include "elements/wmf/WmfDib.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace quillon::wmf {

namespace {

// Parametric angle of `at` on the ellipse in `box`, counterclockwise on screen.
qreal AngleOn(const QRectF& box, const QPointF& at) {
    // Dividing by the half-axes gives the parametric angle, and y is negated because device y
    // grows downward. For a box of 200 by 100 at the origin, (200, 50) gives 0 and (100, 0) gives
    // 90 degrees; the 1e-9 floor keeps a flat box from dividing by zero.
    const QPointF c = box.center();
    const qreal rx = std::max<qreal>(box.width() / 2, 1e-9);
    const qreal ry = std::max<qreal>(box.height() / 2, 1e-9);
    return std::atan2(-(at.y() - c.y()) / ry, (at.x() - c.x()) / rx) * 180 / std::numbers::pi;
}

// Relies on Qt's hatch styles lying consecutively from HorPattern to DiagCrossPattern.
bool IsHatch(const QBrush& brush) {
    return brush.style() >= Qt::HorPattern && brush.style() <= Qt::DiagCrossPattern;
}

// A pen narrower than one device pixel is drawn one pixel wide, as on screen.
QPen DevicePen(const QPen& pen, const QPainter& painter) {
    QPen out = pen;
    // The square root of the determinant's magnitude is the transform's mean scale. A pen 1 unit
    // wide under a scale of 0.5 covers half a pixel, so it becomes width 0, Qt's one-pixel
    // cosmetic pen.
    const qreal scale = std::sqrt(std::abs(painter.transform().determinant()));
    if (out.style() != Qt::NoPen && out.widthF() * scale < 1)
        out.setWidthF(0);
    return PrintablePen(out, painter);
}

}  // namespace

void WmfPlayer::DrawShape(const QPainterPath& shape) {
    QPainterPath path = shape;
    path.setFillRule(m_dc.fillRule);
    // With an opaque background the gaps between hatch lines show the background colour, so that
    // is filled first and the brush drawn over it.
    if (IsHatch(m_dc.brush) && m_dc.bkOpaque)
        m_painter.fillPath(path, QColor(m_dc.bkColour));
    m_painter.fillPath(path, m_dc.brush);
    m_painter.strokePath(path, DevicePen(m_dc.pen, m_painter));
}

void WmfPlayer::DrawPolyline(const QPolygonF& points) {
    m_painter.setPen(DevicePen(m_dc.pen, m_painter));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPolyline(points);
}

void WmfPlayer::DrawArcFamily(Record kind, WmfParams& p) {
    const int yEnd = p.S16(), xEnd = p.S16(), yStart = p.S16(), xStart = p.S16();
    const int bottom = p.S16(), right = p.S16(), top = p.S16(), left = p.S16();
    if (!p.ok())
        return;
    const QRectF box = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
    const qreal start = AngleOn(box, QPointF(xStart, yStart));
    // Arcs run counterclockwise as seen on the device, so in a window that
    // flips one axis they run clockwise in logical units. Equal ends draw the
    // whole ellipse.
    qreal sweep = AngleOn(box, QPointF(xEnd, yEnd)) - start;
    // Unflipped, the sweep lands in (0, 360]; flipped, in [-360, 0). A start of 90 and an end of 0
    // give -90, which becomes 270 unflipped.
    if (m_painter.transform().determinant() >= 0) {
        if (sweep <= 0)
            sweep += 360;
    } else if (sweep >= 0) {
        sweep -= 360;
    }
    QPainterPath path;
    // Starting a pie at the centre makes closeSubpath draw both radii; a chord starts on the arc,
    // so closing draws the straight chord.
    if (kind == Record::Pie)
        path.moveTo(box.center());
    else
        path.arcMoveTo(box, start);
    path.arcTo(box, start, sweep);
    if (kind == Record::Arc) {
        m_painter.strokePath(path, DevicePen(m_dc.pen, m_painter));
        return;
    }
    path.closeSubpath();
    DrawShape(path);
}

void WmfPlayer::SetPixel(const QPointF& at, QRgb colour) {
    // Fills the one device pixel holding the mapped point, with the transform reset so the square
    // isn't scaled.
    const QPointF d = m_painter.transform().map(at);
    m_painter.save();
    m_painter.resetTransform();
    m_painter.fillRect(QRectF(std::floor(d.x()), std::floor(d.y()), 1, 1), QColor(colour));
    m_painter.restore();
}

void WmfPlayer::DrawText(const QPointF& at, const QByteArray& bytes, uint16_t options, const QRectF& box,
                         const std::vector<int>& dx) {
    const QTransform t = m_painter.transform();
    constexpr uint16_t kOpaque = 0x0002, kClipped = 0x0004;
    // The box is filled in logical units before the transform is reset, even when the text turns
    // out empty.
    if ((options & kOpaque) && !box.isEmpty())
        m_painter.fillRect(box, QColor(m_dc.bkColour));
    const QString text = FromAnsi(std::string_view(bytes.constData(), size_t(bytes.size())));
    if (text.isEmpty())
        return;

    const WmfFont& f = m_dc.font;
    QFont font(f.face.isEmpty() ? QStringLiteral("Sans Serif") : FromAnsi(f.face.toStdString()));
    // The length of the mapped y unit turns the logical font height into device pixels.
    const qreal scaleY = std::hypot(t.m21(), t.m22());
    const qreal pixels = EmPixelsForFontHeight(font, f.height * scaleY);
    font.setPixelSize(std::clamp(qRound(pixels), 1, 4096));
    // A weight of 0 becomes 400; others are clamped to Qt's range of 1 to 1000.
    font.setWeight(QFont::Weight(std::clamp(f.weight == 0 ? 400 : f.weight, 1, 1000)));
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeOut);
    const QFontMetricsF metrics(font);
    // Character advances given by the record override the font's own.
    const bool spaced = dx.size() == size_t(text.size());
    const qreal scaleX = std::hypot(t.m11(), t.m12());
    qreal width = 0;
    if (spaced)
        for (int d : dx)
            width += d * scaleX;
    else
        width = metrics.horizontalAdvance(text);

    // Bit 0x0001 draws at the current position instead of `at` and afterwards moves that position
    // past the text.
    const bool updateCp = m_dc.textAlign & 0x0001;
    const QPointF origin = updateCp ? m_dc.position : at;
    qreal x = 0;
    switch (m_dc.textAlign & 0x0006) {
    case 0x0006: x = -width / 2; break;  // TA_CENTER
    case 0x0002: x = -width; break;      // TA_RIGHT
    default: break;
    }
    qreal baseline = metrics.ascent();  // TA_TOP
    // Tested before the bottom bit because the baseline value contains it.
    if ((m_dc.textAlign & 0x0018) == 0x0018)
        baseline = 0;  // TA_BASELINE
    else if (m_dc.textAlign & 0x0008)
        baseline = -metrics.descent();  // TA_BOTTOM

    m_painter.save();
    if ((options & kClipped) && !box.isEmpty())
        m_painter.setClipRect(box, Qt::IntersectClip);
    // Text is drawn in device pixels at the computed pixel size from the mapped origin. It is
    // turned by the escapement in tenths of a degree, negated because Qt rotates clockwise on
    // screen.
    m_painter.resetTransform();
    m_painter.translate(t.map(origin));
    m_painter.rotate(-f.escapement / 10.0);
    if (m_dc.bkOpaque)
        m_painter.fillRect(QRectF(x, baseline - metrics.ascent(), width, metrics.height()), QColor(m_dc.bkColour));
    m_painter.setFont(font);
    m_painter.setPen(QColor(m_dc.textColour));
    if (spaced) {
        for (qsizetype i = 0; i < text.size(); x += dx[size_t(i)] * scaleX, ++i)
            m_painter.drawText(QPointF(x, baseline), QString(text[i]));
    } else {
        m_painter.drawText(QPointF(x, baseline), text);
    }
    m_painter.restore();
    // The device width goes back to logical units and is reversed when the x axis is mirrored: 50
    // pixels under a scale of 0.5 move the position 100 units.
    if (updateCp && scaleX != 0)
        m_dc.position.rx() += (t.m11() < 0 ? -width : width) / scaleX;
}

void WmfPlayer::DrawDib(uint32_t, QRectF src, QRectF dst, QByteArrayView dib) {
    // Raster operations other than copying have no meaning on a transparent
    // picture; every bitmap is copied.
    const QImage image = DecodeDib(dib, kMaxPicturePixels);
    if (image.isNull() || dst.width() == 0 || dst.height() == 0)
        return;
    // Source rows of a DIB count from its bottom line.
    if (src.width() <= 0 || src.height() <= 0)
        src = image.rect();
    else
        src.moveTop(image.height() - src.top() - src.height());
    // A negative destination extent mirrors the picture. The image and the source rectangle are
    // mirrored alike, so a source at left 10, width 30 in a 100-wide image moves to left 60, and
    // the destination is then normalized.
    const bool flipX = dst.width() < 0, flipY = dst.height() < 0;
    const QImage drawn = (flipX || flipY) ? image.mirrored(flipX, flipY) : image;
    if (flipX)
        src.moveLeft(image.width() - src.left() - src.width());
    if (flipY)
        src.moveTop(image.height() - src.top() - src.height());
    m_painter.drawImage(dst.normalized(), drawn, src);
}

}  // namespace quillon::wmf
