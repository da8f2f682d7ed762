/*
 * Runs mail sends against a local SMTP test server and checks both what the sender reports and
 * what the server stored. The lower half fills an SmtpRequest and hands it straight to
 * DirectDelivery, reading back an outcome with code, stage and reply. The upper half goes through
 * sendInternetMail or mailSend with a fake shell, whose recorded calls stand for the windows the
 * user would see. The second fixture derives from the first, so both talk to the same kind of
 * server. Modes such as "plain" or "drip" select a listener, and each listener has its own port.
 */
#include "delivery/direct_delivery.h"
#include "mail/error_codes.h"
#include "mail/mail_send.h"
#include "mail/send_internet_mail.h"
#include "scratch.h"
#include "smtp_test_server.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QProcess>
#include <QTcpServer>
#include <QTimeZone>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// Fixture for the direct sends. GoogleTest builds a new one for each test, so the server's list of
// received messages starts empty, but it grows across the sends within a test.
class SmtpDelivery : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on to
    // ask a server that did not start for its ports.
    void SetUp() override
    {
        if (!server.startError().isEmpty())
            FAIL() << server.startError().toStdString();
    }

    // Builds a complete request that the chosen listener can accept, so that a test changes just
    // the field it is about. The mode picks the port; the security must suit that listener unless
    // the mismatch is what is being tested.
    SmtpRequest requestTo(const QString& mode, SmtpSecurity security = SmtpSecurity::None) const
    {
        SmtpRequest r;
        r.host = QStringLiteral("127.0.0.1");
        r.port = server.port(mode);
        r.security = security;
        r.heloDomain = QStringLiteral("player.example.org");
        r.senderAddress = QStringLiteral("ann@example.org");
        r.senderName = QStringLiteral("Ann Player");
        r.recipient = QStringLiteral("bob@example.net");
        r.subject = QStringLiteral("Game 1");
        r.body = QStringLiteral("Your move.\r\n");
        // The offset is given in seconds: 3600 makes +01:00, so the arrival test expects
        // 2026-12-23T14:05:09+01:00.
        r.date = QDateTime(QDate(2026, 12, 23), QTime(14, 5, 9), QTimeZone(3600));
        r.messageId = QStringLiteral("1234@example.org");
        r.connectTimeoutMs = 3000;
        r.replyTimeoutMs = 3000;
        // The test server's own CA is handed over with each request, as the TLS sends have to
        // verify against it. Clearing this list is how a test makes the issuer unknown.
        for (const QSslCertificate& ca : server.caCertificates())
            r.extraCaCertificates << ca.toPem();
        r.peerVerifyName = SmtpTestServer::kServerName;
        return r;
    }

    SmtpTestServer server;
    DirectDelivery delivery;
};

// A missing key, or a value that is not a string, comes back as an empty string. Numbers, booleans
// and arrays therefore have to be read from the object directly, as the tests do for "tls" and
// "longest_line".
QString text(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toString();
}

// A loopback port whose queue of waiting connections is full, so that the kernel drops each
// further attempt and a connect to it hangs.
class HangingPort {
public:
    HangingPort()
    {
        // The address is left with port 0, so the kernel picks a free port at bind; getsockname
        // then reads it back for the fillers and for the test.
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(m_listener, 0);
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        // Converted to host byte order, which is what the request's port field takes; the address
        // used by the fillers stays in network order.
        port = ntohs(address.sin_port);
        // Taken by reference so that the descriptors land in the member array, where the
        // destructor finds them. They stay open as long as the object lives.
        for (int& filler : m_fillers) {
            // Non-blocking, because a filler that meets the full queue would otherwise hang the
            // constructor in the same way as the send under test.
            filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
        }
        // The non-blocking connects return before their handshakes are done. The pause gives the
        // kernel time to fill the queue before a test connects.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~HangingPort()
    {
        for (int filler : m_fillers)
            ::close(filler);
        ::close(m_listener);
    }
    quint16 port = 0;

private:
    int m_listener = -1;
    int m_fillers[2] = {-1, -1};
};

} // namespace

