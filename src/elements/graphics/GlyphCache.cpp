#include "elements/graphics/GlyphCache.h"
#include <QHash>
#include <QRgba64>
#include <QPainter>
#include <cmath>
#include <mutex>
#include <optional>

namespace quillon {

namespace {

constexpr qsizetype kMaxGlyphs = 20000;

struct GlyphKey {
    QString family;
    QString styleName;
    int weight;
    int style;
    double pixelSize;
    quint32 glyph;
    bool operator==(const GlyphKey&) const = default;
};

size_t qHash(const GlyphKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.family, key.styleName, key.weight, key.style, key.pixelSize, key.glyph);
}

struct ImageKey {
    GlyphKey glyph;
    double scale;
    int phaseX, phaseY;  // quarters of a pixel
    bool operator==(const ImageKey&) const = default;
};

size_t qHash(const ImageKey& key, size_t seed = 0)
{
    return qHashMulti(seed, qHash(key.glyph), key.scale, key.phaseX, key.phaseY);
}

struct ColouredKey {
    ImageKey image;
    QRgb colour;
    bool operator==(const ColouredKey&) const = default;
};

size_t qHash(const ColouredKey& key, size_t seed = 0)
{
    return qHashMulti(seed, qHash(key.image), key.colour);
}

constexpr qsizetype kMaxImageBytes = 64 * 1024 * 1024;

GlyphKey KeyOf(const QRawFont& font, quint32 glyphIndex)
{
    return GlyphKey{font.familyName(), font.styleName(), font.weight(), static_cast<int>(font.style()),
                    font.pixelSize(), glyphIndex};
}

}  // namespace

CachedGlyph CachedGlyphOutline(const QRawFont& font, quint32 glyphIndex)
{
    // Outlines come from the font engine under the lock: an engine is not safe to use on
    // two threads at once.
    static std::mutex mutex;
    static QHash<GlyphKey, CachedGlyph> cache;
    const GlyphKey key = KeyOf(font, glyphIndex);
    std::lock_guard lock(mutex);
    const auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    CachedGlyph glyph;
    glyph.path = font.pathForGlyph(glyphIndex);
    glyph.bounds = glyph.path.boundingRect();
    if (cache.size() >= kMaxGlyphs)
        cache.clear();
    cache.insert(key, glyph);
    return glyph;
}

namespace {

// Glyph pictures kept up to a byte budget, emptied whole when it is passed.
template <typename Key>
class GlyphImageCache {
public:
    std::optional<GlyphImage> Find(const Key& key)
    {
        std::lock_guard lock(mutex_);
        const auto it = cache_.constFind(key);
        if (it == cache_.constEnd())
            return std::nullopt;
        return *it;
    }

    void Insert(const Key& key, const GlyphImage& image)
    {
        std::lock_guard lock(mutex_);
        if (bytes_ > kMaxImageBytes) {
            cache_.clear();
            bytes_ = 0;
        }
        bytes_ += image.image.sizeInBytes();
        cache_.insert(key, image);
    }

private:
    std::mutex mutex_;
    QHash<Key, GlyphImage> cache_;
    qsizetype bytes_ = 0;
};

// The glyph's coverage, rendered in opaque white: each pixel's components all hold the coverage.
GlyphImage CoverageImage(const QRawFont& font, quint32 glyphIndex, const ImageKey& key)
{
    static GlyphImageCache<ImageKey> cache;
    if (const std::optional<GlyphImage> found = cache.Find(key))
        return *found;
    GlyphImage result;
    QPainterPath path = QTransform::fromScale(key.scale, key.scale).map(CachedGlyphOutline(font, glyphIndex).path);
    path.translate(key.phaseX / 4.0, key.phaseY / 4.0);
    const QRect box = path.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    if (!path.isEmpty() && box.width() <= 4096 && box.height() <= 4096) {
        result.image = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
        result.image.fill(Qt::transparent);
        result.offset = box.topLeft();
        QPainter painter(&result.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-box.topLeft());
        painter.fillPath(path, Qt::white);
    }
    cache.Insert(key, result);
    return result;
}

// One colour channel times a coverage, rounded as the raster engine rounds it.
uint ChannelTimes(uint channel, uint coverage)
{
    const uint t = channel * coverage;
    return (t + (t >> 8) + 0x80) >> 8;
}

// The coverage image in `colour`: each pixel is the premultiplied colour times its coverage.
QImage Coloured(const QImage& coverage, QRgb colour)
{
    if (coverage.isNull())
        return {};
    const QRgb premultiplied = qPremultiply(QColor::fromRgba(colour).rgba64()).toArgb32();
    QImage result(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < coverage.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < coverage.width(); ++x) {
            const uint a = qAlpha(from[x]);
            to[x] = a == 255 ? premultiplied
                             : qRgba(ChannelTimes(qRed(premultiplied), a), ChannelTimes(qGreen(premultiplied), a),
                                     ChannelTimes(qBlue(premultiplied), a), ChannelTimes(qAlpha(premultiplied), a));
        }
    }
    return result;
}

}  // namespace

GlyphImage CachedGlyphImage(const QRawFont& font, quint32 glyphIndex, double scale, QPointF phase, QRgb colour)
{
    static GlyphImageCache<ColouredKey> cache;
    const ColouredKey key{ImageKey{KeyOf(font, glyphIndex), scale, static_cast<int>(std::lround(phase.x() * 4)),
                                   static_cast<int>(std::lround(phase.y() * 4))},
                          colour};
    if (const std::optional<GlyphImage> found = cache.Find(key))
        return *found;
    // A glyph is rasterised once whatever the colours it is drawn in; each colour is laid over
    // its coverage, giving the pixels filling the outline in that colour gives.
    const GlyphImage coverage = CoverageImage(font, glyphIndex, key.image);
    GlyphImage result{Coloured(coverage.image, colour), coverage.offset};
    cache.Insert(key, result);
    return result;
}

}  // namespace quillon
