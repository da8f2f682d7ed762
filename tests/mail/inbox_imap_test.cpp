/*
 * Runs the mail check as Anna would start it against a local IMAP test server, then looks at what
 * it leaves behind: the saved games, the arrivals folder, the stored inbox state and the calls the
 * shell recorded. A case typically saves Anna's copies, delivers letters to its own server user
 * and then checks. The place reached in the inbox stays on disk between checks, so the result of a
 * second check depends on how the first one ended.
 */
#include "board_fixture.h"
#include "files/game_file.h"
#include "files/game_format.h"
#include "files/games_folder.h"
#include "files/inbox_state.h"
#include "files/received_text.h"
#include "imap_test_server.h"
#include "mail/inbox.h"
#include "received_mail.h"
#include "scratch.h"

#include <QDir>
#include <QElapsedTimer>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// Anna's copy with an IMAP account at the test server, an inbox of its own for each case.
class ImapInbox : public LogicTest {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the case's body, so no case runs against
        // a server that did not start.
        if (!server->startError().isEmpty())
            FAIL() << server->startError().toStdString();
        // Must come before useServer, which copies the name into the account.
        user = server->addUserForThisCase();
        writeFile(scratch.settingsFile(), ("[files]\ngamesFolder=" + games() + "\n").toUtf8());
        QDir().mkpath(games());
        setUpBoard(cx);
        game.mailSetup.userAddress = "anna@example.org";
        useServer("imap");
    }

    // Checks through one of the test server's peers.
    void useServer(const QString& peer)
    {
        // Replaces the whole account but keeps the user, so a case can change the peer between two
        // checks and still find the letters it delivered.
        game.mailSetup.incoming = {IncomingMethod::Imap,
                                   QStringLiteral("127.0.0.1:%1").arg(server->port(peer)),
                                   SmtpSecurity::None,
                                   user,
                                   QString(),
                                   0};
    }

    QString games() const { return scratch.path("games"); }
    QString gameFile(const QString& title) const { return games() + "/" + title + ".zgp"; }

    // File > Check Mail with `password`.
    QStringList check(const QString& password = ImapTestServer::kPassword)
    {
        // Assigned rather than appended, so an answer left over from an earlier check cannot serve
        // this one.
        shell.passwordAnswers = {password};
        return checkMailByHand(cx, shell);
    }

    // The cases read an empty result as "no place was stored".
    QByteArray stateFile() const { return readFile(inboxStatePath()); }
    static QStringList arrivals() { return QDir(arrivalsFolder()).entryList(QDir::Files); }

    // Both the login name and the key by which the cases deliver letters, read flags and renumber
    // the inbox.
    QString user;
};

QByteArray letterWithoutGame()
{
    return "From: Eva <eva@example.org>\r\nTo: anna@example.org\r\nSubject: Sunday\r\n"
           "Message-ID: <sunday@example.org>\r\n\r\nSee you on Sunday.\r\n";
}

} // namespace

