/*
 * Tests SecretServicePrompts against a scripted Secret Service on a session bus that lives only as
 * long as one PrivateBus. A case builds the bus in the state it wants, checks error(), and hands
 * bus() to the prompts object. The answers come back through callbacks, so readinessOf and waitFor
 * run the event loop until one has arrived or time is up. The service writes the calls it takes to
 * a log in the scratch folder, and calls() reads that log back to show what a step asked for.
 */
#include "delivery/secret_service.h"

#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace zugpost;

namespace {

// A session bus of the test's own (dbus-daemon with no services to start), so that the user's
// keyring is never asked, and tests/scripts/secret_service.py on it when a state is given.
class PrivateBus {
public:
    // Each step needs the one before: the daemon reads the configuration, and both the connection
    // and the service need the address it prints. A failed step sets m_error, and the early ones
    // leave m_bus null. An empty `state` ends with a working bus and no service on it.
    explicit PrivateBus(const QString& state = QString(), const QString& prompt = "accept")
    {
        QFile config(m_dir.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly)) {
            m_error = QStringLiteral("no bus configuration");
            return;
        }
        config.write("<busconfig><type>session</type><listen>unix:dir=" + m_dir.path().toUtf8() +
                     "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                     "<allow send_destination=\"*\"/><allow receive_sender=\"*\"/>"
                     "<allow own=\"*\"/></policy></busconfig>\n");
        // Closing flushes the buffered text, so that the daemon finds the whole configuration.
        config.close();
        // Without forking, the daemon stays this QProcess's own child, which the destructor can
        // kill.
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + config.fileName(),
                        QStringLiteral("--print-address=1"), QStringLiteral("--nofork")});
        const QByteArray address = firstLine(m_daemon);
        if (address.isEmpty()) {
            m_error = QStringLiteral("dbus-daemon did not start");
            return;
        }
        // Qt keeps connections by name for the whole process, so only one PrivateBus may use
        // "test" at a time.
        m_bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("test")));
        if (state.isEmpty())
            return;
        m_service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_service.start(QStringLiteral("/usr/bin/python3"),
                        {QStringLiteral(ZUGPOST_TEST_SCRIPTS "/secret_service.py"),
                         QStringLiteral("--address"), QString::fromUtf8(address),
                         QStringLiteral("--state"), state, QStringLiteral("--prompt"), prompt,
                         QStringLiteral("--log"), logPath()});
        // Waiting for this line keeps a case from asking before the service is up. A timeout gives
        // an empty line and so the error.
        if (firstLine(m_service) != "READY")
            m_error = QStringLiteral("the Secret Service stand-in did not start");
    }
    ~PrivateBus()
    {
        // Both the handle and the named connection go first, which frees the name "test" for the
        // next bus. The service then sees its input end and has three seconds to finish while the
        // daemon still runs.
        m_bus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("test"));
        m_service.closeWriteChannel();
        m_service.waitForFinished(3000);
        m_daemon.kill();
        m_daemon.waitForFinished(3000);
    }

    QString error() const { return m_error; }
    // Only valid while error() is empty, since m_bus may be null otherwise.
    QDBusConnection bus() const { return *m_bus; }
    // The calls the service took, one a line.
    QStringList calls() const
    {
        QFile log(logPath());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    static QByteArray firstLine(QProcess& process)
    {
        const QDeadlineTimer deadline(10000);
        while (!process.canReadLine() && !deadline.hasExpired())
            process.waitForReadyRead(100);
        return process.readLine().trimmed();
    }
    QString logPath() const { return m_dir.filePath(QStringLiteral("calls.log")); }

    // Declared first and so destroyed last: the configuration, the socket and the log lie in it.
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QProcess m_service;
    std::unique_ptr<QDBusConnection> m_bus;
    QString m_error;
};

