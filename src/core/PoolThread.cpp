/*
 * Hands each piece to Qt's global pool, counts finished pieces on a semaphore and keeps the first
 * exception under a mutex, then rethrows it once every piece has released.
 */
#include "core/PoolThread.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <exception>
#include <mutex>

namespace quillon {

void RunOnPoolThreads(int count, const std::function<void(int index)>& work) {
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread())) {
        for (int i = 0; i < count; ++i) work(i);
        return;
    }
    QSemaphore done;
    std::mutex failureMutex;
    std::exception_ptr failure;
    for (int i = 0; i < count; ++i) {
        pool->start([&, i] {
            try {
                work(i);
            } catch (...) {
                std::lock_guard lock(failureMutex);
                if (!failure) failure = std::current_exception();
            }
            // Released even after a throw, so acquire(count) never waits for a piece that failed.
            done.release();
        });
    }
    done.acquire(count);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace quillon
