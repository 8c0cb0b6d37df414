#pragma once
#include <QByteArrayView>
#include <QImage>

namespace quillon::wmf {

// Decodes a device-independent bitmap as stored in metafile records (info
// header, colour table, bits) with RGB colour tables. Gives a null image when
// the bitmap is malformed, uses palette indices, or exceeds maxPixels.
QImage DecodeDib(QByteArrayView dib, qint64 maxPixels);

}  // namespace quillon::wmf