// Sends text that is easily damaged on the way and compares it with what the server decoded. Names
// and subject hold non-ASCII letters, so they must survive header encoding as well as the body's.
TEST_F(SmtpDelivery, MessageArrivesWithItsHeadersAndBodyIntact)
{
    SmtpRequest r = requestTo(QStringLiteral("plain"));
    r.senderName = QStringLiteral("Zo\u00eb M\u00fcller");
    r.subject = QStringLiteral("Partie gegen Zo\u00eb \u2013 Zug 12");
    // At 2000 characters this is far beyond the 78 allowed for the longest line below, so the
    // sender has to fold it and the server has to get it back in one piece.
    const QString longLine(2000, u'k');
    // Each line is a trap: a lone dot would end the message in SMTP unless it is escaped, a
    // leading dot could be lost, "=3D" would turn into "=" if the equals sign went out unescaped
    // in quoted-printable, and the blank before the last line break could be trimmed.
    r.body = QStringLiteral("Gr\u00fc\u00dfe aus K\u00f6ln!\r\n.\r\n.. two dots\r\n") + longLine +
             QStringLiteral("\r\n=3D stays\r\nblank at the end \r\n");

    const SmtpOutcome outcome = delivery.sendSmtp(r);
    ASSERT_EQ(outcome.code, 0) << outcome.detail.toStdString();

    const QList<QJsonObject> received = server.received();
    ASSERT_EQ(received.size(), 1);
    const QJsonObject& m = received.first();
    EXPECT_EQ(text(m, "mail_from"), "ann@example.org");
    EXPECT_EQ(m.value("rcpt_tos").toArray(), QJsonArray({"bob@example.net"}));
    EXPECT_EQ(text(m, "helo"), "player.example.org");
    EXPECT_EQ(text(m, "from"), QStringLiteral("Zo\u00eb M\u00fcller <ann@example.org>"));
    EXPECT_EQ(text(m, "to"), "bob@example.net");
    EXPECT_EQ(text(m, "subject"), r.subject);
    EXPECT_EQ(text(m, "date"), "2026-12-23T14:05:09+01:00");
    EXPECT_EQ(text(m, "message_id"), "<1234@example.org>");
    EXPECT_EQ(text(m, "x_mailer"), "Mabry Software Mail OCX Sample v1.0");
    EXPECT_EQ(text(m, "mime_version"), "1.0");
    EXPECT_EQ(text(m, "content_type"), "text/plain");
    EXPECT_EQ(text(m, "charset"), "utf-8");
    EXPECT_EQ(text(m, "body"), r.body);
    EXPECT_EQ(m.value("defects").toArray(), QJsonArray());
    EXPECT_LE(m.value("longest_line").toInt(), 78);
}

// Walks through the SMTP dialogue and has the server refuse one step at a time. The first row is
// the one that succeeds: with code 0 it reaches Quit and one message is stored. The other five end
// at the refused step with their own number, 211 to 215, and store nothing, even when the refusal
// comes after the data.
TEST_F(SmtpDelivery, EachRefusalHasTheNumberOfItsStageAndHeloStandsInForEhlo)
{
    const struct {
        const char* mode;
        qint16 code;
        SmtpStage stage;
        bool stored; // the server had the message before it refused
    } rows[] = {
        {"helo-only", 0, SmtpStage::Quit, true},
        {"refuse-ehlo", 213, SmtpStage::Ehlo, false},
        {"refuse-mail", 211, SmtpStage::Mail, false},
        {"refuse-rcpt", 212, SmtpStage::Rcpt, false},
        {"refuse-data", 214, SmtpStage::Data, false},
        {"refuse-dot", 215, SmtpStage::EndOfData, false},
    };
    for (const auto& row : rows) {
        const QString mode = QString::fromLatin1(row.mode);
        // The server is shared by all rows and its list keeps growing, so each row counts only
        // what it added itself.
        const int before = server.received().size();
        const SmtpOutcome outcome = delivery.sendSmtp(requestTo(mode));
        EXPECT_EQ(outcome.code, row.code) << row.mode << ": " << outcome.detail.toStdString();
        EXPECT_EQ(outcome.stage, row.stage) << row.mode;
        EXPECT_EQ(server.received().size() - before, row.stored ? 1 : 0) << row.mode;
    }
}

