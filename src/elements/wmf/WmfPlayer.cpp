/*
 * Replays metafile records onto a QPainter, mapping the metafile's window onto a device rectangle.
 * Play decodes one record at a time. It updates the device-context state in m_dc, the saved-state
 * stack m_saved or the object table m_objects, or it draws with the current pen, brush and font.
 * Records that move the window or restore a state fall through to ApplyWindow, which rebuilds the
 * painter transform. Clip rectangles are mapped through the transform in force when they arrive
 * and kept in device pixels, so later window changes do not move them.
 */
#include "elements/wmf/WmfPlayer.h"

#include "elements/wmf/WmfObjects.h"

#include <QPainterPath>

#include <algorithm>

namespace quillon::wmf {

namespace {

// These cap the saved states, the object-table slots and the clip-region rectangles, so memory and
// per-record cost stay bounded however the records are written.
constexpr size_t kMaxSavedStates = 1024;
constexpr int kMaxObjects = 65535;
constexpr int kMaxClipRects = 4096;

// Rectangles are stored bottom, right, top, left.
QRectF RectFrom(WmfParams& p) {
    // Example: bottom 10, right 20, top 30 and left 5 give x 5, y 10, width 15 and height 20 after
    // normalizing.
    const int bottom = p.S16();
    const int right = p.S16();
    const int top = p.S16();
    const int left = p.S16();
    return QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
}

// Points stored y first.
QPointF PointYX(WmfParams& p) {
    // Point arrays read by PointsFrom are the other way round, x first.
    const int y = p.S16();
    const int x = p.S16();
    return {qreal(x), qreal(y)};
}

QPolygonF PointsFrom(WmfParams& p, int count) {
    QPolygonF points;
    // A negative count, or one needing more than the remaining bytes at 4 per point, gives an
    // empty polygon before anything is reserved, so callers see a short array as too few points.
    if (count < 0 || qint64(count) * 4 > p.Remaining())
        return points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int x = p.S16();
        const int y = p.S16();
        points.append(QPointF(x, y));
    }
    return points;
}

QByteArray TextFrom(WmfParams& p, int length) {
    if (length <= 0)
        return {};
    // A string longer than the record gives an empty view and clears ok(); a length of 5 reads 5
    // bytes and then skips 1 byte of padding.
    QByteArrayView bytes = p.Bytes(length);
    p.Skip(length & 1);  // strings are padded to whole words
    return bytes.toByteArray();
}

}  // namespace

// The header's object count is clamped to 0 to 65535 slots, all starting empty; the window
// rectangle gives the starting origin and extent.
WmfPlayer::WmfPlayer(QPainter& painter, const QRectF& device, const QRectF& window, int objectCount)
    : m_painter(painter), m_device(device), m_objects(size_t(std::clamp(objectCount, 0, kMaxObjects))) {
    m_dc.windowOrg = window.topLeft();
    m_dc.windowExt = QPointF(window.width(), window.height());
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    ApplyWindow();
}

void WmfPlayer::ApplyWindow() {
    // A zero extent is taken as 1 so that the scale never divides by zero, and a negative extent
    // flips that axis. Example: with device (0,0,200,100), window origin (100,50) and extent
    // (1000,500), window point (100,50) lands at (0,0) and (1100,550) lands at (200,100).
    const qreal ex = m_dc.windowExt.x() == 0 ? 1 : m_dc.windowExt.x();
    const qreal ey = m_dc.windowExt.y() == 0 ? 1 : m_dc.windowExt.y();
    QTransform t;
    t.translate(m_device.left(), m_device.top());
    t.scale(m_device.width() / ex, m_device.height() / ey);
    t.translate(-m_dc.windowOrg.x(), -m_dc.windowOrg.y());
    m_painter.setTransform(t);
}

