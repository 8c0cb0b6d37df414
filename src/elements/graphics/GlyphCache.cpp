#include "elements/graphics/GlyphCache.h"
#include <QHash>
#include <QPainter>
#include <cmath>
#include <mutex>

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
    QRgb colour;
    bool operator==(const ImageKey&) const = default;
};

size_t qHash(const ImageKey& key, size_t seed = 0)
{
    return qHashMulti(seed, qHash(key.glyph), key.scale, key.phaseX, key.phaseY, key.colour);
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

GlyphImage CachedGlyphImage(const QRawFont& font, quint32 glyphIndex, double scale, QPointF phase, QRgb colour)
{
    static std::mutex mutex;
    static QHash<ImageKey, GlyphImage> cache;
    static qsizetype bytes = 0;
    const ImageKey key{KeyOf(font, glyphIndex), scale, static_cast<int>(std::lround(phase.x() * 4)),
                       static_cast<int>(std::lround(phase.y() * 4)), colour};
    {
        std::lock_guard lock(mutex);
        const auto it = cache.constFind(key);
        if (it != cache.constEnd())
            return *it;
    }
    GlyphImage result;
    QPainterPath path = QTransform::fromScale(scale, scale).map(CachedGlyphOutline(font, glyphIndex).path);
    path.translate(key.phaseX / 4.0, key.phaseY / 4.0);
    const QRect box = path.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    if (!path.isEmpty() && box.width() <= 4096 && box.height() <= 4096) {
        result.image = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
        result.image.fill(Qt::transparent);
        result.offset = box.topLeft();
        QPainter painter(&result.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-box.topLeft());
        painter.fillPath(path, QColor::fromRgba(colour));
    }
    std::lock_guard lock(mutex);
    if (bytes > kMaxImageBytes) {
        cache.clear();
        bytes = 0;
    }
    bytes += result.image.sizeInBytes();
    cache.insert(key, result);
    return result;
}

}  // namespace quillon