// Each game goes where it belongs: a move into its saved game, a new game kept, the same move
// again passed over, an older one listed and changing nothing, a doctored one filed without
// its options acting; a letter without a game is nothing. No message's flags change.
TEST_F(ImapInbox, FilesEachGameWhereItBelongs)
{
    // The saved copies hold one, three and one half-moves. Peter's letters below hold two for each
    // of these games, so they extend the first and third and fall short of the second.
    saveCopy(gameFile("Club game"), "e2e4");
    saveCopy(gameFile("Old game"), "e2e4 e7e5 g1f3", "Old game");
    saveCopy(gameFile("Third game"), "d2d4", "Third game");
    server->deliver(user, letterWithoutGame());
    check(); // the first look: where the next one goes on
    ASSERT_TRUE(screen.statusMessage == "No new moves.")
        << shell.messages().join('\n').toStdString();

    // Both doctored options aim at this one path: the mail file would be written there and the
    // launched program would touch it. Its absence at the end rules out both.
    const QString victim = scratch.path("victim.txt");
    // Made from a genuine letter with just the options altered, so the moves still fit the saved
    // game and the letter is filed instead of being refused for its moves.
    GameRecord doctored =
        readReceivedGame(mailFromPeter("d2d4 d7d5", "Third game"), GameRecord()).record;
    doctored.mailOptions.mailMethod = MailMethod::File;
    doctored.mailOptions.mailFile = victim;
    doctored.mailOptions.launchAfterSend = true;
    doctored.mailOptions.launchApp = "touch " + victim;
    server->deliver(user, mailFromPeter("e2e4 e7e5"));
    // The same two half-moves again: they must add neither a half-move nor a fourth move to the
    // notification.
    server->deliver(user, mailFromPeter("e2e4 e7e5"), "S");
    server->deliver(user, mailFromPeter("e2e4", "Winter cup"));
    server->deliver(user, mailFromPeter("e2e4 e7e5", "Old game"));
    server->deliver(user, "From: Peter <peter@example.net>\r\nTo: anna@example.org\r\n"
                          "Subject: Third game\r\nMessage-ID: <doctored@example.net>\r\n\r\n" +
                              gameFileText(doctored));
    server->deliver(user, letterWithoutGame());
    // Taken after the last delivery and before the check, so a difference in the file or the flags
    // can only come from the check.
    const QByteArray oldGame = readFile(gameFile("Old game"));
    const QString flags = server->flags(user);

    const QStringList calls = check();
    EXPECT_TRUE(
        calls.contains("imapPassword(" + user + "@" + game.mailSetup.incoming.server + ")"));
    // Six letters give three moves: the repeated one, the older game and the letter without a game
    // are not counted. The doctored letter's From line says just "Peter", hence the shorter name
    // at the end.
    EXPECT_TRUE(calls.contains("notify(3 moves arrived: Club game: 1... e5 (Peter M\u00fcller)\n"
                               "Winter cup (Peter M\u00fcller)\nThird game: 1... d5 (Peter))"))
        << calls.join('\n').toStdString();
    EXPECT_EQ(halfMovesIn(gameFile("Club game")), 2);
    EXPECT_EQ(halfMovesIn(gameFile("Third game")), 2);
    EXPECT_EQ(readFile(gameFile("Old game")), oldGame);
    EXPECT_EQ(arrivals().size(), 2); // the new game and the older one
    EXPECT_TRUE(shell.startedPrograms.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(victim));
    EXPECT_EQ(server->flags(user), flags);

    // The news first, then the games as they stand.
    QStringList listed;
    for (const GameSummary& g : shell.gamesListed)
        listed << g.title + ": " + inboxText(g, QDateTime::currentDateTime());
    // Four pieces of news and one game as it stands. Old game appears twice, because its letter
    // changed nothing in the saved copy, while the two games that took a move appear only as news.
    ASSERT_EQ(listed.size(), 5) << listed.join('\n').toStdString();
    EXPECT_EQ(listed[4], "Old game: Their move");
    // The order among the four pieces of news is left open; they only have to come before the
    // saved game.
    for (const char* news : {"Club game: New move from Peter M\u00fcller: 1... e5, just now",
                             "Third game: New move from Peter: 1... d5, just now",
                             "Winter cup: New game from Peter M\u00fcller: 1. e4, just now",
                             "Old game: From Peter M\u00fcller, just now: This game is older than "
                             "your saved copy: 2 half-moves against 3."})
        EXPECT_TRUE(listed.mid(0, 4).contains(QString::fromUtf8(news))) << news;
}

// The refused check must leave no trace in the files, so that a second one with the right password
// finds the same letter as new.
TEST_F(ImapInbox, AWrongPasswordIsRefusedForgottenAndFilesNothing)
{
    saveCopy(gameFile("Club game"), "e2e4");
    server->deliver(user, mailFromPeter("e2e4 e7e5"));
    const QByteArray before = readFile(gameFile("Club game"));

    const QStringList calls = check("wrong");
    EXPECT_TRUE(
        calls.contains("forgetImapPassword(" + user + "@" + game.mailSetup.incoming.server + ")"));
    // Worded as a send's failure: the cause, the number; the step and the server's answer
    // behind the details.
    EXPECT_EQ(shell.messages(),
              QStringList({"The server refused the login name or password.\n530 - Not logged "
                           "into remote host.\n\nThe password was forgotten: the next check "
                           "asks for it."}));
    EXPECT_TRUE(shell.details.constLast().startsWith("The check failed at: the login\nThe "
                                                     "server replied: Z"))
        << shell.details.constLast().toStdString();
    // The IMAP response code for a failed login, which shows that the server's own answer reaches
    // the details.
    EXPECT_TRUE(shell.details.constLast().contains("AUTHENTICATIONFAILED"));
    EXPECT_EQ(readFile(gameFile("Club game")), before);
    EXPECT_TRUE(arrivals().isEmpty());
    // With a place stored here, the next check would start behind Peter's letter and miss it.
    EXPECT_TRUE(stateFile().isEmpty());

    check();
    EXPECT_EQ(halfMovesIn(gameFile("Club game")), 2);
}

