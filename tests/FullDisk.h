#pragma once
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace quillon::test {

// Makes the calling process see a full disk once a file it writes would pass `bytes`: writes
// beyond fail with EFBIG instead of ending the process by SIGXFSZ. For a forked child or a
// QProcess child-process modifier; the limit and the ignored signal pass on to a program it runs.
inline void LimitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Runs `work` in a forked child that sees a full disk past `bytes` and returns the child's exit
// code (`work`'s result), or 100 + the signal that ended it.
inline int InChildWithFullDisk(rlim_t bytes, const std::function<int()>& work) {
    const pid_t pid = fork();
    if (pid == 0) {
        LimitFileSize(bytes);
        _exit(work());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

}  // namespace quillon::test
