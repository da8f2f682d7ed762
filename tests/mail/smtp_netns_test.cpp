/*
 * Checks that failures of name lookup and routing come out as the right error numbers without
 * touching a real network. After the root check the test writes an nsswitch file, tries
 * startIsolated with a harmless command to see whether namespaces work here, then runs the probe
 * program the same way and compares its output, one number a line, with the rows in order.
 */
#include "scratch.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace zugpost::test;

namespace {

// Runs `command` in a network and mount namespace of its own: only a loopback interface, a
// route that answers "host unreachable" for 198.51.100.0/24, and host names looked up in
// /etc/hosts alone, so that no invented name ever reaches a real resolver.
QProcess* startIsolated(const QString& nsswitch, const QStringList& command)
{
    auto* process = new QProcess;
    process->setProgram(QStringLiteral("unshare"));
    // The second `sh` becomes $0 and the nsswitch path $1; shift drops the path, so exec replaces
    // the shell with the command itself. A step that fails breaks the && chain and gives a
    // non-zero exit code.
    process->setArguments(QStringList{QStringLiteral("--net"), QStringLiteral("--mount"),
                                      QStringLiteral("sh"), QStringLiteral("-c"),
                                      QStringLiteral("mount --bind \"$1\" /etc/nsswitch.conf && "
                                                     "ip link set lo up && "
                                                     "ip route add unreachable 198.51.100.0/24 && "
                                                     "shift && exec \"$@\""),
                                      QStringLiteral("sh"), nsswitch} +
                          command);
    process->start();
    return process;
}

} // namespace

TEST(NetworkNamespace, LookupAndRoutingFailuresHaveTheirNumbers)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root for a network namespace of its own (unshare -n)";
    ScratchEnvironment scratch;
    const QString nsswitch = scratch.path(QStringLiteral("nsswitch.conf"));
    writeFile(nsswitch, "hosts: files\n");

    // Running `true` goes through all the setup steps, so a machine that cannot do them skips the
    // test instead of failing it.
    std::unique_ptr<QProcess> check(startIsolated(nsswitch, {QStringLiteral("true")}));
    if (!check->waitForFinished(10000) || check->exitStatus() != QProcess::NormalExit ||
        check->exitCode() != 0)
        GTEST_SKIP() << "no network namespace here: "
                     << check->readAllStandardError().trimmed().toStdString();

    const struct {
        const char* server;
        const char* code;
    } rows[] = {
        {"nosuch.zugpost.invalid", "1001"},
        {"203.0.113.9", "51"},
        {"198.51.100.7:25", "65"},
    };
    QStringList command{QStringLiteral(ZUGPOST_SMTP_PROBE)};
    for (const auto& row : rows)
        command << QString::fromLatin1(row.server);
    std::unique_ptr<QProcess> probe(startIsolated(nsswitch, command));
    ASSERT_TRUE(probe->waitForFinished(20000));
    ASSERT_EQ(probe->exitCode(), 0) << probe->readAllStandardError().toStdString();
    const QList<QByteArray> codes = probe->readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(codes.size(), int(std::size(rows)));
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(codes[int(i)], QByteArray(rows[i].code)) << rows[i].server;
}