// A server that hangs up in the middle of the fetch: no game file changes, nothing is kept and
// the check's place is not moved on, so the next check finds everything.
TEST_F(ImapInbox, AServerThatHangsUpMidFetchLeavesNothingHalfWritten)
{
    saveCopy(gameFile("Club game"), "e2e4");
    // Two games wait, so a move filed before the connection broke would show in one of them.
    saveCopy(gameFile("Cup game"), "e2e4", "Cup game");
    server->deliver(user, mailFromPeter("e2e4 e7e5"));
    server->deliver(user, mailFromPeter("e2e4 c7c5", "Cup game"));
    const QByteArray club = readFile(gameFile("Club game"));
    const QByteArray cup = readFile(gameFile("Cup game"));

    useServer("cut");
    check();
    // An assertion, because constFirst below needs a list that is not empty.
    ASSERT_EQ(shell.messages().size(), 1);
    // The port is known only at run time, so just the fixed start is compared.
    EXPECT_TRUE(shell.messages().constFirst().startsWith("The server at 127.0.0.1:"))
        << shell.messages().constFirst().toStdString();
    EXPECT_TRUE(shell.details.constLast().startsWith("The check failed at: FETCH"))
        << shell.details.constLast().toStdString();
    EXPECT_EQ(readFile(gameFile("Club game")), club);
    EXPECT_EQ(readFile(gameFile("Cup game")), cup);
    EXPECT_TRUE(arrivals().isEmpty());
    EXPECT_TRUE(stateFile().isEmpty());

    useServer("imap");
    check();
    EXPECT_EQ(halfMovesIn(gameFile("Club game")), 2);
    EXPECT_EQ(halfMovesIn(gameFile("Cup game")), 2);
}

// An inbox numbered anew is read again whole: what was filed passes by, and its past too.
TEST_F(ImapInbox, ARenumberedInboxIsReadAgainAndFilesNothingTwice)
{
    saveCopy(gameFile("Club game"), "e2e4");
    server->deliver(user, mailFromPeter("e2e4 e7e5"));
    check();
    EXPECT_EQ(halfMovesIn(gameFile("Club game")), 2);
    // Anna's copy is now longer than the letter, three half-moves against two. In the first case
    // such a letter was kept as an older game; this one was filed before and must pass without a
    // trace.
    saveCopy(gameFile("Club game"), "e2e4 e7e5 g1f3"); // Anna answered
    // Relies on the check above having stored a mailbox; constBegin must not be dereferenced on an
    // empty map.
    const quint32 before = readInboxState().mailboxes.constBegin()->uidValidity;

    // Changes the inbox's UIDVALIDITY. In IMAP, message numbers remembered under another value no
    // longer count, so the stored place cannot be used.
    server->renumber(user);
    const QStringList calls = check();
    EXPECT_FALSE(calls.contains("chooseGame"));
    EXPECT_EQ(screen.statusMessage, "No new moves.");
    EXPECT_EQ(halfMovesIn(gameFile("Club game")), 3);
    EXPECT_TRUE(arrivals().isEmpty());
    EXPECT_NE(readInboxState().mailboxes.constBegin()->uidValidity, before);

    // One half-move beyond Anna's copy, which shows that new letters are still found after the
    // whole inbox was read again.
    server->deliver(user, mailFromPeter("e2e4 e7e5 g1f3 b8c6"));
    check();
    EXPECT_EQ(halfMovesIn(gameFile("Club game")), 4);
}

// Letter 17 continues the saved game; 5000 and 9999 start games Anna does not have, which
// therefore land in the arrivals folder.
TEST_F(ImapInbox, TenThousandMessagesOfWhichThreeHoldGames)
{
    saveCopy(gameFile("Club game"), "e2e4");
    for (int i = 1; i <= 10000; ++i) {
        if (i == 17)
            server->deliver(user, mailFromPeter("e2e4 e7e5"));
        else if (i == 5000 || i == 9999)
            server->deliver(user, mailFromPeter("e2e4", QStringLiteral("Game %1").arg(i)));
        else
            server->deliver(user, "From: Eva <eva@example.org>\r\nSubject: Letter " +
                                      QByteArray::number(i) + "\r\n\r\nNothing to move today.\r\n");
    }
    QElapsedTimer clock;
    clock.start();
    check();
    // Printed and not asserted, since the time depends on the machine.
    std::printf("checking and filing 10,000 new messages took %lld ms\n",
                static_cast<long long>(clock.elapsed()));
    EXPECT_EQ(halfMovesIn(gameFile("Club game")), 2);
    EXPECT_EQ(arrivals().size(), 2);
    // The last game is in letter 9999, so reaching 10000 shows that the place also moves past
    // letters without a game.
    EXPECT_EQ(readInboxState().mailboxes.constBegin()->lastUid, 10000u);
}

TEST_F(ImapInbox, CancelEndsTheCheckAndFilesNothing)
{
    useServer("silent");
    // Cancelled after 300 ms; the limit of 2000 ms below leaves room for a slow machine yet fails
    // if the check waits on for the server.
    shell.cancelAfterMs = 300;
    QElapsedTimer clock;
    clock.start();
    check();
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(shell.messages(), QStringList({"The mail was not checked: checking was cancelled."}));
    EXPECT_TRUE(stateFile().isEmpty());
}
