#include "core/Leftovers.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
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

int g_interruptPipe = -1;

// The whole handler: tells the cleanup thread which signal came. Only async-signal-safe calls.
void OnInterrupt(int number) {
    const unsigned char byte = static_cast<unsigned char>(number);
    (void)!::write(g_interruptPipe, &byte, 1);
}

// Waits for the handler's word, removes what is listed and ends the program by the signal. The
// list stays locked from then on, so no thread lists (and makes) anything new meanwhile.
void WaitForInterrupt(int pipe) {
    unsigned char byte = 0;
    while (::read(pipe, &byte, 1) != 1) {
    }
    ListMutex().lock();
    RemoveListed();
    const int number = byte;
    ::signal(number, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, number);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(number);
    _exit(128 + number);
}
}  // namespace

void InstallInterruptCleanup() {
    int fds[2];
    if (g_interruptPipe >= 0 || ::pipe2(fds, O_CLOEXEC) != 0)
        return;
    g_interruptPipe = fds[1];
    std::thread(WaitForInterrupt, fds[0]).detach();
    for (int number : {SIGINT, SIGTERM}) {
        // A signal the program was started to ignore (a background job's SIGINT) stays ignored.
        struct sigaction current {};
        if (sigaction(number, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = OnInterrupt;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(number, &action, nullptr);
    }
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
