#include "board_fixture.h"
#include "notation/endings.h"
#include "notation/status.h"
#include "program/commands.h"
#include "smtp_test_server.h"

#include <QDir>
#include <QTimeZone>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// A player with a home of their own (the account and the games folder in its settings) and a
// copy of the program that sends through the test server. Each copy has its own clock.
class Player {
public:
    Player(const QString& folder, const QString& address, const QString& opponent, quint16 port)
        : m_folder(folder)
    {
        QDir().mkpath(folder + QStringLiteral("/config/zugpost"));
        QDir().mkpath(folder + QStringLiteral("/games"));
        writeFile(folder + QStringLiteral("/config/zugpost/zugpost.ini"),
                  QStringLiteral("[files]\ngamesFolder=%1/games\n").arg(folder).toUtf8());
        enter();
        setUpBoard(cx);
        game.mailSetup.userAddress = address;
        game.mailSetup.smtpServer = QStringLiteral("127.0.0.1:%1").arg(port);
        game.mailSetup.mailDomain = QStringLiteral("zugpost.test");
        m_opponent = opponent;
    }

    // The program runs in this home from now on.
    void enter() const
    {
        qputenv("HOME", m_folder.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (m_folder + QStringLiteral("/config")).toLocal8Bit());
    }

    // A new game of this title, played as White, sent by SMTP to the opponent.
    void newGame(const QString& title)
    {
        enter();
        setUpBoard(cx);
        game.record = GameRecord();
        game.record.title = title;
        game.record.mailOptions.mailTo = m_opponent;
        game.record.mailOptions.includeMoveList = true;
        game.record.mailOptions.includeData = true;
        game.mailOptionsSet = true;
    }

    void play(const char* moves)
    {
        enter();
        playMoves(cx, QString::fromLatin1(moves));
    }

    // A Game menu command, answered Yes; the ones that send at once take `note`.
    void give(Command command, const QString& note = QString())
    {
        enter();
        shell.messageAnswers.push_back(MsgAnswer::Yes);
        if (!note.isNull())
            shell.noteAnswers.push_back(NoteAnswer::send(note));
        runCommand(cx, command);
    }

    void send(const QString& note)
    {
        enter();
        shell.noteAnswers.push_back(NoteAnswer::send(note));
        runCommand(cx, Command::MailSend);
    }

    // Opens a message as the mail program saved it, and saves the game in the games folder.
    void receive(const QByteArray& eml)
    {
        enter();
        const QString path = m_folder + QStringLiteral("/received.eml");
        writeFile(path, eml);
        shell.fileAnswers.push_back(path);
        if (game.gameModified)
            shell.messageAnswers.push_back(MsgAnswer::Yes); // save the game first
        if (game.gameModified && game.gamePath.isEmpty())
            shell.fileAnswers.push_front(m_folder + QStringLiteral("/games/") + game.record.title +
                                         QStringLiteral(".zgp"));
        runCommand(cx, Command::Open);
        if (game.gamePath.isEmpty())
            shell.fileAnswers.push_back(m_folder + QStringLiteral("/games/") + game.record.title +
                                        QStringLiteral(".zgp"));
        runCommand(cx, Command::Save);
    }

    GameStatus status() { return gameStatus(game, interaction.hand, shell.now()); }

    Game game;
    Interaction interaction;
    Screen screen;
    FakeShell shell;
    Context cx{game, interaction, screen, shell};

private:
    QString m_folder;
    QString m_opponent;
};

class TwoHomes : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!server.startError().isEmpty())
            FAIL() << server.startError().toStdString();
        anna.shell.clock = QDateTime(QDate(2027, 1, 4), QTime(9, 0), QTimeZone("Europe/Berlin"));
        peter.shell.clock = QDateTime(QDate(2027, 1, 4), QTime(9, 0), QTimeZone("Europe/Berlin"));
    }

    // The last message the server took.
    QByteArray lastMail() const { return server.messages().value(server.messages().size() - 1); }
    // Its text as the recipient reads it.
    QString lastBody() const
    {
        const QList<QJsonObject> received = server.received();
        return received.isEmpty() ? QString()
                                  : received.last().value(QLatin1String("body")).toString();
    }

    // A day passes for both players.
    void nextDay()
    {
        anna.shell.clock = anna.shell.clock.addDays(1);
        peter.shell.clock = peter.shell.clock.addDays(1);
    }

    ScratchEnvironment scratch;
    SmtpTestServer server;
    Player anna{scratch.path("anna"), "anna@example.org", "peter@example.net",
                server.port("plain")};
    Player peter{scratch.path("peter"), "peter@example.net", "anna@example.org",
                 server.port("plain")};
};

} // namespace

