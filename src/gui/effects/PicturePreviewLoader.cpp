/*
 * Runs one decode at a time on the global thread pool and keeps only the latest wanted path.
 * Request records the path and starts work only when idle. Finished runs through the watcher: it
 * emits the result if it matches the wanted path, or otherwise starts that path. Cancel empties
 * the wanted path, so the running result is dropped.
 */
#include "gui/effects/PicturePreviewLoader.h"

#include <QFile>
#include <QPromise>
#include <QThreadPool>

#include <memory>

#include "elements/PictureDecoder.h"

namespace quillon {

CPicturePreviewLoader::CPicturePreviewLoader(QSize limit, QObject* parent) : QObject(parent), m_limit(limit) {
    connect(&m_watcher, &QFutureWatcher<PicturePreview>::finished, this, &CPicturePreviewLoader::Finished);
}

// A running decode finishes on its own; its result is dropped with the watcher.
CPicturePreviewLoader::~CPicturePreviewLoader() = default;

PicturePreview CPicturePreviewLoader::Load(const QString& path, QSize limit) {
    PicturePreview preview;
    preview.path = path;
    // A file that cannot be opened keeps the default Unreadable state, with no size and no
    // picture.
    if (!QFile(path).open(QIODevice::ReadOnly)) return preview;
    const QImage picture = LoadPictureFile(path);
    if (picture.isNull()) {
        preview.state = PicturePreview::State::Undecodable;
        return preview;
    }
    preview.state = PicturePreview::State::Decoded;
    preview.size = picture.size();
    const bool fits = picture.width() <= limit.width() && picture.height() <= limit.height();
    // Example: with a 300x200 limit, a 1200x600 picture keeps size 1200x600 and gets a 300x150
    // preview.
    preview.picture = fits ? picture : picture.scaled(limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return preview;
}

void CPicturePreviewLoader::Request(const QString& path) {
    m_wanted = path;
    if (!m_running) Start(path);
}

void CPicturePreviewLoader::Cancel() { m_wanted.clear(); }

void CPicturePreviewLoader::Start(const QString& path) {
    m_running = true;
    // Shared ownership keeps the promise alive inside the pool task after Start returns; its
    // future goes to the watcher before the task is queued.
    auto promise = std::make_shared<QPromise<PicturePreview>>();
    promise->start();
    m_watcher.setFuture(promise->future());
    // Load is static and receives copies of the path and limit, so the worker touches no member of
    // the loader.
    QThreadPool::globalInstance()->start([promise, path, limit = m_limit] {
        promise->addResult(Load(path, limit));
        promise->finish();
    });
}

void CPicturePreviewLoader::Finished() {
    m_running = false;
    const QFuture<PicturePreview> future = m_watcher.future();
    if (m_wanted.isEmpty()) return;
    // A result for an older path, where the request changed during the decode, or no result at
    // all, leads to decoding the latest path next.
    if (future.resultCount() > 0 && future.result().path == m_wanted) {
        const PicturePreview preview = future.result();
        m_wanted.clear();
        Q_EMIT loaded(preview);
        return;
    }
    Start(m_wanted);
}

}  // namespace quillon
