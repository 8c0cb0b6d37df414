#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include "core/AtomicFile.h"
#include "core/Leftovers.h"
#include "core/ScratchFolder.h"
#include "FullDisk.h"

namespace quillon {
namespace {

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList Listing(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

TEST(AtomicFile, ReplacesTheTargetOnlyWhenComplete) {
    QTemporaryDir dir;
    const QString target = dir.path() + "/out.bin";
    Write(target, "old");
    ::chmod(QFile::encodeName(target).constData(), 0640);
    {
        AtomicFile file(target);
        ASSERT_TRUE(file.Open());
        file.Device().write("new ");
        ASSERT_TRUE(file.Device().seek(0));  // libtiff patches its header this way
        file.Device().write("N");
        EXPECT_EQ(Read(target), "old");  // nothing reaches the target before the commit
        ASSERT_TRUE(file.Commit());
    }
    EXPECT_EQ(Read(target), "New ");
    EXPECT_EQ(QFileInfo(target).permissions() & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup);
    EXPECT_EQ(Listing(dir.path()), QStringList{"out.bin"});

    {
        AtomicFile dropped(target);
        ASSERT_TRUE(dropped.Open());
        dropped.Device().write("dropped");
    }  // never committed
    EXPECT_EQ(Read(target), "New ");
    EXPECT_EQ(Listing(dir.path()), QStringList{"out.bin"});
}

TEST(AtomicFile, RefusesTargetsItCannotReplace) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("folder");
    struct Case {
        QString path;
        WriteFailure failure;
    } cases[] = {
        {dir.path() + "/folder", WriteFailure::AccessDenied},
        {dir.path() + "/missing/out.png", WriteFailure::IncorrectPath},
        {"/dev/null", WriteFailure::AccessDenied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        AtomicFile file(c.path);
        EXPECT_FALSE(file.Open());
        EXPECT_EQ(file.Failure(), c.failure);
    }
}

// The file-size limit stands in for a full disk: writes past it fail with EFBIG. The old file
// must survive and no temporary file may stay, whatever the size and pattern of the writes.
TEST(AtomicFile, FullDiskFailsTheCommitAndKeepsTheOldFile) {
    struct Case {
        const char* name;
        int writes;
        int bytesEach;
    } cases[] = {
        {"one large write", 1, 200000},
        {"many small writes, the last ones only in the buffer", 4000, 50},
        {"a tail that fits the buffer", 1, 9000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString target = dir.path() + "/out.bin";
        Write(target, "old contents");
        const int code = test::InChildWithFullDisk(8192, [&] {
            AtomicFile file(target);
            if (!file.Open())
                return 2;
            for (int i = 0; i < c.writes; ++i)
                file.Device().write(QByteArray(c.bytesEach, 'x'));
            if (file.Commit())
                return 0;
            return file.Failure() == WriteFailure::DiskFull ? 1 : 3;
        });
        EXPECT_EQ(code, 1);
        EXPECT_EQ(Read(target), "old contents");
        EXPECT_EQ(Listing(dir.path()), QStringList{"out.bin"});
    }
}

TEST(AtomicFile, SeveralFilesAreCommittedTogetherOrNotAtAll) {
    QTemporaryDir dir;
    Write(dir.path() + "/page-001.png", "kept");
    const int code = test::InChildWithFullDisk(8192, [&] {
        std::vector<std::unique_ptr<AtomicFile>> pages;
        for (const char* name : {"/page-001.png", "/page-002.png"}) {
            pages.push_back(std::make_unique<AtomicFile>(dir.path() + name));
            if (!pages.back()->Open())
                return 2;
            pages.back()->Device().write(QByteArray(name == QByteArrayView("/page-001.png") ? 100 : 20000, 'p'));
        }
        return CommitAll(pages) ? 0 : 1;
    });
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Read(dir.path() + "/page-001.png"), "kept");
    EXPECT_EQ(Listing(dir.path()), QStringList{"page-001.png"});
}

TEST(ScratchFolder, StaleFoldersOfEndedRunsAreRemovedAndLiveOnesKept) {
    QTemporaryDir temp;
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    const auto age = [](const QString& path) {
        const utimbuf old{time(nullptr) - 3600, time(nullptr) - 3600};
        ::utime(QFile::encodeName(path).constData(), &old);
    };
    QString livePath;
    {
        ScratchFolder live;
        ASSERT_TRUE(live.IsValid());
        livePath = live.Path();
        EXPECT_TRUE(livePath.startsWith(temp.path() + "/quillon-pages-"));
        Write(livePath + "/imgtmp~pdf1.bmp", "page");
        age(livePath);

        // A folder a killed run left: the same name pattern, no lock.
        const QString stale = temp.path() + "/quillon-pages-stale";
        QDir().mkpath(stale);
        Write(stale + "/imgtmp~pdf1.bmp", "page");
        age(stale);
        // Not ours: another name, a link to a folder, a fresh folder.
        QDir().mkpath(temp.path() + "/other");
        age(temp.path() + "/other");
        QFile::link(temp.path() + "/other", temp.path() + "/quillon-pages-link");
        QDir().mkpath(temp.path() + "/quillon-pages-fresh");

        EXPECT_EQ(RemoveStaleScratchFolders(temp.path()), 1);
        EXPECT_FALSE(QFileInfo::exists(stale));
        EXPECT_EQ(Read(livePath + "/imgtmp~pdf1.bmp"), "page");
        EXPECT_TRUE(QFileInfo(temp.path() + "/quillon-pages-link").isSymLink());
        EXPECT_TRUE(QFileInfo::exists(temp.path() + "/quillon-pages-fresh"));
    }
    EXPECT_FALSE(QFileInfo::exists(livePath));
    qunsetenv("TMPDIR");
}

// The signal that ended the child `pid`, 0 when it exited; a child still running after 30 s is
// killed, and -1 returned.
int EndingSignal(pid_t pid) {
    int status = 0;
    for (int i = 0; i < 3000; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

// An interrupted program removes the temporary files of the outputs it was writing and its
// scratch folders, then ends by the signal as before.
TEST(Leftovers, InterruptRemovesTemporaryFilesAndScratchFolders) {
    QTemporaryDir dir;
    qputenv("TMPDIR", QFile::encodeName(dir.path() + "/tmp"));
    QDir().mkpath(dir.path() + "/tmp");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        InstallInterruptCleanup();
        AtomicFile out(dir.path() + "/out.pdf");
        ScratchFolder pages;
        if (!out.Open() || !pages.IsValid())
            _exit(2);
        out.Device().write(QByteArray(300000, 'x'));
        Write(pages.Path() + "/imgtmp~pdf1.bmp", QByteArray(1000, 'b'));
        (void)!write(ready[1], "1", 1);
        for (;;)
            pause();
    }
    close(ready[1]);  // a child that ends early closes the pipe, and the read returns
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_EQ(Listing(dir.path()).size(), 2);  // the output's temporary twin and tmp/
    EXPECT_EQ(Listing(dir.path() + "/tmp").size(), 1);
    kill(pid, SIGTERM);
    // The cleanup ends the child within a bound; one that does not is killed and fails the test.
    EXPECT_EQ(EndingSignal(pid), SIGTERM);
    EXPECT_EQ(Listing(dir.path()), QStringList{"tmp"});
    EXPECT_TRUE(Listing(dir.path() + "/tmp").isEmpty());
    qunsetenv("TMPDIR");
}

// A child forked from a program with the cleanup installed (and not running another program) has
// no cleanup thread of its own: a signal to it ends it, and never reaches the parent's cleanup.
TEST(Leftovers, AForkedChildEndsByItsSignalAndLeavesTheParentAlone) {
    InstallInterruptCleanup();
    const pid_t pid = fork();
    if (pid == 0) {
        for (;;)
            pause();
    }
    usleep(50000);
    kill(pid, SIGTERM);
    EXPECT_EQ(EndingSignal(pid), SIGTERM);
}

}  // namespace
}  // namespace quillon