// Peter changes the time control after the first move; Anna sees it, offers a draw with her
// next move, Peter accepts at once, and both copies end at 1/2-1/2.
TEST_F(TwoHomes, AgreeOnADrawByMail)
{
    anna.newGame("Club game");
    anna.play("e2e4");
    anna.send("Good luck.");

    nextDay();
    peter.receive(lastMail());
    EXPECT_EQ(peter.game.record.sidePlayed, Side::Black);
    // His clock runs from the day her mail was sent, not from the day he opened it.
    EXPECT_EQ(peter.game.record.halfMove(1).arrivedAt, recordedTime(anna.shell.clock.addDays(-1)));
    peter.play("e7e5");
    peter.shell.timeControlAnswers.push_back(
        TimeControl{TimeControlKind::MovesInDays, 10, 50, 0, 0, Side::White});
    peter.give(Command::TimeControl);
    peter.send("Ten moves in fifty days, as we said.");
    EXPECT_TRUE(lastBody().startsWith("Time control: 10 moves in 50 days.\r\n\r\nTen moves"))
        << lastBody().toStdString();

    nextDay();
    anna.receive(lastMail());
    EXPECT_EQ(anna.status().notice,
              "peter@example.net changed the time control to 10 moves in 50 days. Your time: 49 "
              "days left for 9 moves (until 24 Feb).");
    anna.play("g1f3");
    anna.give(Command::OfferDraw);
    anna.send("A draw?");
    EXPECT_TRUE(lastBody().startsWith("I offer a draw.\r\n\r\nA draw?"))
        << lastBody().toStdString();

    nextDay();
    peter.receive(lastMail());
    EXPECT_TRUE(peter.status().notice.startsWith("anna@example.org offers a draw."));
    const GameMenuState menu = gameMenuState(peter.game, peter.shell.now());
    EXPECT_TRUE(menu.acceptDraw.enabled && menu.declineDraw.enabled);
    peter.give(Command::AcceptDraw, "Agreed.");
    EXPECT_TRUE(lastBody().startsWith("I accept your draw offer.\r\n\r\nAgreed."));

    nextDay();
    anna.receive(lastMail());
    for (Player* p : {&anna, &peter}) {
        ASSERT_TRUE(p->game.record.result);
        EXPECT_EQ(p->game.record.result, (GameResult{Ending::AgreedDraw, Side::Black, 3}));
        EXPECT_EQ(p->status().turn, "Game over: 1/2-1/2, draw agreed (move 2)");
        EXPECT_TRUE(p->status().notice.isEmpty());
    }
    EXPECT_EQ(anna.game.record.moves, peter.game.record.moves);
}

// A resignation goes at once; a mate needs no word. Both copies show the same result.
TEST_F(TwoHomes, ResignAndMateByMail)
{
    anna.newGame("Resigned");
    anna.play("e2e4");
    anna.send("");
    peter.receive(lastMail());
    peter.play("e7e5");
    peter.send("");
    anna.receive(lastMail());
    anna.give(Command::Resign, "You win.");
    EXPECT_TRUE(lastBody().startsWith("I resign.\r\n\r\nYou win.")) << lastBody().toStdString();
    peter.receive(lastMail());
    for (Player* p : {&anna, &peter})
        EXPECT_EQ(p->status().turn, "Game over: 0-1, White resigned (move 1)");

    anna.newGame("Mated");
    anna.play("f2f3");
    anna.send("");
    peter.receive(lastMail());
    peter.play("e7e5");
    peter.send("");
    anna.receive(lastMail());
    anna.play("g2g4");
    anna.send("");
    peter.receive(lastMail());
    peter.play("d8h4");
    peter.send("");
    anna.receive(lastMail());
    for (Player* p : {&anna, &peter}) {
        EXPECT_EQ(p->status().turn, "Game over: 0-1, checkmate (move 2)");
        EXPECT_EQ(p->screen.moveList.last(), "02. g4, \tQh4#");
        EXPECT_EQ(p->game.record.result, (GameResult{Ending::Checkmate, Side::Black, 4}));
    }
}