// Once the server has accepted the data the send counts as done, so a refusal, silence or a closed
// connection at QUIT still gives code 0. What happened is kept in the detail, which must not be
// empty, and in the reply code: 554 for the refusal, 0 where no reply came.
TEST_F(SmtpDelivery, AcceptedMessageIsSentWhateverTheServerSaysToQuit)
{
    const struct {
        const char* mode;
        int replyCode; // the server's answer to QUIT, 0 for none
    } rows[] = {{"refuse-quit", 554}, {"silent-quit", 0}, {"close-at-quit", 0}};
    for (const auto& row : rows) {
        const int before = server.received().size();
        QElapsedTimer clock;
        clock.start();
        const SmtpOutcome outcome = delivery.sendSmtp(requestTo(QString::fromLatin1(row.mode)));
        EXPECT_EQ(outcome.code, 0) << row.mode << ": " << outcome.detail.toStdString();
        EXPECT_EQ(outcome.stage, SmtpStage::Quit) << row.mode;
        EXPECT_EQ(outcome.replyCode, row.replyCode) << row.mode;
        EXPECT_FALSE(outcome.detail.isEmpty()) << row.mode;
        EXPECT_EQ(server.received().size() - before, 1) << row.mode;
        // The request allows 3000 ms for a reply, so even waiting that out for the silent server
        // leaves 500 ms for the rest of the send.
        EXPECT_LT(clock.elapsed(), 3500) << row.mode; // no long wait for a goodbye
    }
}

TEST_F(SmtpDelivery, DrippingServerEndsAtTheDeadlineOfTheWholeSend)
{
    // Every reply comes well within the limit for one reply; the whole send does not.
    SmtpRequest r = requestTo(QStringLiteral("drip"));
    // Kept well above the 1500 ms for the whole send, so that only the overall deadline can end
    // this one. The elapsed time must then lie between 1400 and 2500 ms.
    r.replyTimeoutMs = 5000;
    r.wholeSendTimeoutMs = 1500;
    QElapsedTimer clock;
    clock.start();
    const SmtpOutcome outcome = delivery.sendSmtp(r);
    EXPECT_EQ(outcome.code, 60) << outcome.detail.toStdString();
    EXPECT_FALSE(outcome.cancelled);
    // A single late reply also gives code 60, so the text is what tells the overall deadline from
    // the limit for one reply.
    EXPECT_TRUE(outcome.detail.contains("whole send")) << outcome.detail.toStdString();
    EXPECT_GE(clock.elapsed(), 1400);
    EXPECT_LT(clock.elapsed(), 2500);
    EXPECT_TRUE(server.received().isEmpty());
}

TEST_F(SmtpDelivery, CancelEndsTheSendPromptlyInEveryWait)
{
    // While connecting to a port that never answers, while the greeting drips in, and while a
    // silent server keeps us waiting for its greeting.
    const HangingPort hanging;
    const struct {
        const char* what;
        const char* mode; // nullptr: the hanging port
    } rows[] = {{"connect", nullptr}, {"reply", "drip"}, {"silence", "silent"}};
    for (const auto& row : rows) {
        // For the hanging row the mode is a null pointer, which Qt turns into an empty string.
        // Whatever port that lookup gives is replaced just below.
        SmtpRequest r = requestTo(QString::fromLatin1(row.mode));
        if (!row.mode)
            r.port = hanging.port;
        // Both limits are far above the 800 ms allowed at the end of the loop, so a send that ends
        // in time was ended by the flag and not by a timeout.
        r.connectTimeoutMs = 5000;
        r.replyTimeoutMs = 5000;
        // Must outlive both its users: the request holds a pointer to it and the thread a
        // reference.
        CancelFlag cancel{false};
        r.cancel = &cancel;
        std::thread user([&cancel] {
            // The flag goes up after 300 ms, which leaves the send about 500 ms to notice it
            // before the 800 ms check fails.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            cancel = true;
        });
        QElapsedTimer clock;
        clock.start();
        const SmtpOutcome outcome = delivery.sendSmtp(r);
        // Joined before the flag goes out of scope. It is also required for the thread itself,
        // since destroying a std::thread that is still joinable ends the program.
        user.join();
        EXPECT_TRUE(outcome.cancelled) << row.what << ": " << outcome.detail.toStdString();
        EXPECT_NE(outcome.code, 0) << row.what;
        EXPECT_LT(clock.elapsed(), 800) << row.what;
    }
    EXPECT_TRUE(server.received().isEmpty());
}

