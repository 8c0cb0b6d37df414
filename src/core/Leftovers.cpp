#include "core/Leftovers.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <mutex>
#include <thread>

namespace quillon {

namespace {
std::mutex& ListMutex() {
    static std::mutex mutex;
    return mutex;
}

QStringList& List() {
    static QStringList list;
    return list;
}

void RemoveListed() {
    for (const QString& path : List()) {
        const QFileInfo info(path);
        if (info.isDir() && !info.isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
}

// Waits for SIGINT or SIGTERM, removes what is listed and ends the program by the signal. The
// list stays locked from then on, so no thread lists (and makes) anything new meanwhile.
void WaitForInterrupt(sigset_t interrupts) {
    int number = 0;
    while (sigwait(&interrupts, &number) != 0) {
    }
    ListMutex().lock();
    RemoveListed();
    ::signal(number, SIG_DFL);
    pthread_sigmask(SIG_UNBLOCK, &interrupts, nullptr);
    ::raise(number);
    _exit(128 + number);
}
}  // namespace

void InstallInterruptCleanup() {
    sigset_t interrupts;
    sigemptyset(&interrupts);
    sigaddset(&interrupts, SIGINT);
    sigaddset(&interrupts, SIGTERM);
    // Threads made from here on inherit the blocked signals: only the waiting thread takes them.
    pthread_sigmask(SIG_BLOCK, &interrupts, nullptr);
    std::thread(WaitForInterrupt, interrupts).detach();
}

void ListLeftover(const QString& path) {
    std::lock_guard lock(ListMutex());
    List().append(path);
}

void UnlistLeftover(const QString& path) {
    std::lock_guard lock(ListMutex());
    List().removeOne(path);
}

}  // namespace quillon
