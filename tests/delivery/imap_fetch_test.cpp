/*
 * Runs DirectDelivery::fetchImap against the test IMAP server on 127.0.0.1. Each case has a
 * mailbox of its own, puts messages into it, builds a request with requestTo and looks at the
 * outcome: code, stage, messages and mailbox state. The peer name in a request picks the port and
 * with it how the server side behaves. gamesRead then passes the fetched parts to the reader of
 * received mail, so the cases judge what a user would get. To check a mailbox a second time, a
 * case hands the state of an earlier outcome back in `since`.
 */
#include "delivery/direct_delivery.h"
#include "files/game_format.h"
#include "files/received_text.h"
#include "imap_test_server.h"
#include "mail/error_codes.h"
#include "mail/imap_request.h"
#include "mail/smtp_message.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// The server is shared by the whole test program, so cases are kept apart by their users. A case
// that delivers mail therefore sees its own messages, with UIDs that start at 1.
class ImapFetch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // FAIL in SetUp makes GoogleTest skip the test body, so no case runs against a server that
        // did not start.
        if (!server->startError().isEmpty())
            FAIL() << server->startError().toStdString();
        user = server->addUserForThisCase();
    }

    // Builds a complete request that should succeed on an ordinary peer; the cases then change the
    // one field they are about. `since` is left at its default, which makes the whole inbox new.
    ImapRequest requestTo(const QString& peer, SmtpSecurity security = SmtpSecurity::None) const
    {
        ImapRequest r;
        r.host = QStringLiteral("127.0.0.1");
        r.port = server->port(peer);
        r.security = security;
        r.login = user;
        r.password = ImapTestServer::kPassword;
        // The text that begins a game block; messages are searched for it to decide which are
        // worth fetching.
        r.marker = kGameFileStartMarker.toLatin1();
        r.connectTimeoutMs = 3000;
        r.replyTimeoutMs = 5000;
        r.extraCaCertificates = server->caCertificates();
        r.peerVerifyName = ImapTestServer::kServerName;
        return r;
    }

    DirectDelivery delivery;
    QString user;
};