// The connection succeeds but no greeting follows, so the 400 ms reply limit decides, not the 3000
// ms for connecting. The stage Greeting shows that the connect was already over.
TEST_F(SmtpDelivery, SilentServerTimesOutWithinTheDeadline)
{
    SmtpRequest r = requestTo(QStringLiteral("silent"));
    r.replyTimeoutMs = 400;
    QElapsedTimer clock;
    clock.start();
    const SmtpOutcome outcome = delivery.sendSmtp(r);
    EXPECT_EQ(outcome.code, 60);
    EXPECT_EQ(outcome.stage, SmtpStage::Greeting);
    EXPECT_LT(clock.elapsed(), 2000);
}

TEST_F(SmtpDelivery, ClosedPortIsRefused)
{
    // Listening and closing again yields a port number that was free a moment ago and now has no
    // listener, so the connect is refused at once with code 61 instead of timing out.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    SmtpRequest r = requestTo(QStringLiteral("plain"));
    r.port = probe.serverPort();
    probe.close();
    const SmtpOutcome outcome = delivery.sendSmtp(r);
    EXPECT_EQ(outcome.code, 61);
    EXPECT_EQ(outcome.stage, SmtpStage::Connect);
}

// A send without TLS needs no TLS: neither the TLS backends nor their libraries are loaded.
TEST_F(SmtpDelivery, PlainSendLoadsNoTls)
{
    // The send runs in a process of its own, because this one handles certificates itself and its
    // loaded libraries would prove nothing.
    QProcess probe;
    probe.start(QStringLiteral(ZUGPOST_SMTP_PROBE),
                {QStringLiteral("--libraries"),
                 QStringLiteral("127.0.0.1:%1").arg(server.port(QStringLiteral("plain")))});
    ASSERT_TRUE(probe.waitForFinished(20000));
    // The probe prints the result code on the first line; the lines searched below name the
    // libraries it has loaded.
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n');
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), "0") << probe.readAllStandardError().toStdString();
    // Finding the network library once shows that the list was really filled, without which the
    // absence of TLS libraries below would say nothing.
    EXPECT_TRUE(lines.filter(QStringLiteral("libQt6Network")).size() == 1);
    for (const char* tls : {"/tls/", "libssl", "libcrypto.so"})
        EXPECT_EQ(lines.filter(QLatin1String(tls)), QStringList()) << tls;
}

// Covers both ways into TLS: upgrading an open connection and starting encrypted. The server notes
// for each message whether it came over TLS, so a fallback to clear text would show.
TEST_F(SmtpDelivery, StartTlsAndImplicitTlsCarryTheMessage)
{
    for (const auto& [mode, security] :
         {std::pair{"starttls", SmtpSecurity::StartTls}, std::pair{"tls", SmtpSecurity::Tls}}) {
        const SmtpOutcome outcome = delivery.sendSmtp(requestTo(mode, security));
        EXPECT_EQ(outcome.code, 0) << mode << ": " << outcome.detail.toStdString();
    }
    const QList<QJsonObject> received = server.received();
    ASSERT_EQ(received.size(), 2);
    for (const QJsonObject& m : received)
        EXPECT_TRUE(m.value("tls").toBool()) << text(m, "mode").toStdString();
}

// Each of the two requests starts out valid and has one thing spoiled, the expected name or the
// known issuer, so the refusal can be put down to that. Both give 1013; the stage depends on
// whether TLS began with the connection or through STARTTLS.
TEST_F(SmtpDelivery, CertificateForAnotherNameOrFromAnUnknownCaIsRefused)
{
    for (const auto& [mode, security] :
         {std::pair{"starttls", SmtpSecurity::StartTls}, std::pair{"tls", SmtpSecurity::Tls}}) {
        SmtpRequest wrongName = requestTo(mode, security);
        wrongName.peerVerifyName = QStringLiteral("other.zugpost.test");
        SmtpRequest unknownCa = requestTo(mode, security);
        unknownCa.extraCaCertificates.clear();
        for (const SmtpRequest& r : {wrongName, unknownCa}) {
            const SmtpOutcome outcome = delivery.sendSmtp(r);
            EXPECT_EQ(outcome.code, 1013) << mode;
            EXPECT_EQ(outcome.stage,
                      security == SmtpSecurity::Tls ? SmtpStage::Tls : SmtpStage::StartTls)
                << mode;
        }
    }
    EXPECT_TRUE(server.received().isEmpty());
}

