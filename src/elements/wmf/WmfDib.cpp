#include "elements/wmf/WmfDib.h"

#include "elements/wmf/WmfParams.h"

#include <QBuffer>
#include <QImageReader>

namespace quillon::wmf {

// The bitmap becomes a BMP file in memory (file header + the DIB) and goes
// through Qt's BMP reader, which knows every bit depth and compression.
QImage DecodeDib(QByteArrayView dib, qint64 maxPixels) {
    WmfParams p(dib);
    const uint32_t headerSize = p.U32();
    qint64 width = 0;
    qint64 height = 0;
    int bitCount = 0;
    uint32_t compression = 0;
    uint32_t coloursUsed = 0;
    int entryBytes = 4;
    if (headerSize == 12) {  // BITMAPCOREHEADER
        width = p.U16();
        height = p.U16();
        p.U16();
        bitCount = p.U16();
        entryBytes = 3;
    } else if (headerSize >= 40 && headerSize <= 124) {
        width = int32_t(p.U32());
        height = int32_t(p.U32());
        p.U16();
        bitCount = p.U16();
        compression = p.U32();
        p.Skip(12);
        coloursUsed = p.U32();
    } else {
        return {};
    }
    if (!p.ok() || width <= 0 || height == 0 || width * qAbs(height) > maxPixels)
        return {};
    qint64 tableBytes = 0;
    if (bitCount <= 8)
        tableBytes = qint64(coloursUsed ? coloursUsed : 1u << bitCount) * entryBytes;
    else if (compression == 3 && headerSize == 40)  // BI_BITFIELDS masks follow the header
        tableBytes = 12;
    else if (coloursUsed)
        tableBytes = qint64(coloursUsed) * entryBytes;
    const qint64 offset = 14 + qint64(headerSize) + tableBytes;
    if (offset > 14 + dib.size())
        return {};
    // Uncompressed bits must all be there; this refuses a huge header over a
    // few bytes before any pixels are allocated.
    if (compression == 0 || compression == 3) {
        const qint64 stride = (width * bitCount + 31) / 32 * 4;
        if (offset - 14 + stride * qAbs(height) > dib.size())
            return {};
    }

    QByteArray file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    qToLittleEndian<uint32_t>(uint32_t(14 + dib.size()), file.data() + 2);
    qToLittleEndian<uint32_t>(uint32_t(offset), file.data() + 10);
    file.append(dib.data(), dib.size());
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAllocationLimit(int(maxPixels * 4 / (1024 * 1024)) + 1);
    return reader.read();
}

}  // namespace quillon::wmf
