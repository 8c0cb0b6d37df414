/*
 * Converts straight-alpha ARGB32 pictures to premultiplied copies and keeps recent copies in one
 * process-wide cache, a most-recently-used list guarded by a mutex. A hit moves its entry to the
 * front; a miss converts outside the lock, then inserts at the front and evicts from the back
 * until both the count and the byte limit hold.
 */
#include "elements/graphics/PictureCache.h"
#include <QtGlobal>
#include <deque>
#include <mutex>
#include <utility>

namespace quillon {

namespace {

constexpr size_t kMaxEntries = 16;
constexpr qsizetype kMaxBytes = 256 * 1024 * 1024;

struct Cache {
    std::mutex mutex;
    std::deque<std::pair<qint64, QImage>> entries;  // most recently used first
    qsizetype bytes = 0;
};

Cache& TheCache()
{
    static Cache cache;
    return cache;
}

}  // namespace

QImage PremultipliedForDrawing(const QImage& picture)
{
    if (picture.format() != QImage::Format_ARGB32)
        return picture;
    Cache& cache = TheCache();
    const qint64 key = picture.cacheKey();
    {
        std::lock_guard lock(cache.mutex);
        for (auto it = cache.entries.begin(); it != cache.entries.end(); ++it) {
            if (it->first == key) {
                auto entry = std::move(*it);
                cache.entries.erase(it);
                cache.entries.push_front(entry);
                return entry.second;
            }
        }
    }
    QImage copy = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Copies larger than a quarter of the byte budget (64 MiB) are returned without entering the
    // cache.
    if (copy.sizeInBytes() > kMaxBytes / 4)
        return copy;
    std::lock_guard lock(cache.mutex);
    cache.entries.emplace_front(key, copy);
    cache.bytes += copy.sizeInBytes();
    while (cache.entries.size() > kMaxEntries || cache.bytes > kMaxBytes) {
        cache.bytes -= cache.entries.back().second.sizeInBytes();
        cache.entries.pop_back();
    }
    return copy;
}

}  // namespace quillon