QByteArray gameBlock()
{
    // The file may be checked out with either kind of line end. Going to LF first and then to CRLF
    // gives the same bytes for both; replacing LF alone would turn "\r\n" into "\r\r\n".
    QFile file(QStringLiteral(ZUGPOST_TEST_DATA "/club_game.zgp"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().replace("\r\n", "\n").replace("\n", "\r\n");
}

QByteArray base64Lines(const QByteArray& bytes)
{
    // MIME allows at most 76 characters in a base64 line. The 3000 bytes of the test picture give
    // 4000 characters: 52 full lines and one of 48.
    QByteArray lines;
    const QByteArray encoded = bytes.toBase64();
    for (qsizetype i = 0; i < encoded.size(); i += 76)
        lines += encoded.mid(i, 76) + "\r\n";
    return lines;
}

// A message from another mail program: the headers, then `mime` and the body as they are.
QByteArray letter(const QByteArray& subject, const QByteArray& mime, const QByteArray& body)
{
    return "Return-Path: <bob@example.net>\r\n"
           "From: Bob Player <bob@example.net>\r\n"
           "To: ann@example.org\r\n"
           "Subject: " +
           subject +
           "\r\n"
           "Date: Wed, 23 Dec 2026 14:05:09 +0100\r\n"
           "Message-ID: <" +
           subject.toLower().replace(' ', '-') +
           "@example.net>\r\n"
           "MIME-Version: 1.0\r\n" +
           mime + "\r\n" + body;
}

QByteArray plainLetter(const QByteArray& subject, const QByteArray& text)
{
    return letter(subject, "Content-Type: text/plain; charset=us-ascii\r\n", text);
}

// Encoded this way, the marker does not appear in the raw message, so a search of the raw bytes
// cannot find it.
QByteArray base64Letter(const QByteArray& subject, const QByteArray& text)
{
    return letter(subject,
                  "Content-Type: text/plain; charset=utf-8\r\n"
                  "Content-Transfer-Encoding: base64\r\n",
                  base64Lines(text));
}

QByteArray attachmentLetter(const QByteArray& subject)
{
    // Part 1 is plain text without a game, part 2 the game file in base64, part 3 a picture. Only
    // part 2 is worth fetching, and its section number is what a case checks.
    return letter(subject, "Content-Type: multipart/mixed; boundary=\"b1\"\r\n",
                  "--b1\r\n"
                  "Content-Type: text/plain; charset=us-ascii\r\n"
                  "\r\n"
                  "My move is in the attached game.\r\n"
                  "--b1\r\n"
                  "Content-Type: application/octet-stream; name=\"Club game.zgp\"\r\n"
                  "Content-Disposition: attachment; filename=\"Club game.zgp\"\r\n"
                  "Content-Transfer-Encoding: base64\r\n"
                  "\r\n" +
                      base64Lines(gameBlock()) +
                      "--b1\r\n"
                      "Content-Type: image/png\r\n"
                      "Content-Transfer-Encoding: base64\r\n"
                      "\r\n" +
                      base64Lines(QByteArray(3000, '\x89')) + "--b1--\r\n");
}

// The message our own SMTP session sends: quoted-printable UTF-8.
QByteArray ourMail(const QString& subject)
{
    SmtpRequest r;
    r.senderAddress = QStringLiteral("bob@example.net");
    r.senderName = QStringLiteral("Bob Player");
    r.recipient = QStringLiteral("ann@example.org");
    r.subject = subject;
    // The greeting holds letters outside ASCII, so the message cannot go out as plain ASCII text.
    r.body = QStringLiteral("Gr\u00fc\u00dfe, your move.\r\n\r\n") + QString::fromUtf8(gameBlock());
    // 3600 seconds east of UTC, the same moment as the Date line in letter().
    r.date = QDateTime(QDate(2026, 12, 23), QTime(14, 5, 9), QTimeZone(3600));
    r.messageId = subject + QStringLiteral("@example.net");
    return buildSmtpMessage(r);
}

// The subject and the game the reader of received mail finds in the fetched parts, one line a
// message: "Subject: half-moves", or "Subject: -" when none of its parts holds a game.
QStringList gamesRead(const ImapOutcome& outcome)
{
    QStringList found;
    for (const ImapMessage& m : outcome.messages) {
        // Stays "-" until a part yields a game. With several game parts the last one counts, and a
        // message without parts would give ": -" with an empty subject.
        QString line = QStringLiteral("-");
        QString subject;
        for (const ImapPart& part : m.parts) {
            const ReceivedText text = readReceivedText(imapPartAsMail(m, part));
            subject = text.subject;
            if (text.game)
                line = QString::number(text.game->halfMoves);
        }
        found << subject + QStringLiteral(": ") + line;
    }
    return found;
}

std::string why(const ImapOutcome& o)
{
    // Stage and detail go into one arg call on purpose: both are filled in together, so a "%1"
    // inside the server's own words is not taken for a placeholder.
    return QStringLiteral("%1 at %2: %3")
        .arg(o.code)
        .arg(imapStageName(o.stage), o.detail)
        .toStdString();
}

} // namespace

TEST_F(ImapFetch, EverySecurityReadsTheInboxAndOnlyTheTestCaIsTrusted)
{
    // One delivery serves all rows, because each request starts without a `since` and finds the
    // message new again.
    server->deliver(user, ourMail(QStringLiteral("Club game")));
    const struct {
        const char* what;
        const char* peer;
        SmtpSecurity security;
        // When false, the request carries no extra CA, and the test server's certificate has to be
        // refused.
        bool trustTestCa;
        qint16 code;
        // Where the check ended. A successful one gets as far as Logout; a refused certificate
        // shows up at Tls or at StartTls, depending on when encryption begins.
        ImapStage stage;
    } rows[] = {
        {"plain on loopback", "imap", SmtpSecurity::None, true, 0, ImapStage::Logout},
        {"STARTTLS", "imap", SmtpSecurity::StartTls, true, 0, ImapStage::Logout},
        {"TLS", "imaps", SmtpSecurity::Tls, true, 0, ImapStage::Logout},
        {"TLS, CA unknown", "imaps", SmtpSecurity::Tls, false, 1013, ImapStage::Tls},
        {"STARTTLS, CA unknown", "imap", SmtpSecurity::StartTls, false, 1013, ImapStage::StartTls},
    };
    for (const auto& row : rows) {
        ImapRequest r = requestTo(QString::fromLatin1(row.peer), row.security);
        if (!row.trustTestCa)
            r.extraCaCertificates.clear();
        const ImapOutcome outcome = delivery.fetchImap(r);
        EXPECT_EQ(outcome.code, row.code) << row.what << ": " << why(outcome);
        EXPECT_EQ(outcome.stage, row.stage) << row.what;
        // A certificate failure must not be reported as a wrong password.
        EXPECT_FALSE(outcome.loginRefused) << row.what;
        EXPECT_EQ(gamesRead(outcome),
                  row.code == 0 ? QStringList{QStringLiteral("Club game: 3")} : QStringList())
            << row.what;
    }
}

TEST_F(ImapFetch, PasswordGoesByAuthenticateOrLoginAndARefusalIsToldApart)
{
    // Over loopback in the clear, so that the spying peers see what is sent.
    const struct {
        // The two peers lead to different commands: with "spy" the password goes by AUTHENTICATE
        // PLAIN, with "loginonly" by LOGIN. The size in braces counts bytes, not characters: the
        // right password has 8 characters and 9 bytes, the wrong one 5 characters and 6 bytes, as
        // one letter of each takes two bytes in UTF-8.
        const char* peer;
        bool rightPassword;
        const char* command; // what carried the password
    } rows[] = {
        {"spy", true, " AUTHENTICATE PLAIN "},
        // The name quoted, the password, which is not ASCII, as a literal of its UTF-8 bytes.
        {"loginonly", true, "\" {9}\r\n"},
        {"spy", false, " AUTHENTICATE PLAIN "},
        {"loginonly", false, "\" {6}\r\n"},
    };
    for (const auto& row : rows) {
        const QString peer = QString::fromLatin1(row.peer);
        // The log of a peer grows over the whole run and each peer is used twice here. Remembering
        // its length lets the row look only at what it sent itself; otherwise the third row could
        // pass on the bytes of the first.
        const qsizetype before = server->clientLines(peer).size();
        ImapRequest r = requestTo(peer);
        if (!row.rightPassword)
            r.password = QStringLiteral("wr\u00f6ng");
        const ImapOutcome outcome = delivery.fetchImap(r);
        // 530 is the code for a refused login, the same for both commands.
        EXPECT_EQ(outcome.code, row.rightPassword ? 0 : 530) << row.peer << ": " << why(outcome);
        EXPECT_EQ(outcome.stage, row.rightPassword ? ImapStage::Logout : ImapStage::Login);
        EXPECT_EQ(outcome.loginRefused, !row.rightPassword) << row.peer;
        if (!row.rightPassword) {
            // The server's own response code must survive in the detail, next to the general
            // headline the user reads.
            EXPECT_TRUE(outcome.detail.contains(QLatin1String("AUTHENTICATIONFAILED")))
                << outcome.detail.toStdString();
            // Told in the same words as a login the SMTP server refuses.
            EXPECT_EQ(failureHeadline({outcome.code, outcome.fault, outcome.certificate,
                                       outcome.loginRefused, r.host, r.port}),
                      "The server refused the login name or password.");
        }
        const QByteArray sent = server->clientLines(peer).mid(before);
        EXPECT_TRUE(sent.contains(row.command)) << row.peer << ": " << sent.toStdString();
    }
}

TEST_F(ImapFetch, StartTlsTakenOutOnTheWayEndsTheCheckBeforeTheLogin)
{
    server->deliver(user, ourMail(QStringLiteral("Club game")));
    const ImapOutcome outcome =
        delivery.fetchImap(requestTo(QStringLiteral("nostarttls"), SmtpSecurity::StartTls));
    // The request insists on STARTTLS, so a peer without it must end the check at that stage with
    // the code of a failed certificate check, and not go on in the clear.
    EXPECT_EQ(outcome.code, 1013) << why(outcome);
    EXPECT_EQ(outcome.stage, ImapStage::StartTls);
    EXPECT_TRUE(outcome.messages.isEmpty());
    // The whole log is read without a starting point, since no other case here talks to this peer.
    const QByteArray sent = server->clientLines(QStringLiteral("nostarttls"));
    EXPECT_FALSE(sent.contains("AUTHENTICATE") || sent.contains("LOGIN ")) << sent.toStdString();
    EXPECT_FALSE(sent.contains(ImapTestServer::kPassword.toUtf8().toBase64()));
}

TEST_F(ImapFetch, GameInAnyFormIsFoundAndAMessageWithoutOneIsNotFetched)
{
    // The first four messages hold the same game in four forms: quoted-printable, plain, base64
    // and as an attachment. The last two hold none, one of them encoded.
    server->deliver(user, ourMail(QStringLiteral("Our own mail")));
    server->deliver(user, plainLetter("Plain letter", "Here it is.\r\n\r\n" + gameBlock()));
    server->deliver(user, base64Letter("Base64 letter", gameBlock()));
    server->deliver(user, attachmentLetter("Attached game"));
    server->deliver(user, plainLetter("No game", "See you on Sunday.\r\n"));
    // A whole inbox is new: its search is trusted with encoded text.
    server->deliver(user, base64Letter("Encoded, no game", "See you on Sunday.\r\n"));

    const ImapOutcome outcome = delivery.fetchImap(requestTo(QStringLiteral("imap")));
    ASSERT_EQ(outcome.code, 0) << why(outcome);
    // The structure of all six is read, although the content of only four is fetched.
    EXPECT_EQ(outcome.structuresRead, 6);
    EXPECT_EQ(gamesRead(outcome), QStringList({"Our own mail: 3", "Plain letter: 3",
                                               "Base64 letter: 3", "Attached game: 3"}));
    // Of the attachment letter only the game file: its plain text was searched, the picture is
    // no text.
    ASSERT_EQ(outcome.messages.size(), 4);
    // Index 3 is the attachment letter, as messages come in the order of delivery and the three
    // before it hold games too.
    QList<QByteArray> sections;
    for (const ImapPart& part : outcome.messages[3].parts)
        sections << part.section;
    EXPECT_EQ(sections, QList<QByteArray>({"2"}));
    // The delivered letter begins with Return-Path. That the headers begin with From shows that
    // chosen fields were fetched and not the whole header.
    EXPECT_TRUE(outcome.messages[3].headers.startsWith("From: Bob Player <bob@example.net>"));

    // Later, a new message the search may not have seen into is fetched, and the reader finds
    // nothing in it.
    server->deliver(user, base64Letter("Encoded, no game", "See you on Sunday.\r\n"));
    ImapRequest later = requestTo(QStringLiteral("imap"));
    // With the first state as the starting point only the letter just delivered is new. The same
    // text was passed over in the first check and is fetched now, because this time it is not a
    // whole inbox that is new.
    later.since = outcome.state;
    const ImapOutcome next = delivery.fetchImap(later);
    ASSERT_EQ(next.code, 0) << why(next);
    EXPECT_EQ(gamesRead(next), QStringList({"Encoded, no game: -"}));
}

TEST_F(ImapFetch, OnlyMessagesAfterTheLastCheckAreNewUntilTheInboxIsRenumbered)
{
    server->deliver(user, ourMail(QStringLiteral("First")));
    server->deliver(user, ourMail(QStringLiteral("Second")));
    const ImapOutcome first = delivery.fetchImap(requestTo(QStringLiteral("imap")));
    ASSERT_EQ(first.code, 0) << why(first);
    EXPECT_EQ(gamesRead(first), QStringList({"First: 3", "Second: 3"}));
    // Zero is what a state without any check holds, so a real check has to report something else.
    EXPECT_NE(first.state.uidValidity, 0u);
    // Two messages in a fresh mailbox have the UIDs 1 and 2.
    EXPECT_EQ(first.state.lastUid, 2u);

    ImapRequest again = requestTo(QStringLiteral("imap"));
    again.since = first.state;
    // Nothing new: "3:*" on the server still names the last message, which is not new.
    const ImapOutcome nothing = delivery.fetchImap(again);
    ASSERT_EQ(nothing.code, 0) << why(nothing);
    EXPECT_TRUE(nothing.messages.isEmpty());
    // Not even a structure may be asked for when nothing is new.
    EXPECT_EQ(nothing.structuresRead, 0);
    EXPECT_EQ(nothing.state, first.state);

    server->deliver(user, ourMail(QStringLiteral("Third")));
    // `again` still starts from the first state with last UID 2, so only UID 3 is new.
    const ImapOutcome third = delivery.fetchImap(again);
    ASSERT_EQ(third.code, 0) << why(third);
    EXPECT_EQ(gamesRead(third), QStringList({"Third: 3"}));
    EXPECT_EQ(third.state.lastUid, 3u);

    server->renumber(user);
    // The state says last UID 3, and the renumbered inbox ends at 3 again. Going by the UID alone
    // would show nothing; the changed UIDVALIDITY is what makes all three messages new.
    again.since = third.state;
    const ImapOutcome renumbered = delivery.fetchImap(again);
    ASSERT_EQ(renumbered.code, 0) << why(renumbered);
    EXPECT_NE(renumbered.state.uidValidity, third.state.uidValidity);
    EXPECT_EQ(gamesRead(renumbered), QStringList({"First: 3", "Second: 3", "Third: 3"}));
}

TEST_F(ImapFetch, CheckChangesNoFlag)
{
    // Without flags the message is delivered as new. The letters on the others are Maildir flags:
    // S for seen, R for replied, F for flagged, written in alphabetical order as Maildir wants
    // them.
    server->deliver(user, ourMail(QStringLiteral("Unread")));
    server->deliver(user, ourMail(QStringLiteral("Read")), "S");
    server->deliver(user, ourMail(QStringLiteral("Answered and flagged")), "FRS");
    server->deliver(user, plainLetter("Plain, read", "Nothing.\r\n"), "S");
    const QString before = server->flags(user);
    // Guards the comparison at the end: had the flag query failed, two equal error texts would
    // pass as unchanged flags.
    ASSERT_TRUE(before.contains(QLatin1String("\\Flagged"))) << before.toStdString();

    const ImapOutcome outcome = delivery.fetchImap(requestTo(QStringLiteral("imap")));
    ASSERT_EQ(outcome.code, 0) << why(outcome);
    // The three with a game are fetched. The fourth is looked at but not fetched, and its flags
    // are compared all the same.
    EXPECT_EQ(outcome.messages.size(), 3);
    EXPECT_EQ(server->flags(user), before);
}

TEST_F(ImapFetch, TenThousandMessagesOfWhichThreeHoldGames)
{
    // Message i gets UID i, which the checks below rely on. Of the letters without a game, the odd
    // ones are delivered as read and the even ones as new, so the search must not depend on the
    // seen flag.
    for (int i = 1; i <= 10000; ++i) {
        if (i == 17 || i == 5000)
            server->deliver(user, ourMail(QStringLiteral("Game %1").arg(i)));
        else if (i == 9999)
            server->deliver(user, attachmentLetter("Game 9999"));
        else
            server->deliver(user,
                            plainLetter("Letter " + QByteArray::number(i),
                                        "Dear Ann,\r\n\r\nnothing to move today.\r\n"),
                            i % 2 ? QByteArray("S") : QByteArray());
    }
    // Started after the deliveries, so that the check alone is measured. The time is printed and
    // not tested, as it depends on the machine.
    QElapsedTimer clock;
    clock.start();
    const ImapOutcome outcome = delivery.fetchImap(requestTo(QStringLiteral("spy")));
    const qint64 elapsed = clock.elapsed();
    ASSERT_EQ(outcome.code, 0) << why(outcome);
    std::printf("checking 10,000 new messages took %lld ms\n", static_cast<long long>(elapsed));
    EXPECT_EQ(outcome.structuresRead, 10000);
    EXPECT_EQ(outcome.state.lastUid, 10000u);
    EXPECT_EQ(gamesRead(outcome), QStringList({"Game 17: 3", "Game 5000: 3", "Game 9999: 3"}));
    // What the server was asked for: message content three times, each for one message.
    QList<QByteArray> contentFetches;
    // The log is not cut to this case. That works because the password case, which also uses this
    // peer, delivers no mail and so has no content to fetch.
    for (const QByteArray& line : server->clientLines(QStringLiteral("spy")).split('\n')) {
        if (line.toUpper().contains("BODY.PEEK["))
            contentFetches << line;
    }
    ASSERT_EQ(contentFetches.size(), 3);
    // A line for several messages, such as a UID range, would fail here. That all three games
    // arrived was checked by gamesRead above.
    for (const QByteArray& line : contentFetches)
        EXPECT_TRUE(line.contains(" UID FETCH 17 (") || line.contains(" UID FETCH 5000 (") ||
                    line.contains(" UID FETCH 9999 ("))
            << line.toStdString();
}

TEST_F(ImapFetch, ServerThatHangsUpWhileFetchingLeavesNoMessages)
{
    // The peer hangs up in the answer to the second message's fetch.
    for (int i = 1; i <= 3; ++i)
        server->deliver(user, ourMail(QStringLiteral("Game %1").arg(i)));
    const ImapOutcome outcome = delivery.fetchImap(requestTo(QStringLiteral("cut")));
    // The first message had already arrived by then, but a check that breaks off gives nothing
    // rather than a part.
    EXPECT_EQ(outcome.code, 210) << why(outcome);
    EXPECT_EQ(outcome.stage, ImapStage::Fetch);
    EXPECT_TRUE(outcome.messages.isEmpty());
    // The state stays empty as well. One that had moved on would make the next check skip messages
    // that were never handed over.
    EXPECT_EQ(outcome.state, ImapMailboxState{});
}

TEST_F(ImapFetch, SilentServerEndsAtTheDeadlineAndCancelEndsItAtOnce)
{
    ImapRequest r = requestTo(QStringLiteral("silent"));
    // Shorter than the 3000 ms for connecting and the 5000 ms for a reply, so it must be the limit
    // on the whole check that ends this one.
    r.wholeCheckTimeoutMs = 1500;
    QElapsedTimer clock;
    clock.start();
    const ImapOutcome late = delivery.fetchImap(r);
    EXPECT_EQ(late.code, 60) << why(late);
    EXPECT_EQ(late.stage, ImapStage::Greeting);
    EXPECT_FALSE(late.cancelled);
    // Allows 100 ms of timer inaccuracy below the limit and a second above it; the upper bound is
    // still below the other two limits.
    EXPECT_GE(clock.elapsed(), 1400);
    EXPECT_LT(clock.elapsed(), 2500);

    std::atomic<bool> cancel{false};
    // Now far away, and the reply limit is still 5000 ms. An end within 800 ms can only come from
    // the cancel flag.
    r.wholeCheckTimeoutMs = 60000;
    r.cancel = &cancel;
    // Sets the flag while fetchImap is waiting on this thread. The atomic is needed because two
    // threads use it, and it has to outlive both the request and the thread.
    std::thread canceller([&cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cancel = true;
    });
    clock.restart();
    const ImapOutcome cancelled = delivery.fetchImap(r);
    // Must come before the end of the scope: destroying a thread that was not joined terminates
    // the program.
    canceller.join();
    EXPECT_TRUE(cancelled.cancelled) << why(cancelled);
    // A cancelled check is also no success for callers that look only at the code.
    EXPECT_NE(cancelled.code, 0);
    EXPECT_LT(clock.elapsed(), 800);
}
