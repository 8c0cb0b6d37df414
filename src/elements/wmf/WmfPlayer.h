#pragma once
#include "elements/wmf/WmfDcState.h"
#include "elements/wmf/WmfParams.h"
#include "elements/wmf/WmfRecords.h"

#include <QPainter>
#include <QRectF>

#include <optional>
#include <vector>

namespace quillon::wmf {

// Plays metafile records onto a painter. The current window (set by the
// metafile or, initially, the given one) is mapped onto the device rectangle.
class WmfPlayer {
public:
    WmfPlayer(QPainter& painter, const QRectF& device, const QRectF& window, int objectCount);

    // Plays one record; records that are short or unknown are skipped.
    void Play(uint16_t function, WmfParams params);
    // True once the metafile asked for more than a picture may (a clip of too many pieces).
    bool OverBudget() const { return m_overBudget; }

private:
    void ApplyWindow();
    void ApplyClip();
    void ClipTo(const QRectF& logical, bool exclude);
    void CreateObject(WmfObject object);
    void SelectObject(int index);
    void SaveDc();
    void RestoreDc(int which);

    void DrawShape(const QPainterPath& path);
    void DrawPolyline(const QPolygonF& points);
    void DrawArcFamily(Record kind, WmfParams& p);
    void DrawText(const QPointF& at, const QByteArray& text, uint16_t options, const QRectF& box,
                  const std::vector<int>& dx = {});
    void DrawDib(uint32_t rop, QRectF src, QRectF dst, QByteArrayView dib);
    void SetPixel(const QPointF& at, QRgb colour);

    QPainter& m_painter;
    QRectF m_device;
    WmfDcState m_dc;
    std::vector<WmfDcState> m_saved;
    std::vector<std::optional<WmfObject>> m_objects;
    bool m_overBudget = false;
};

}  // namespace quillon::wmf
