#include "app/main_window.h"
#include "app/qt_shell.h"
#include "board_fixture.h"
#include "files/game_format.h"
#include "files/inbox_state.h"
#include "received_mail.h"
#include "scratch.h"
#include "widget_helpers.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <atomic>
#include <thread>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// Anna's home: her saved game, a Maildir with Peter's answer, and her settings.
class InboxWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* sub : {"tmp", "new", "cur"})
            QDir().mkpath(scratch.path("Maildir/") + sub);
        saveCopy(saved(), "e2e4");
        writeFile(scratch.path("Maildir/new/1766000000.M1P1.zugpost.test"),
                  mailFromPeter("e2e4 e7e5"));
    }

    void writeSettings(const QByteArray& incoming)
    {
        writeFile(scratch.settingsFile(),
                  "[mail]\ntxtUserAddress=anna@example.org\n[files]\ngamesFolder=" +
                      scratch.path("games").toUtf8() + "\n[incoming]\n" + incoming);
    }

    QString saved() const { return scratch.path("games/Club game.zgp"); }

    ScratchEnvironment scratch;
};

} // namespace

// The check by itself at start-up reads the folder at once, but files what it found only when
// the window is quiet: not while a piece is held, not while a modal window is open.
TEST_F(InboxWindow, ACheckByItselfFilesOnlyWhileTheWindowIsQuiet)
{
    writeSettings("method=folder\nfolder=" + scratch.path("Maildir").toUtf8() +
                  "\ncheckMinutes= 5\n");
    MainWindow window(linkedDelivery());
    window.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    pickUp(window.context(), cell("e2"));
    QTest::qWait(2500);
    EXPECT_EQ(halfMovesIn(saved()), 1);

    putHeldPieceBack(window.context());
    QDialog modal(&window);
    modal.setModal(true);
    modal.show();
    QTest::qWait(2500);
    EXPECT_EQ(halfMovesIn(saved()), 1);

    // Quiet again: filed, and the Games window shows the news first.
    QString shown;
    whenModalOpens(
        [&shown](QWidget* games) {
            shown = games->objectName();
            games->close();
        },
        &modal);
    modal.close();
    QTRY_COMPARE_WITH_TIMEOUT(halfMovesIn(saved()), 2, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(shown, QString("frmGames"), 5000);
}

namespace {

// A keyring that knows the password.
class KnowingKeyring : public Keyring {
public:
    void read(const QString&, std::function<void(std::optional<QString>)> done) override
    {
        done(QStringLiteral("secret"));
    }
    void write(const QString&, const QString&, std::function<void()> done) override { done(); }
    void remove(const QString&) override {}
    void readiness(std::function<void(KeyringReadiness)> done) override
    {
        done(KeyringReadiness::Ready);
    }
    void prepare(std::function<void(bool)> done) override { done(true); }
    void dismissPrompt() override {}
};

// An inbox whose check lasts until it is let go or cancelled, counting the checks that run at
// once.
class HeldDelivery : public Delivery {
public:
    SmtpOutcome sendSmtp(const SmtpRequest&) override { return {}; }
    ImapOutcome fetchImap(const ImapRequest& request) override
    {
        ++calls;
        most = std::max(most.load(), ++running);
        while (!letGo && !(request.cancel && *request.cancel))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        --running;
        ImapOutcome outcome;
        if (!letGo) {
            outcome.code = 60;
            outcome.cancelled = true;
        } else {
            outcome.state = {7, 12};
        }
        return outcome;
    }
    std::unique_ptr<Keyring> keyring() override { return std::make_unique<KnowingKeyring>(); }

    std::atomic<int> calls{0};
    std::atomic<int> running{0};
    std::atomic<int> most{0};
    std::atomic<bool> letGo{false};
};

} // namespace

// Check Mail while a check by itself still looks into the inbox: that one is cancelled and the
// check by hand does the work; never do two run at once.
TEST_F(InboxWindow, CheckMailByHandTakesOverFromARunningCheckByItself)
{
    writeSettings("method=imap\nserver=127.0.0.1:1\nlogin=anna\ncheckMinutes= 5\n");
    HeldDelivery delivery;
    MainWindow window(delivery);
    window.start();
    QTRY_COMPARE_WITH_TIMEOUT(delivery.calls.load(), 1, 5000);

    QTimer::singleShot(300, [&delivery] { delivery.letGo = true; });
    window.action(Command::CheckMail)->trigger();
    EXPECT_EQ(delivery.calls.load(), 2);
    EXPECT_EQ(delivery.most.load(), 1);
    EXPECT_EQ(window.screen().statusMessage, "No new moves.");
    EXPECT_EQ(readInboxState().mailboxes.value("imap:anna@127.0.0.1:1"), (ImapMailboxState{7, 12}));
    QTest::qWait(300); // the cancelled one files nothing afterwards
    EXPECT_EQ(delivery.calls.load(), 2);
}

namespace {

// A private session bus: a dbus-daemon of its own, with no services to start.
class PrivateBus {
public:
    PrivateBus()
    {
        writeFile(m_dir.filePath("bus.conf"),
                  "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                  "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                  "<busconfig><type>session</type><auth>EXTERNAL</auth><listen>unix:dir=" +
                      m_dir.path().toUtf8() +
                      "</listen><policy context=\"default\"><allow send_destination=\"*\" "
                      "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/>"
                      "</policy></busconfig>\n");
        m_daemon.start("dbus-daemon", {"--config-file=" + m_dir.filePath("bus.conf"),
                                       "--print-address=1", "--nofork"});
        if (m_daemon.waitForReadyRead(10000))
            address = QString::fromUtf8(m_daemon.readLine().trimmed());
    }
    ~PrivateBus()
    {
        m_daemon.kill();
        m_daemon.waitForFinished(3000);
    }

    QString address;

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
};

// The desktop's notification service, as far as it is asked.
class FakeNotifications : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return QString(); }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() != QLatin1String("Notify"))
            return false;
        calls << message.arguments();
        connection.send(message.createReply(QVariantList{quint32(calls.size())}));
        return true;
    }

    QList<QVariantList> calls;
};

} // namespace