void WmfPlayer::Play(uint16_t function, WmfParams p) {
    // Records that change the window or restore a state break to the ApplyWindow call at the end;
    // every other case returns.
    switch (Record(function)) {
    case Record::SetWindowOrg:
        m_dc.windowOrg = PointYX(p);
        break;
    case Record::SetWindowExt:
        m_dc.windowExt = PointYX(p);
        break;
    case Record::OffsetWindowOrg:
        m_dc.windowOrg += PointYX(p);
        break;
    case Record::ScaleWindowExt: {
        // Stored in reverse order, y denominator first. Example: an x extent of 1000 with xNum 1
        // and xDen 2 becomes 500; a zero denominator leaves the extent unchanged.
        const int yDen = p.S16(), yNum = p.S16(), xDen = p.S16(), xNum = p.S16();
        if (p.ok() && xDen != 0 && yDen != 0)
            m_dc.windowExt = {m_dc.windowExt.x() * xNum / xDen, m_dc.windowExt.y() * yNum / yDen};
        break;
    }
    // The viewport and mapping mode describe the device the metafile was
    // recorded for; the window alone is mapped onto the picture.
    case Record::SetViewportOrg:
    case Record::SetViewportExt:
    case Record::SetMapMode:
        return;
    case Record::IntersectClipRect:
    case Record::ExcludeClipRect: {
        const QRectF box = RectFrom(p);
        if (p.ok())
            ClipTo(box, Record(function) == Record::ExcludeClipRect);
        return;
    }
    case Record::SetBkColor:
        m_dc.bkColour = ReadColourRef(p);
        return;
    case Record::SetTextColor:
        m_dc.textColour = ReadColourRef(p);
        return;
    case Record::SetBkMode:
        // Mode 2 is opaque; any other value, including a missing word read as 0, is transparent.
        m_dc.bkOpaque = p.U16() == 2;
        return;
    case Record::SetPolyFillMode:
        // Mode 2 selects winding; anything else selects alternate.
        m_dc.fillRule = p.U16() == 2 ? Qt::WindingFill : Qt::OddEvenFill;
        return;
    case Record::SetTextAlign:
        m_dc.textAlign = p.U16();
        return;
    case Record::SaveDc:
        SaveDc();
        return;
    case Record::RestoreDc:
        // This breaks rather than returns, so the restored window reaches the painter transform.
        RestoreDc(p.S16());
        break;
    case Record::CreatePenIndirect:
        CreateObject(ReadPen(p));
        return;
    case Record::CreateBrushIndirect:
        CreateObject(ReadBrush(p));
        return;
    case Record::CreateFontIndirect:
        CreateObject(ReadFont(p));
        return;
    case Record::DibCreatePatternBrush:
        CreateObject(ReadDibBrush(p));
        return;
    case Record::CreatePalette:
    case Record::CreatePatternBrush:
    case Record::CreateRegion:
        // These kinds are not played but still take a slot, so later indexes match the ones the
        // metafile assigns.
        CreateObject({});
        return;
    case Record::SelectObject:
        SelectObject(p.U16());
        return;
    case Record::DeleteObject: {
        const int index = p.U16();
        // A deleted slot becomes free, and the next CreateObject fills it.
        if (p.ok() && index < int(m_objects.size()))
            m_objects[index].reset();
        return;
    }
    case Record::MoveTo:
        m_dc.position = PointYX(p);
        return;
    case Record::LineTo: {
        const QPointF to = PointYX(p);
        // The current position moves only when the point was read whole.
        if (p.ok()) {
            DrawPolyline(QPolygonF({m_dc.position, to}));
            m_dc.position = to;
        }
        return;
    }
    case Record::Polyline:
    case Record::Polygon: {
        // The count comes first. A negative or oversized count reads no points, and fewer than two
        // points draw nothing.
        const QPolygonF points = PointsFrom(p, p.S16());
        if (points.size() < 2)
            return;
        if (Record(function) == Record::Polyline) {
            DrawPolyline(points);
        } else {
            QPainterPath path;
            path.addPolygon(points);
            path.closeSubpath();
            DrawShape(path);
        }
        return;
    }
    case Record::PolyPolygon: {
        const int polygons = p.U16();
        // The count vector is sized by what the record can hold at two bytes per count, so a huge
        // declared count allocates nothing large; any mismatch then drops the record.
        std::vector<int> counts(size_t(std::min<qint64>(polygons, p.Remaining() / 2)));
        for (int& count : counts)
            count = p.U16();
        if (!p.ok() || int(counts.size()) != polygons)
            return;
        QPainterPath path;
        for (int count : counts) {
            const QPolygonF points = PointsFrom(p, count);
            // One short polygon abandons the whole record, including the polygons already added.
            if (points.size() != count)
                return;
            path.addPolygon(points);
            path.closeSubpath();
        }
        DrawShape(path);
        return;
    }
    case Record::Rectangle:
    case Record::Ellipse: {
        const QRectF box = RectFrom(p);
        if (!p.ok())
            return;
        QPainterPath path;
        if (Record(function) == Record::Rectangle)
            path.addRect(box);
        else
            path.addEllipse(box);
        DrawShape(path);
        return;
    }
    case Record::RoundRect: {
        // The corner ellipse's height and width come before the rectangle, and the radii are half
        // their magnitudes: width 20 and height 10 give radii 10 and 5.
        const int h = p.S16(), w = p.S16();
        const QRectF box = RectFrom(p);
        if (!p.ok())
            return;
        QPainterPath path;
        path.addRoundedRect(box, std::abs(w) / 2.0, std::abs(h) / 2.0);
        DrawShape(path);
        return;
    }
    case Record::PatBlt: {
        const uint32_t rop = p.U32();
        const int h = p.S16(), w = p.S16(), y = p.S16(), x = p.S16();
        const QRectF box = QRectF(x, y, w, h).normalized();
        if (!p.ok())
            return;
        // Only the pattern copy and the two solid fills are played; other raster operations draw
        // nothing.
        if (rop == 0x00F00021)  // PATCOPY
            m_painter.fillRect(box, m_dc.brush);
        else if (rop == 0x00FF0062 || rop == 0x00000042)  // WHITENESS, BLACKNESS
            m_painter.fillRect(box, rop == 0x00000042 ? Qt::black : Qt::white);
        return;
    }
    case Record::Arc:
    case Record::Pie:
    case Record::Chord:
        DrawArcFamily(Record(function), p);
        return;
    case Record::SetPixel: {
        // The colour comes before the point here.
        const QRgb colour = ReadColourRef(p);
        const QPointF at = PointYX(p);
        if (p.ok())
            SetPixel(at, colour);
        return;
    }
    case Record::TextOut: {
        // The length comes before the padded string, and the position comes after it.
        const QByteArray text = TextFrom(p, p.S16());
        const QPointF at = PointYX(p);
        if (p.ok())
            DrawText(at, text, 0, {});
        return;
    }
    case Record::ExtTextOut: {
        const QPointF at = PointYX(p);
        const int length = p.S16();
        const uint16_t options = p.U16();
        QRectF box;
        // The rectangle is present only when the opaque or clipped option bit is set.
        if (options & 0x0006) {  // ETO_OPAQUE | ETO_CLIPPED
            const int left = p.S16(), top = p.S16(), right = p.S16(), bottom = p.S16();
            box = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
        }
        const QByteArray text = TextFrom(p, length);
        std::vector<int> dx;
        // Per-character advances are optional. They are read only when the record still holds one
        // word per byte of text; otherwise dx stays empty.
        if (p.Remaining() >= text.size() * 2)
            for (qsizetype i = 0; i < text.size(); ++i)
                dx.push_back(p.S16());
        if (p.ok())
            DrawText(at, text, options, box, dx);
        return;
    }
    case Record::StretchDib: {
        const uint32_t rop = p.U32();
        const uint16_t usage = p.U16();
        // Source then destination, each stored as height, width, y, x.
        const QRectF src = [&] { const int h = p.S16(), w = p.S16(), y = p.S16(), x = p.S16(); return QRectF(x, y, w, h); }();
        const QRectF dst = [&] { const int h = p.S16(), w = p.S16(), y = p.S16(), x = p.S16(); return QRectF(x, y, w, h); }();
        // Only bitmaps with RGB colour tables (usage 0) are drawn, and the bytes that remain are
        // the bitmap.
        if (p.ok() && usage == 0)
            DrawDib(rop, src, dst, p.Rest());
        return;
    }
    case Record::DibStretchBlt:
    case Record::DibBitBlt: {
        const bool stretch = Record(function) == Record::DibStretchBlt;
        // Without a bitmap the record has one more (reserved) word and only paints a pattern.
        if (p.Remaining() <= (stretch ? 20 : 16))
            return;
        const uint32_t rop = p.U32();
        QRectF src;
        if (stretch) {
            const int h = p.S16(), w = p.S16(), y = p.S16(), x = p.S16();
            src = QRectF(x, y, w, h);
        } else {
            const int y = p.S16(), x = p.S16();
            src = QRectF(x, y, 0, 0);
        }
        const int h = p.S16(), w = p.S16(), y = p.S16(), x = p.S16();
        const QRectF dst(x, y, w, h);
        // A plain block transfer copies at the destination's size.
        if (!stretch)
            src.setSize(QSizeF(w, h));
        if (p.ok())
            DrawDib(rop, src, dst, p.Rest());
        return;
    }
    // Unknown and unsupported records are skipped.
    default:
        return;
    }
    ApplyWindow();
}

