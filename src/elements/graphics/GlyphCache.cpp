#include "elements/graphics/GlyphCache.h"
#include <QHash>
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

}  // namespace

QPainterPath CachedGlyphPath(const QRawFont& font, quint32 glyphIndex)
{
    static std::mutex mutex;
    static QHash<GlyphKey, QPainterPath> cache;
    const GlyphKey key{font.familyName(), font.styleName(), font.weight(), static_cast<int>(font.style()),
                       font.pixelSize(), glyphIndex};
    {
        std::lock_guard lock(mutex);
        const auto it = cache.constFind(key);
        if (it != cache.constEnd())
            return *it;
    }
    QPainterPath path = font.pathForGlyph(glyphIndex);
    std::lock_guard lock(mutex);
    if (cache.size() >= kMaxGlyphs)
        cache.clear();
    cache.insert(key, path);
    return path;
}

}  // namespace quillon