// A move that arrives while the user is away reaches the desktop's notification service; while
// a window of ours is active nothing is sent, and without a service nothing waits.
TEST(DesktopNotification, ReachesTheServiceOnlyWhileTheUserIsAway)
{
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toUtf8());
    QDBusConnection service = QDBusConnection::connectToBus(bus.address, "notifications");
    ASSERT_TRUE(service.isConnected());
    FakeNotifications notifications;
    ASSERT_TRUE(service.registerVirtualObject("/org/freedesktop/Notifications", &notifications));
    ASSERT_TRUE(service.registerService("org.freedesktop.Notifications"));
    QtShell shell(linkedDelivery());

    shell.notify("New move from Peter", "Club game <b>1</b>: 1... e5");
    QTRY_COMPARE_WITH_TIMEOUT(notifications.calls.size(), 1, 5000);
    const QVariantList args = notifications.calls.constFirst();
    ASSERT_EQ(args.size(), 8);
    EXPECT_EQ(args[0].toString(), "Zugpost");
    EXPECT_EQ(args[3].toString(), "New move from Peter");
    EXPECT_EQ(args[4].toString(), "Club game &lt;b&gt;1&lt;/b&gt;: 1... e5"); // never markup

    QWidget window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    shell.notify("New move from Peter", "Club game: 2... Nc6");
    QTest::qWait(300);
    EXPECT_EQ(notifications.calls.size(), 1);
    window.close();

    service.unregisterService("org.freedesktop.Notifications");
    QElapsedTimer clock;
    clock.start();
    shell.notify("New move from Peter", "Club game: 3... d6");
    EXPECT_LT(clock.elapsed(), 200);
    QTest::qWait(300);
    EXPECT_EQ(notifications.calls.size(), 1);
}