void WmfPlayer::CreateObject(WmfObject object) {
    // Fills the lowest empty slot. When no slot is free, the table grows up to 65535 slots, and
    // past that the object is dropped.
    for (auto& slot : m_objects)
        if (!slot) {
            slot = std::move(object);
            return;
        }
    if (m_objects.size() < size_t(kMaxObjects))
        m_objects.emplace_back(std::move(object));
}

void WmfPlayer::SelectObject(int index) {
    // Out-of-range indexes and deleted slots are ignored.
    if (index < 0 || index >= int(m_objects.size()) || !m_objects[index])
        return;
    // The object is copied into the state, so deleting it later does not change what is selected.
    const WmfObject& object = *m_objects[index];
    switch (object.kind) {
    case WmfObject::Kind::Pen:
        m_dc.pen = object.pen;
        break;
    case WmfObject::Kind::Brush:
        m_dc.brush = object.brush;
        break;
    case WmfObject::Kind::Font:
        m_dc.font = object.font;
        break;
    case WmfObject::Kind::Other:
        break;
    }
}

void WmfPlayer::SaveDc() {
    // Once 1024 states are saved, further saves are ignored.
    if (m_saved.size() < kMaxSavedStates)
        m_saved.push_back(m_dc);
}

void WmfPlayer::RestoreDc(int which) {
    // Negative: relative to the newest saved state; positive: the n-th saved.
    const qsizetype target = which < 0 ? qsizetype(m_saved.size()) + which : which - 1;
    // Example with three saved states: -1 restores the third and leaves two, while 1 restores the
    // first and leaves none. A 0 or an index outside the stack does nothing, and a restore pops
    // the target and every newer state.
    if (which == 0 || target < 0 || target >= qsizetype(m_saved.size()))
        return;
    m_dc = m_saved[size_t(target)];
    m_saved.resize(size_t(target));
    // The clip returns with the state, and Play applies the restored window afterwards.
    ApplyClip();
}

void WmfPlayer::ClipTo(const QRectF& logical, bool exclude) {
    // The logical rectangle is mapped by the current painter transform and rounded to whole device
    // pixels.
    const QRect area = m_painter.transform().mapRect(logical).toRect();
    // With no clip yet, the base is the whole device rectangle, so an exclusion cuts a hole out of
    // it.
    const QRegion base = m_dc.clipped ? m_dc.clip : QRegion(m_device.toRect());
    m_dc.clip = exclude ? base.subtracted(area) : base.intersected(area);
    m_dc.clipped = true;
    // Rectangles cut out one by one can leave a clip of thousands of pieces that every later
    // record is cut by.
    if (m_dc.clip.rectCount() > kMaxClipRects)
        m_overBudget = true;
    ApplyClip();
}

void WmfPlayer::ApplyClip() {
    const QTransform t = m_painter.transform();
    // The region is in device pixels, so it is set under an identity transform, and the window
    // transform is put back afterwards.
    m_painter.resetTransform();
    if (m_dc.clipped)
        m_painter.setClipRegion(m_dc.clip);
    else
        m_painter.setClipping(false);
    m_painter.setTransform(t);
}

}  // namespace quillon::wmf
