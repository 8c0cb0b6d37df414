/*
 * Keeps pictures made on the way to a device in one process-wide most-recently-used cache keyed by
 * byte strings, and builds those keys. SharedDrawnPicture looks a key up under a mutex, runs
 * `make` outside the lock on a miss, then checks the key again before storing and evicts from the
 * back until both the entry and byte bounds hold. DrawnPictureKey appends fixed-width integers,
 * with lengths rounded to 1/64 and linear factors to 1/65536.
 */
#include "elements/graphics/DrawnPictures.h"

#include <QHash>

#include <cmath>
#include <list>
#include <mutex>
#include <utility>

namespace quillon {

namespace {

constexpr qsizetype kMaxBytes = 64 * 1024 * 1024;
constexpr qsizetype kMaxEntries = 1024;
constexpr double kLengthSteps = 64.0;  // per pixel

struct Cache {
    std::mutex mutex;
    std::list<std::pair<QByteArray, QImage>> entries;  // most recently used first
    QHash<QByteArray, std::list<std::pair<QByteArray, QImage>>::iterator> index;
    qsizetype bytes = 0;
};

Cache& TheCache()
{
    static Cache cache;
    return cache;
}

}  // namespace

QImage SharedDrawnPicture(const QByteArray& key, const std::function<QImage()>& make)
{
    Cache& cache = TheCache();
    {
        std::lock_guard lock(cache.mutex);
        const auto found = cache.index.constFind(key);
        if (found != cache.index.constEnd()) {
            // splice moves the node without invalidating list iterators, so every iterator held in
            // index stays valid.
            cache.entries.splice(cache.entries.begin(), cache.entries, *found);
            return cache.entries.front().second;
        }
    }
    // Made without the lock so a slow render does not stall other threads; two threads may then
    // make the same picture.
    const QImage picture = make();
    // Pictures over a quarter of the budget (16 MiB) are returned unkept, so one picture cannot
    // push out most of the others.
    if (picture.isNull() || picture.sizeInBytes() > kMaxBytes / 4)
        return picture;
    std::lock_guard lock(cache.mutex);
    if (const auto found = cache.index.constFind(key); found != cache.index.constEnd())
        return (*found)->second;  // made meanwhile on another thread
    cache.entries.emplace_front(key, picture);
    cache.index.insert(key, cache.entries.begin());
    cache.bytes += picture.sizeInBytes();
    // The new entry is at the front and is at most 16 MiB, so eviction always stops before
    // reaching it.
    while (qsizetype(cache.entries.size()) > kMaxEntries || cache.bytes > kMaxBytes) {
        cache.bytes -= cache.entries.back().second.sizeInBytes();
        cache.index.remove(cache.entries.back().first);
        cache.entries.pop_back();
    }
    return picture;
}

DrawnPictureKey& DrawnPictureKey::Add(qint64 value)
{
    m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    return *this;
}

DrawnPictureKey& DrawnPictureKey::AddLength(double value)
{
    // Example: 10.3 pixels gives llround(659.2) = 659; an infinite or NaN length gives the largest
    // qint64.
    return Add(std::isfinite(value) ? qint64(std::llround(value * kLengthSteps)) : qint64(0x7FFFFFFFFFFFFFFF));
}

DrawnPictureKey& DrawnPictureKey::AddLinear(const QTransform& transform)
{
    // Kept finer than lengths: a factor of 12 pixels per unit must not round with the lengths.
    for (double v : {transform.m11(), transform.m12(), transform.m21(), transform.m22()})
        Add(std::isfinite(v) ? qint64(std::llround(v * 65536.0)) : qint64(0));
    return *this;
}

DrawnPictureKey& DrawnPictureKey::Add(const QPainterPath& path)
{
    // Count and fill rule come first, so two different paths cannot run together into the same
    // bytes.
    Add(qint64(path.elementCount())).Add(qint64(path.fillRule()));
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        Add(qint64(e.type)).AddLength(e.x).AddLength(e.y);
    }
    return *this;
}

}  // namespace quillon