// The same listener takes a message when no security is asked for, as the first test shows. Asking
// for STARTTLS there must end the send with nothing stored.
TEST_F(SmtpDelivery, StartTlsThatIsNotOfferedFailsInsteadOfSendingInTheClear)
{
    const SmtpOutcome outcome =
        delivery.sendSmtp(requestTo(QStringLiteral("plain"), SmtpSecurity::StartTls));
    EXPECT_EQ(outcome.code, 1013);
    EXPECT_EQ(outcome.stage, SmtpStage::StartTls);
    EXPECT_TRUE(server.received().isEmpty());
}

// The listener decides the mechanism: the first row must log in with PLAIN, the second with LOGIN.
// Each row sends twice, with the right and then a wrong password, and only the first send may
// leave a message, hence two in total.
TEST_F(SmtpDelivery, LogsInWithPlainOrLogin)
{
    for (const auto& [mode, mechanism] :
         {std::pair{"starttls", "PLAIN"}, std::pair{"login-only", "LOGIN"}}) {
        SmtpRequest r = requestTo(mode, SmtpSecurity::StartTls);
        r.login = SmtpTestServer::kLogin;
        r.password = SmtpTestServer::kPassword;
        const SmtpOutcome outcome = delivery.sendSmtp(r);
        EXPECT_EQ(outcome.code, 0) << mode << ": " << outcome.detail.toStdString();
        r.password = QStringLiteral("wrong");
        const SmtpOutcome refused = delivery.sendSmtp(r);
        // Two numbers are in play: 530 is the code the program reports, 535 is what the server
        // answered.
        EXPECT_EQ(refused.code, 530) << mode;
        EXPECT_EQ(refused.stage, SmtpStage::Auth) << mode;
        EXPECT_EQ(refused.replyCode, 535) << mode;
    }
    const QList<QJsonObject> received = server.received();
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(text(received[0], "mechanism"), "PLAIN");
    EXPECT_EQ(text(received[1], "mechanism"), "LOGIN");
    for (const QJsonObject& m : received)
        EXPECT_EQ(text(m, "login"), SmtpTestServer::kLogin);
}

// With a login set, a server that offers none must not get the message without it: the send stops
// at Auth and nothing is stored.
TEST_F(SmtpDelivery, LoginThatTheServerDoesNotOfferIsRefused)
{
    SmtpRequest r = requestTo(QStringLiteral("plain"));
    r.login = SmtpTestServer::kLogin;
    r.password = SmtpTestServer::kPassword;
    const SmtpOutcome outcome = delivery.sendSmtp(r);
    EXPECT_EQ(outcome.code, 530);
    EXPECT_EQ(outcome.stage, SmtpStage::Auth);
    EXPECT_TRUE(server.received().isEmpty());
}

namespace {

// Notes whether the busy pointer is up while the network part runs.
class WatchingShell : public FakeShell {
public:
    // Keeps a reference, so the screen has to live longer than the shell. The SendMail fixture
    // ensures that by declaring screen first.
    explicit WatchingShell(const Screen& screen) : m_screen(screen) {}
    void runInBackground(const std::function<void()>& work, const QString& text,
                         CancelFlag& cancel) override
    {
        // Read before the work is handed on. Together with the check that busy is false after the
        // send, it shows that the pointer goes up for the network part and comes down again.
        busyWhileSending = m_screen.busy;
        FakeShell::runInBackground(work, text, cancel);
    }
    bool busyWhileSending = false;

private:
    const Screen& m_screen;
};

// Fixture for sends that start from the game and its settings and report through the shell. SetUp
// leaves everything valid and aimed at the "plain" listener, so each test changes only what it
// needs.
class SendMail : public SmtpDelivery {
protected:
    void SetUp() override
    {
        // The base goes first, as it checks that the server started before its port is used for
        // the setup below.
        SmtpDelivery::SetUp();
        game.mailSetup.userName = QStringLiteral("Ann Player");
        game.mailSetup.userAddress = QStringLiteral("ann@example.org");
        game.mailSetup.mailDomain = QStringLiteral("player.example.org");
        game.mailSetup.smtpServer =
            QStringLiteral("127.0.0.1:%1").arg(server.port(QStringLiteral("plain")));
        game.record.mailOptions.mailTo = QStringLiteral("bob@example.net");
        game.record.title = QStringLiteral("Game 1");
    }

