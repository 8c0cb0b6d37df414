/*
 * Recognizes Windows metafiles and plays them into images. ReadHeader accepts an optional 22-byte
 * placeable prefix, whose bounds and units per inch give the size, followed by the standard
 * header. A plain file takes its size from its first window extent. ForEachRecord walks the
 * size-prefixed records, both for FirstWindow and for playing. RenderMetafile plays everything
 * twice: first onto a PaintCostDevice that only tallies cost, then, if that stays within budget,
 * onto a transparent image.
 */
#include "elements/wmf/WmfRenderer.h"

#include "elements/PaintCost.h"
#include "elements/wmf/WmfParams.h"
#include "elements/wmf/WmfPlayer.h"

#include <QPainter>

#include <cmath>
#include <functional>

namespace quillon::wmf {

namespace {

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr qsizetype kPlaceableSize = 22;
constexpr int kMaxSide = 4000;
constexpr int kScreenDpi = 96;

struct Header {
    qsizetype recordsStart = 0;
    int objectCount = 0;
    bool placeable = false;
    QRectF bounds;  // placeable only, logical units
    int unitsPerInch = 0;
};

bool ReadStandardHeader(QByteArrayView bytes, Header& header) {
    WmfParams p(bytes);
    const uint16_t type = p.U16();
    const uint16_t headerWords = p.U16();
    const uint16_t version = p.U16();
    p.U32();  // size in words; often wrong, the real length is used
    header.objectCount = p.U16();
    if (!p.ok() || (type != 1 && type != 2) || headerWords != 9 || (version != 0x0100 && version != 0x0300))
        return false;
    // Records follow the 9-word header: at byte 18, or at byte 40 after a placeable prefix.
    header.recordsStart += headerWords * 2;
    return true;
}

bool ReadHeader(const QByteArray& bytes, Header& header) {
    WmfParams p(bytes);
    // Without the key the bytes just read are skipped: recordsStart stays 0 and the standard
    // header is read from the start.
    if (p.U32() == kPlaceableKey) {
        p.U16();  // handle
        const int left = p.S16(), top = p.S16(), right = p.S16(), bottom = p.S16();
        header.unitsPerInch = p.U16();
        if (!p.ok())
            return false;
        header.placeable = true;
        header.bounds = QRectF(left, top, right - left, bottom - top);
        header.recordsStart = kPlaceableSize;
    }
    // Clamped so that a file shorter than the prefix slices to nothing and then fails the standard
    // header.
    return ReadStandardHeader(QByteArrayView(bytes).sliced(std::min(header.recordsStart, bytes.size())), header);
}

// Calls f(function, parameters) for each record until the end record or the
// first record whose size does not fit the bytes left.
void ForEachRecord(const QByteArray& bytes, qsizetype start,
                   const std::function<bool(uint16_t, WmfParams)>& f) {
    qsizetype pos = start;
    while (bytes.size() - pos >= 6) {
        WmfParams head(QByteArrayView(bytes).sliced(pos, 6));
        // Size is counted in 16-bit words and is widened first so a huge count cannot overflow. A
        // record smaller than its own 6-byte head, longer than the bytes left, or with function 0
        // ends the walk.
        const quint64 size = quint64(head.U32()) * 2;
        const uint16_t function = head.U16();
        if (size < 6 || size > quint64(bytes.size() - pos) || function == 0)
            return;
        if (!f(function, WmfParams(QByteArrayView(bytes).sliced(pos + 6, qsizetype(size) - 6))))
            return;
        pos += qsizetype(size);
    }
}

// The window a plain metafile sets first, which defines its size.
QRectF FirstWindow(const QByteArray& bytes, qsizetype start) {
    QPointF org;
    QPointF ext;
    ForEachRecord(bytes, start, [&](uint16_t function, WmfParams p) {
        // The first two words of every record are read as y then x; only the two window records
        // use them, and only when both are present.
        const int y = p.S16(), x = p.S16();
        if (Record(function) == Record::SetWindowOrg && p.ok())
            org = QPointF(x, y);
        if (Record(function) == Record::SetWindowExt && p.ok()) {
            ext = QPointF(x, y);
            // Stops at the first extent, so an origin set after it is not seen; with no extent the
            // size stays zero and rendering gives nothing.
            return false;
        }
        return true;
    });
    return QRectF(org.x(), org.y(), ext.x(), ext.y());
}

}  // namespace

bool IsMetafile(const QByteArray& bytes) {
    Header header;
    return ReadHeader(bytes, header);
}

QImage RenderMetafile(const QByteArray& bytes) {
    Header header;
    if (!ReadHeader(bytes, header))
        return {};
    QRectF window;
    qreal width = 0;
    qreal height = 0;
    if (header.placeable) {
        window = header.bounds;
        // For example, 2880 units at 1440 per inch are 2 inches, which is 192 pixels.
        const int inch = header.unitsPerInch > 0 ? header.unitsPerInch : 1440;  // the usual value
        width = std::abs(window.width()) * kScreenDpi / inch;
        height = std::abs(window.height()) * kScreenDpi / inch;
    } else {
        window = FirstWindow(bytes, header.recordsStart);
        width = std::abs(window.width());
        height = std::abs(window.height());
    }
    if (width < 0.5 || height < 0.5)
        return {};
    // Only scales down: 8000 by 2000 fits as 4000 by 1000.
    const qreal fit = std::min<qreal>(1, kMaxSide / std::max(width, height));
    const QSize size(std::max(1, qRound(width * fit)), std::max(1, qRound(height * fit)));

    // Played first onto a device that only adds up the cost, then, within the budget, for real.
    const auto play = [&](QPaintDevice& device, const PaintCostDevice* cost) {
        QPainter painter(&device);
        WmfPlayer player(painter, QRectF(QPointF(0, 0), QSizeF(size)), window, header.objectCount);
        ForEachRecord(bytes, header.recordsStart, [&](uint16_t function, WmfParams p) {
            player.Play(function, p);
            // The cost limit is checked only on the counting pass.
            return !player.OverBudget() && !(cost && cost->Cost() > kMaxPictureDrawCost);
        });
        return !player.OverBudget();
    };
    PaintCostDevice cost(size);
    if (!play(cost, &cost) || cost.Cost() > kMaxPictureDrawCost)
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    play(image, nullptr);
    // Converted from the premultiplied working format to plain ARGB32.
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace quillon::wmf
