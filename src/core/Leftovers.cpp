#include "core/Leftovers.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <mutex>
#include <thread>

namespace quillon {

namespace {
// Never destroyed: an interrupt that comes while the program ends its static objects finds both.
std::mutex& ListMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

QStringList& List() {
    static auto* list = new QStringList;
    return *list;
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

volatile sig_atomic_t g_interruptPipe = -1;
int g_interruptReadEnd = -1;

// The whole handler: tells the cleanup thread which signal came. Only async-signal-safe calls.
// The pipe does not block: once the first word is read the thread reads no more, and a flood of
// later signals must not stop the thread it lands on.
void OnInterrupt(int number) {
    const unsigned char byte = static_cast<unsigned char>(number);
    (void)!::write(g_interruptPipe, &byte, 1);
}

// A child made by fork without exec has no cleanup thread: nothing would read the handler's word,
// and the signals would be lost. It gets the signals' default actions back, and may install the
// cleanup afresh.
void ForgetCleanupInChild() {
    if (g_interruptPipe < 0)
        return;
    ::close(g_interruptPipe);
    ::close(g_interruptReadEnd);
    g_interruptPipe = -1;
    g_interruptReadEnd = -1;
    for (int number : {SIGINT, SIGTERM}) {
        struct sigaction current {};
        if (sigaction(number, nullptr, &current) == 0 && current.sa_handler == OnInterrupt) {
            struct sigaction byDefault {};
            byDefault.sa_handler = SIG_DFL;
            sigemptyset(&byDefault.sa_mask);
            sigaction(number, &byDefault, nullptr);
        }
    }
}

// Waits for the handler's word, removes what is listed and ends the program by the signal. The
// list stays locked from then on, so no thread lists (and makes) anything new meanwhile.
void WaitForInterrupt(int pipe) {
    unsigned char byte = 0;
    for (;;) {
        const ssize_t got = ::read(pipe, &byte, 1);
        if (got == 1)
            break;
        if (got == 0 || errno != EINTR)
            return;  // no signal can come any more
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
    ::fcntl(fds[1], F_SETFL, O_NONBLOCK);
    static const bool forkHandled = pthread_atfork(nullptr, nullptr, ForgetCleanupInChild) == 0;
    (void)forkHandled;
    g_interruptPipe = fds[1];
    g_interruptReadEnd = fds[0];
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