    // The progress window's entry in the calls for a send to one of the test servers.
    QString progress(const char* mode = "plain") const
    {
        return QStringLiteral("runInBackground(Sending to 127.0.0.1:%1 ...)")
            .arg(server.port(QString::fromLatin1(mode)));
    }

    ScratchEnvironment scratch;
    Game game;
    Screen screen;
    WatchingShell shell{screen};
    Interaction interaction;
    // Declared last because it is built from the objects above it. The tests edit game after this
    // point and rely on the send seeing the change.
    Context cx{game, interaction, screen, shell};
};

} // namespace

TEST_F(SendMail, TellsOfSuccessWithTheTitleAsSubject)
{
    // An empty title is no reason to refuse: the mail goes out with an empty subject.
    game.record.title.clear();
    sendInternetMail(cx, QStringLiteral("Note\r\n\r\n1.\te4\r\n"));
    // Said in the status bar: a move cycle needs no click for it.
    EXPECT_EQ(shell.calls, QStringList({progress()}));
    EXPECT_EQ(screen.statusMessage, "Mail Sent Successfully");
    EXPECT_TRUE(shell.busyWhileSending);
    EXPECT_FALSE(screen.busy);
    const QList<QJsonObject> received = server.received();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(text(received[0], "subject"), "");
    EXPECT_EQ(text(received[0], "body"), "Note\r\n\r\n1.\te4\r\n");
    // The id ends in the domain of the user's address, example.org, and not in the mail domain: an
    // id ending in @player.example.org> would fail here.
    EXPECT_TRUE(text(received[0], "message_id").endsWith("@example.org>"));
}

// The same refusal that gives 212 in the direct test, now as the user sees it: the cause in words,
// then number and text. There is no Mail Setup button, since the recipient belongs to the game and
// not to the setup.
TEST_F(SendMail, FailureShowsItsCauseThenNumberAndText)
{
    game.record.mailOptions.mailTo = QStringLiteral("bob@example.net");
    game.mailSetup.smtpServer =
        QStringLiteral("127.0.0.1:%1").arg(server.port(QStringLiteral("refuse-rcpt")));
    sendInternetMail(cx, QStringLiteral("x\r\n"));
    EXPECT_EQ(shell.calls,
              QStringList({progress("refuse-rcpt"),
                           "messageBox(Exclamation): The server refused the recipient's address.\n"
                           "212 - Destination e-mail address is invalid."}));
    // The server's own words and the step stay at hand behind the message.
    EXPECT_EQ(shell.details.last(),
              "The send failed at: RCPT TO\nThe server replied: 550 5.1.1 No such user");
    EXPECT_FALSE(screen.busy);
}

// Each kind of failure says its cause first, in words, and offers Mail Setup where a change there
// can put it right.
TEST_F(SendMail, HeadlineNamesTheCauseAndMailSetupIsOfferedWhereItHelps)
{
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 closed = probe.serverPort();
    probe.close();
    const struct {
        const char* mode; // a listener of the test server, or "" for a closed port
        SmtpSecurity security;
        const char* password; // "" for no login
        QString headline;
        qint16 code;
        bool mailSetup;
    } rows[] = {
        {"self-signed", SmtpSecurity::Tls, "",
         "The server's certificate is not trusted: it is self-signed.", 1013, false},
        {"tls", SmtpSecurity::Tls, "",
         "The server's certificate is not trusted: its issuer is not known to this computer.", 1013,
         false},
        {"auth-plain", SmtpSecurity::None, "wrong",
         "The server refused the login name or password.", 530, true},
        {"", SmtpSecurity::None, "",
         QStringLiteral("No server answers at 127.0.0.1:%1.").arg(closed), 61, true},
        {"plain", SmtpSecurity::StartTls, "",
         "The server does not offer STARTTLS, and nothing goes out unencrypted: check the "
         "security in Mail Setup.",
         1013, true},
    };
    for (const auto& row : rows) {
        // Cleared so that the first message box found below belongs to this row.
        shell.calls.clear();
        const quint16 port = *row.mode ? server.port(QString::fromLatin1(row.mode)) : closed;
        game.mailSetup.smtpServer = QStringLiteral("127.0.0.1:%1").arg(port);
        game.mailSetup.mailSecurity = row.security;
        // An empty password in the table means a send without a login, so the shell is given a
        // password answer only for the "auth-plain" row.
        game.mailSetup.mailLogin = *row.password ? SmtpTestServer::kLogin : QString();
        if (*row.password)
            shell.passwordAnswers = {QString::fromLatin1(row.password)};
        EXPECT_EQ(sendInternetMail(cx, QStringLiteral("x\r\n")), SendOutcome::Failed) << row.mode;
        // Other calls, such as the progress entry, are filtered out. If no box was shown, value(0)
        // gives an empty string and the comparison fails instead of reading past the end. The row
        // with 530 expects "messageBox(Exclamation, Mail Setup...)", the headline, and the text
        // for 530 on a new line.
        EXPECT_EQ(shell.calls.filter("messageBox").value(0),
                  QStringLiteral("messageBox(Exclamation%1): %2\n%3")
                      .arg(row.mailSetup ? QStringLiteral(", Mail Setup...") : QString(),
                           row.headline, errorCodeMessage(row.code)))
            << row.mode;
    }
    EXPECT_TRUE(server.received().isEmpty());
}

