// Opening a game file takes memory in proportion to the file, not to the largest file the
// reader accepts: a reader that set aside its whole limit up front failed to open any game
// where address space is limited. A mail folder larger than any game file takes little memory
// however large it is.
#include "core/board_setup.h"
#include "files/game_file.h"
#include "scratch.h"

#include <QFile>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zugpost;
using namespace zugpost::test;

namespace {

qint64 virtualSizeBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

class SmallFileMemory : public LogicTest {
protected:
    // Runs `open` in a child process that has `room` bytes of address space beyond what it
    // uses now; true when it ended well.
    bool opensWithin(qint64 room, const std::function<bool()>& open)
    {
        const qint64 used = virtualSizeBytes();
        if (used <= 0)
            return false;
        const pid_t child = fork();
        if (child < 0)
            return false;
        if (child == 0) {
            const rlimit limit{rlim_t(used + room), rlim_t(used + room)};
            setrlimit(RLIMIT_AS, &limit);
            _exit(open() ? 0 : 1); // a failed allocation ends the child by an exception
        }
        int status = 0;
        return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

TEST_F(SmallFileMemory, OpensWithin32MegabytesOfAddressSpace)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a sanitizer build reserves address space of its own";
#endif
    const QString path = scratch.path(QStringLiteral("small.zgp"));
    writeFile(path, "\"zugpost file starts here:\"\r\n\"Small\"\r\n0\r\n1\r\n"
                    "52,36,\"P\",\"\",\"False\",\"e4\"\r\n-1,0,\"\",\"\",\"False\",\"\"\r\n"
                    "0,\"\",\"\",0,\"\",0,0,0,0\r\n\"zugpost file ends here:\"\r\n");
    setUpBoard(cx);
    EXPECT_TRUE(opensWithin(32 * 1024 * 1024, [&] {
        loadGame(cx, path);
        return game.record.upperBound() == 1 && shell.messages().isEmpty();
    }));
}

TEST_F(SmallFileMemory, LargeMailFolderOpensWithin64Megabytes)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a sanitizer build reserves address space of its own";
#endif
    const QString path = scratch.path(QStringLiteral("large.mbox"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray ordinary = QByteArray("From peter@example.net Mon Dec 21 10:00:00 2026\n"
                                           "From: peter@example.net\nSubject: Holidays\n\n" +
                                           QByteArray(1000, 'x') + "\n\n")
                                    .repeated(10000);
    for (int i = 0; i < 7; ++i) {
        if (i == 3)
            file.write("From anna@example.org Mon Dec 21 10:00:00 2026\n"
                       "From: anna@example.org\nSubject: Club game\n\n"
                       "\"zugpost file starts here:\"\n\"Club game\"\n0\n1\n"
                       "52,36,\"P\",\"\",\"False\",\"e4\"\n-1,0,\"\",\"\",\"False\",\"\"\n"
                       "0,\"\",\"\",0,\"\",0,0,0,0\n\"zugpost file ends here:\"\n\n");
        ASSERT_EQ(file.write(ordinary), ordinary.size());
    }
    file.close();
    ASSERT_GT(file.size(), 64 * 1024 * 1024);
    setUpBoard(cx);
    EXPECT_TRUE(opensWithin(64 * 1024 * 1024, [&] {
        loadGame(cx, path);
        return game.record.title == "Club game" && game.record.upperBound() == 1 &&
               shell.messages().isEmpty();
    }));
}

} // namespace
