#pragma once
#include <QByteArray>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QTransform>

#include <functional>

namespace quillon {

// Pictures that a drawing makes on its way to a vector device (a fill rendered by the raster
// engine, a hatch tile, a path gradient) are kept by what they show: drawing the same fill again,
// on the next card of a sheet, hands the device the very same picture. Qt's PDF engine embeds a
// picture once per file by its cache key and refers to it after that, so a sheet of twenty by
// twenty cards holds each such picture once instead of four hundred times.
//
// Returns the kept picture of `key`, or makes it with `make` and keeps it (the most recent ones,
// within a memory bound).
QImage SharedDrawnPicture(const QByteArray& key, const std::function<QImage()>& make);

// What a drawn picture shows, written as bytes. Lengths are in the picture's own pixels and kept
// to 1/64 pixel, so that the same fill moved by whole pixels (the next card) gives the same key.
class DrawnPictureKey {
public:
    explicit DrawnPictureKey(const char* kind) : m_bytes(kind) {}

    DrawnPictureKey& Add(qint64 value);
    DrawnPictureKey& AddLength(double value);
    DrawnPictureKey& Add(QPointF point) { return AddLength(point.x()).AddLength(point.y()); }
    // The scale, rotation and shear of a transform (not its translation).
    DrawnPictureKey& AddLinear(const QTransform& transform);
    DrawnPictureKey& Add(const QPainterPath& path);

    const QByteArray& Bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

}  // namespace quillon