// The box's Mail Setup... button opens Mail Setup.
TEST_F(SendMail, MailSetupButtonOpensMailSetup)
{
    // The top-level domain .invalid is reserved and never resolves, so the lookup fails whatever
    // network the test runs on.
    game.mailSetup.smtpServer = QStringLiteral("no-such-host.invalid");
    shell.extraButtonAnswers = {MsgAnswer::Extra};
    shell.mailSetupAnswers = {std::nullopt};
    sendInternetMail(cx, QStringLiteral("x\r\n"));
    EXPECT_EQ(shell.calls.filter("messageBox").value(0),
              "messageBox(Exclamation, Mail Setup...): No server called \"no-such-host.invalid\" "
              "can be found.\n1001 - Host not found.");
    EXPECT_EQ(shell.calls.last(), "mailSetupDialog");
}

// Text that could smuggle in an extra header or SMTP command is stopped early: the expected calls
// hold just the message box, with no password prompt and no progress entry before it. Title and
// recipient come from the game, so their boxes lack the Mail Setup button that the other three
// have. The last row tests an empty server name in the same way.
TEST_F(SendMail, OutsideTextWithLineBreaksIsRefusedBeforeConnecting)
{
    const struct {
        std::function<void(Game&, Screen&)> edit;
        const char* message;
    } rows[] = {
        {[](Game& g, Screen&) { g.record.title = "Game 1\r\nBcc: eve@example.com"; },
         "messageBox(Exclamation): The game's title cannot be the mail's subject: it holds a line "
         "break.\n214 - Cannot send e-mail data."},
        {[](Game& g, Screen&) { g.record.mailOptions.mailTo += "\r\nRCPT TO:<eve@example.com>"; },
         "messageBox(Exclamation): The recipient's address cannot be used: it must be one mail "
         "address, such as name@example.org.\n212 - Destination e-mail address is invalid."},
        {[](Game& g, Screen&) { g.mailSetup.userName += "\nBcc: eve@example.com"; },
         "messageBox(Exclamation, Mail Setup...): Your address or name in Mail Setup cannot be "
         "used: the address must be one mail address, such as name@example.org, and neither may "
         "hold a line break.\n211 - Originating e-mail address is invalid."},
        {[](Game& g, Screen&) { g.mailSetup.mailDomain += "\r\nMAIL FROM:<eve@example.com>"; },
         "messageBox(Exclamation, Mail Setup...): The domain in Mail Setup cannot be used.\n213 - "
         "Domain name provided to SMTP is invalid."},
        {[](Game& g, Screen&) { g.mailSetup.smtpServer.clear(); },
         "messageBox(Exclamation, Mail Setup...): The server in Mail Setup is no host name (host "
         "or host:port).\n1001 - Host not found."},
    };
    for (const auto& row : rows) {
        // Puts back the values changed by the previous row. Most edits append to a field, so
        // without this a broken title or address would carry over and the wrong message would
        // appear.
        SetUp();
        shell.calls.clear();
        game.mailSetup.mailLogin = SmtpTestServer::kLogin; // no password is asked for a doomed send
        row.edit(game, screen);
        sendInternetMail(cx, QStringLiteral("x\r\n"));
        EXPECT_EQ(shell.calls, QStringList({QString::fromLatin1(row.message)}));
        EXPECT_FALSE(screen.busy);
    }
    EXPECT_TRUE(server.received().isEmpty());
}

