// Opening a game file takes memory in proportion to the file, not to the largest file the
// reader accepts: a reader that set aside its whole limit up front failed to open any game
// where address space is limited.
#include "core/board_setup.h"
#include "files/game_file.h"
#include "scratch.h"

#include <QFile>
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

class SmallFileMemory : public LogicTest {};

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
    const qint64 used = virtualSizeBytes();
    ASSERT_GT(used, 0);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{rlim_t(used + 32 * 1024 * 1024), rlim_t(used + 32 * 1024 * 1024)};
        setrlimit(RLIMIT_AS, &limit);
        loadGame(cx, path); // a failed allocation ends the child by an exception
        _exit(game.record.upperBound() == 1 && shell.messages().isEmpty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the child ended with status " << status;
}

} // namespace