// Runs the event loop until `ready` holds or `ms` pass.
template <typename Ready> bool waitFor(Ready ready, int ms = 5000)
{
    // Replies arrive only while an event loop runs, so it turns in slices of 10 ms with a check
    // between them.
    const QDeadlineTimer deadline(ms);
    while (!ready() && !deadline.hasExpired()) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return ready();
}

// Returns nullopt when no answer comes in time, which equals no KeyringReadiness, so a timeout
// fails the comparison too.
std::optional<KeyringReadiness> readinessOf(SecretServicePrompts& prompts)
{
    std::optional<KeyringReadiness> found;
    prompts.readiness([&found](KeyringReadiness r) { found = r; });
    waitFor([&found] { return found.has_value(); });
    return found;
}

} // namespace

// How the keyring stands is read from its default collection, and its own window creates or
// unlocks it, after which it stores without one.
TEST(SecretService, TellsWhetherAWindowWouldShowAndShowsItToMakeTheKeyringReady)
{
    const struct {
        const char* state;
        KeyringReadiness readiness;
        QStringList calls; // what preparing asked of the service
    } rows[] = {
        {"none",
         KeyringReadiness::NeedsNew,
         {"CreateCollection default Default keyring", "Prompt"}},
        {"locked",
         KeyringReadiness::NeedsUnlock,
         {"Unlock /org/freedesktop/secrets/collection/default", "Prompt"}},
        {"ready", KeyringReadiness::Ready, {}},
    };
    for (const auto& row : rows) {
        PrivateBus bus(QString::fromLatin1(row.state));
        ASSERT_TRUE(bus.error().isEmpty()) << bus.error().toStdString();
        SecretServicePrompts prompts(bus.bus());
        EXPECT_EQ(readinessOf(prompts), row.readiness) << row.state;
        // Counted after the readiness question, so that mid(before) holds only what prepare()
        // caused.
        const int before = int(bus.calls().size());
        std::optional<bool> prepared;
        prompts.prepare([&prepared](bool ready) { prepared = ready; });
        EXPECT_TRUE(waitFor([&prepared] { return prepared.has_value(); })) << row.state;
        EXPECT_EQ(prepared, true) << row.state;
        EXPECT_EQ(bus.calls().mid(before), row.calls) << row.state;
        EXPECT_EQ(readinessOf(prompts), KeyringReadiness::Ready) << row.state;
    }
}

// A window the player leaves standing stays until it is taken away, and then it is gone.
TEST(SecretService, DismissTakesTheKeyringsWindowAway)
{
    PrivateBus bus(QStringLiteral("none"), QStringLiteral("stay"));
    ASSERT_TRUE(bus.error().isEmpty()) << bus.error().toStdString();
    SecretServicePrompts prompts(bus.bus());
    ASSERT_EQ(readinessOf(prompts), KeyringReadiness::NeedsNew);
    std::optional<bool> prepared;
    prompts.prepare([&prepared](bool ready) { prepared = ready; });
    // The window must be up before it is dismissed, and the log tells when it is.
    EXPECT_TRUE(waitFor([&bus] { return bus.calls().contains("Prompt"); }));
    // This wait is meant to run out: 300 ms pass without an answer from prepare().
    EXPECT_FALSE(waitFor([&prepared] { return prepared.has_value(); }, 300)); // still up
    prompts.dismissPrompt();
    EXPECT_TRUE(waitFor([&prepared] { return prepared.has_value(); }));
    EXPECT_EQ(prepared, false);
    EXPECT_EQ(bus.calls().mid(bus.calls().indexOf("Prompt")), QStringList({"Prompt", "Dismiss"}));
    EXPECT_EQ(readinessOf(prompts), KeyringReadiness::NeedsNew);
}

// Without a Secret Service nothing is known of a window: the keyring is used as it always was.
TEST(SecretService, WithoutAServiceTheKeyringCountsAsReady)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.error().isEmpty()) << bus.error().toStdString();
    SecretServicePrompts prompts(bus.bus());
    EXPECT_EQ(readinessOf(prompts), KeyringReadiness::Ready);
}