// Three sends use up three queued answers. The right password leads to a prompt and a send; the
// wrong one also makes the shell forget it and shows a box; no answer ends after the prompt,
// without a progress entry. Only the first leaves a message on the server.
TEST_F(SendMail, AsksForThePasswordAndDropsARefusedOne)
{
    game.mailSetup.smtpServer =
        QStringLiteral("127.0.0.1:%1").arg(server.port(QStringLiteral("auth-plain")));
    game.mailSetup.mailLogin = SmtpTestServer::kLogin;
    // Prompt and forget are recorded under the same login@server pair, so the list below also
    // proves that the password dropped is the one that was asked for.
    const QString asked = QStringLiteral("smtpPassword(%1@%2)")
                              .arg(game.mailSetup.mailLogin, game.mailSetup.smtpServer);

    shell.passwordAnswers = {SmtpTestServer::kPassword, QStringLiteral("wrong"), std::nullopt};
    sendInternetMail(cx, QStringLiteral("x\r\n"));
    sendInternetMail(cx, QStringLiteral("x\r\n"));
    sendInternetMail(cx, QStringLiteral("x\r\n"));
    EXPECT_EQ(shell.calls,
              QStringList({asked, progress("auth-plain"), asked, progress("auth-plain"),
                           QStringLiteral("forgetSmtpPassword(%1@%2)")
                               .arg(game.mailSetup.mailLogin, game.mailSetup.smtpServer),
                           "messageBox(Exclamation, Mail Setup...): The server refused the login "
                           "name or password.\n530 - Not logged into remote host.",
                           asked,
                           "messageBox(Exclamation): The mail was not sent: no password was "
                           "given for the login \"player\"."}));
    EXPECT_EQ(server.received().size(), 1);
    EXPECT_FALSE(screen.busy);
}

// The message was accepted before QUIT was refused with 554, so the result is Sent and the user
// reads the success text, with the server's odd words kept in the details.
TEST_F(SendMail, OddAnswerToQuitIsASuccessWithTheAnswerInTheDetail)
{
    game.mailSetup.smtpServer =
        QStringLiteral("127.0.0.1:%1").arg(server.port(QStringLiteral("refuse-quit")));
    EXPECT_EQ(sendInternetMail(cx, QStringLiteral("x\r\n")), SendOutcome::Sent);
    EXPECT_EQ(shell.messages(), QStringList({"Mail Sent Successfully"}));
    EXPECT_EQ(shell.details,
              QStringList({"The server took the message, then answered QUIT with: 554 5.3.0 "
                           "Not leaving"}));
    EXPECT_EQ(server.received().size(), 1);
}

// Goes in through mailSend to cover the steps around the send: the note is asked for first, and
// launching a program would come after. A cancelled send must skip the launch, and it is told with
// an Information box instead of an error.
TEST_F(SendMail, CancelInTheProgressWindowIsToldAndStartsNothing)
{
    game.mailSetup.smtpServer =
        QStringLiteral("127.0.0.1:%1").arg(server.port(QStringLiteral("drip")));
    game.mailOptionsSet = true;
    // Set so that there is something to launch; otherwise the empty list of started programs at
    // the end would prove nothing.
    game.record.mailOptions.launchAfterSend = true;
    game.record.mailOptions.launchApp = QStringLiteral("mailer");
    shell.noteAnswers.push_back(NoteAnswer::send(QStringLiteral("Your move.")));
    // The dripping server is still busy replying after 300 ms, so the cancel meets a send in
    // progress, which then has about 700 ms to end.
    shell.cancelAfterMs = 300;
    QElapsedTimer clock;
    clock.start();

    mailSend(cx);

    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(shell.calls,
              QStringList({"askNote", progress("drip"),
                           "messageBox(Information): The mail was not sent: sending was "
                           "cancelled."}));
    EXPECT_TRUE(shell.startedPrograms.isEmpty());
    EXPECT_FALSE(screen.busy);
    EXPECT_TRUE(server.received().isEmpty());
}
