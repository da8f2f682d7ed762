#include "board_fixture.h"
#include "files/file_commands.h"
#include "files/game_file.h"
#include "files/game_format.h"
#include "files/games_folder.h"
#include "mail/mail_send.h"
#include "received_mail.h"
#include "scratch.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// Anna (anna@example.org) receives Peter's games by mail. Her games folder is "games" in the
// scratch folder.
class ReceivedGame : public LogicTest {
protected:
    void SetUp() override
    {
        writeFile(scratch.settingsFile(),
                  ("[files]\ngamesFolder=" + scratch.path("games") + "\n").toUtf8());
        setUpBoard(cx);
        game.mailSetup.userAddress = "anna@example.org";
    }

    // Anna's saved copy of the game after `moves`, in the file `name` (the title when empty).
    void saveCopy(const QString& moves, const QString& title = "Club game",
                  const QString& name = QString())
    {
        test::saveCopy(scratch.path("games/" + (name.isEmpty() ? title : name) + ".zgp"), moves,
                       title);
    }
};

} // namespace

// A saved mail opens to the game in it; the reply goes to the sender; Save never writes over
// the mail but asks for a game file in the games folder.
TEST_F(ReceivedGame, SavedMailOpensRepliesToTheSenderAndIsNeverOverwritten)
{
    const QString eml = scratch.path("Club game.eml");
    const QByteArray mail = mailFromPeter("e2e4 e7e5 g1f3");
    writeFile(eml, mail);
    loadGame(cx, eml);

    EXPECT_TRUE(shell.messages().isEmpty()) << shell.messages().join(" | ").toStdString();
    EXPECT_EQ(game.record.title, "Club game");
    EXPECT_EQ(game.record.upperBound(), 2);
    EXPECT_EQ(game.sideToMove, Side::Black);
    EXPECT_EQ(game.record.sidePlayed, Side::Black); // Anna plays Black
    EXPECT_EQ(game.record.mailOptions.mailTo, "peter@example.net");
    EXPECT_EQ(game.opponentName, "Peter M\u00fcller"); // the name the PGN export gives him
    EXPECT_TRUE(game.mailOptionsSet);
    EXPECT_TRUE(game.gamePath.isEmpty());
    EXPECT_EQ(screen.caption, "Zugpost");
    EXPECT_TRUE(screen.menuSaveEnabled); // as Save As

    playMoves(cx, "b8c6");
    shell.fileAnswers.push_back(scratch.path("games/Club game.zgp"));
    EXPECT_EQ(save(cx), SaveOutcome::Saved);
    EXPECT_EQ(shell.calls.filter("saveFileDialog").size(), 1);
    EXPECT_EQ(readFile(eml), mail);
}

// The reply goes to the mail's sender (Reply-To, else From). A game that names someone else
// shows Mail Options at the first send, with the sender filled in and the game's address named
// beside it, and nothing goes out before its OK.
TEST_F(ReceivedGame, ARecipientOtherThanTheSenderIsShownBeforeTheFirstSend)
{
    const struct {
        const char* what;
        const char* named; // by the game
        const char* replyTo;
        const char* recipient;
        const char* note;
    } rows[] = {
        {"the game names another", "other@example.net", "", "peter@example.net",
         "The game names other@example.net; the mail came from peter@example.net"},
        {"Reply-To is not the game's", "peter@example.net", "Board 2 <board2@example.org>",
         "board2@example.org",
         "The game names peter@example.net; the mail came from board2@example.org"},
        {"Reply-To is the game's", "other@example.net", "other@example.net", "other@example.net",
         ""},
        {"From is the game's", "peter@example.net", "", "peter@example.net", ""},
    };
    game.mailSetup.smtpServer = "smtp.example.org";
    for (const auto& row : rows) {
        const QString eml = scratch.path("mail.eml");
        writeFile(eml, mailFromPeter("e2e4", "Club game", row.named, row.replyTo));
        loadGame(cx, eml);
        EXPECT_EQ(game.record.mailOptions.mailTo, row.recipient) << row.what;
        shell.calls.clear();
        QStringList notes; // under the recipient, at each opening of Mail Options
        std::optional<MailOptionsValues> answer;
        QString offered;
        shell.mailOptionsScript = [&](const MailOptionsRequest& request) {
            notes << request.recipientNote;
            offered = request.initial.mailTo;
            return answer;
        };
        shell.noteAnswers = {NoteAnswer::cancelMail()};
        mailSend(cx); // Cancel in Mail Options, where it is shown
        if (*row.note) {
            EXPECT_EQ(notes, QStringList{row.note}) << row.what;
            EXPECT_EQ(offered, row.recipient) << row.what;
            EXPECT_TRUE(shell.calls.filter("askNote").isEmpty()) << row.what;
            answer = game.record.mailOptions;
            mailSend(cx); // OK, then Cancel Mail
            EXPECT_EQ(shell.calls.filter("mailOptionsDialog").size(), 2) << row.what;
        } else {
            EXPECT_TRUE(notes.isEmpty()) << row.what;
        }
        EXPECT_EQ(shell.calls.filter("askNote").size(), 1) << row.what;
        EXPECT_TRUE(game.recipientNote.isEmpty()) << row.what;
    }
}

// An mbox that holds games of two titles offers both; among the games of one title the one with
// the most half-moves stands for it, as in a file of one game.
TEST_F(ReceivedGame, MboxWithGamesOfTwoTitlesLetsChooseOne)
{
    const auto message = [](const QByteArray& mail) {
        return "From peter@example.net Wed Dec 23 12:00:00 2026\n" + mail + "\n";
    };
    const QString mbox = scratch.path("Peter.mbox");
    writeFile(mbox, message(mailFromPeter("e2e4 e7e5 g1f3")) +
                        message(mailFromPeter("d2d4 d7d5", "Spring tournament")) +
                        message(mailFromPeter("e2e4", "Club game")));
    const QString date = QLocale().toString(QDate(2026, 12, 23), QLocale::ShortFormat);

    shell.itemChoices = {std::nullopt, 1};
    loadGame(cx, mbox);
    EXPECT_EQ(shell.calls,
              QStringList({"chooseItem(The file holds 2 different games. Which one "
                           "do you want?: Club game, Peter M\u00fcller, 3 half-moves, " +
                           date +
                           ", Spring tournament, Peter M\u00fcller, 2 "
                           "half-moves, " +
                           date + ")"}));
    EXPECT_TRUE(game.record.title.isEmpty()); // cancelled: nothing opened
    EXPECT_FALSE(screen.busy);

    loadGame(cx, mbox);
    EXPECT_EQ(game.record.title, "Spring tournament");
    EXPECT_EQ(game.record.halfMoveCount(), 2);
    EXPECT_EQ(game.record.mailOptions.mailTo, "peter@example.net");
    EXPECT_TRUE(shell.messages().isEmpty()) << shell.messages().join(" | ").toStdString();
}

// A letter without headers cannot tell whom to answer when the game names the user herself.
TEST_F(ReceivedGame, WithoutHeadersTheFirstSendAsksForTheRecipient)
{
    GameRecord old;
    old.title = "Old game";
    old.mailOptions.mailMethod = MailMethod::Clipboard;
    old.mailOptions.mailTo = "anna@example.org";
    const QString letter = scratch.path("letter.txt");
    writeFile(letter, "Dear Anna,\r\n\r\n" + gameFileText(old));
    loadGame(cx, letter);
    EXPECT_TRUE(game.record.mailOptions.mailTo.isEmpty());
    EXPECT_FALSE(game.mailOptionsSet);

    MailOptionsValues offered;
    offered.mailTo = "not asked";
    shell.mailOptionsScript = [&offered](const MailOptionsRequest& request) {
        offered = request.initial;
        return std::optional<MailOptionsValues>();
    };
    shell.noteAnswers.push_back(NoteAnswer::cancelMail());
    mailSend(cx);
    EXPECT_TRUE(offered.mailTo.isEmpty());
}

// A received game meets the saved copy of the same title: one that goes on from it is tied to
// it; an older or a different one is only opened when the user says so.
TEST_F(ReceivedGame, IsComparedWithTheSavedCopy)
{
    saveCopy("e2e4 e7e5 g1f3 b8c6");
    const QString saved = scratch.path("games/Club game.zgp");
    const QByteArray before = readFile(saved);
    const struct {
        const char* name;
        const char* moves;
        const char* question;
        MsgAnswer answer;
        const char* path; // the file the open game is tied to afterwards
        int halfMoves;
    } rows[] = {
        {"GoesOn", "e2e4 e7e5 g1f3 b8c6 f1b5", "", MsgAnswer::Ok, "games/Club game.zgp", 5},
        {"Same", "e2e4 e7e5 g1f3 b8c6", "", MsgAnswer::Ok, "games/Club game.zgp", 4},
        {"OlderNotOpened", "e2e4 e7e5 g1f3",
         "This game is older than your saved copy: 3 half-moves against 4. Open it anyway?",
         MsgAnswer::No, "", 0},
        {"DiffersOpenedAnyway", "e2e4 e7e5 g1f3 g8f6 f1c4",
         "This game differs from your saved copy from move 2 on. Open it anyway?", MsgAnswer::Yes,
         "", 5},
    };
    for (const auto& row : rows) {
        setUpBoard(cx);
        game.record.moves.resize(1);
        game.gamePath.clear();
        shell.calls.clear();
        const QString eml = scratch.path(QString::fromLatin1(row.name) + ".eml");
        writeFile(eml, mailFromPeter(QString::fromLatin1(row.moves)));
        if (*row.question)
            shell.messageAnswers.push_back(row.answer);
        loadGame(cx, eml);

        EXPECT_EQ(shell.calls.filter("messageBox").join(""),
                  *row.question ? "messageBox(Question): " + QString::fromLatin1(row.question)
                                : QString())
            << row.name;
        const QString tied = *row.path ? scratch.path(QString::fromLatin1(row.path)) : QString();
        EXPECT_EQ(game.gamePath, tied) << row.name;
        const int halfMoves =
            game.record.upperBound() * 2 -
            (game.record.upperBound() && game.record.moves.last().half[1].fromSquare == -1);
        EXPECT_EQ(halfMoves, row.halfMoves) << row.name;
        EXPECT_EQ(game.gameModified, row.halfMoves == 5 && *row.path) << row.name;
        EXPECT_EQ(readFile(saved), before) << row.name;
    }
}

// Of several saved games of one title, the received game belongs to the one it goes on from,
// the longest of them; only when it goes on from none is the user asked, about the one it
// agrees with longest.
TEST_F(ReceivedGame, OfSeveralCopiesOfItsTitleIsTiedToTheOneItGoesOnFrom)
{
    saveCopy("e2e4 e7e5", "Club game", "A club game");
    saveCopy("e2e4 c7c5 g1f3", "Club game", "B club game");
    saveCopy("e2e4 c7c5 b1c3", "Club game", "C club game");
    saveCopy("e2e4 e7e5 g1f3", "Club game", "D club game");
    const struct {
        const char* moves;
        const char* tiedTo;
        const char* question;
    } rows[] = {
        {"e2e4 e7e5 d2d4", "A club game", ""},
        {"e2e4 e7e5 g1f3 b8c6", "D club game", ""},
        {"e2e4 c7c5 g1f3 d7d6", "B club game", ""},
        {"e2e4 c7c5 b1c3", "C club game", ""},
        {"e2e4 c7c5 d2d4", "",
         "This game differs from your saved copy from move 2 on. Open it anyway?"},
    };
    for (const auto& row : rows) {
        setUpBoard(cx);
        game.gamePath.clear();
        shell.calls.clear();
        const QString eml = scratch.path("received.eml");
        writeFile(eml, mailFromPeter(QString::fromLatin1(row.moves)));
        if (*row.question)
            shell.messageAnswers.push_back(MsgAnswer::No);
        loadGame(cx, eml);
        EXPECT_EQ(shell.calls.filter("messageBox").join(""),
                  *row.question ? "messageBox(Question): " + QString::fromLatin1(row.question)
                                : QString())
            << row.moves;
        EXPECT_EQ(game.gamePath,
                  *row.tiedTo ? scratch.path("games/" + QString::fromLatin1(row.tiedTo) + ".zgp")
                              : QString())
            << row.moves;
    }
}

// The opponent's move arrives when its mail was sent, or when a game without a mail's date is
// pasted; a date yet to come is a wrong clock. Opened again, a game keeps the arrival its saved
// copy has, and a reply from an older copy, which writes no dates, keeps those of the saved copy.
TEST_F(ReceivedGame, DatesTheArrivalOfTheOpponentsMove)
{
    const QDateTime sent(QDate(2026, 12, 23), QTime(12, 0)); // the Date of Peter's mails
    shell.clock = sent.addDays(1);
    const QString eml = scratch.path("Club game.eml");
    writeFile(eml, mailFromPeter("e2e4"));
    loadGame(cx, eml);
    EXPECT_EQ(game.record.halfMove(1).arrivedAt, recordedTime(sent));

    QByteArray later = mailFromPeter("e2e4");
    later.replace("Date: Wed, 23 Dec 2026", "Date: Mon, 23 Dec 2030");
    ASSERT_TRUE(later.contains("2030"));
    writeFile(eml, later);
    loadGame(cx, eml);
    EXPECT_EQ(game.record.halfMove(1).arrivedAt, recordedTime(shell.clock));

    // Pasted, then saved, then pasted again two days later.
    shell.clipboard = messageFromPeter("e2e4");
    pasteGame(cx);
    const QDateTime pasted = recordedTime(shell.clock);
    EXPECT_EQ(game.record.halfMove(1).arrivedAt, pasted);
    shell.fileAnswers.push_back(scratch.path("games/Club game.zgp"));
    ASSERT_EQ(save(cx), SaveOutcome::Saved);
    shell.clock = shell.clock.addDays(2);
    pasteGame(cx);
    EXPECT_EQ(game.record.halfMove(1).arrivedAt, pasted);
    EXPECT_FALSE(game.gameModified);

    playMoves(cx, "e7e5");
    const QDateTime answered = game.record.halfMove(2).madeAt;
    ASSERT_EQ(save(cx), SaveOutcome::Saved);
    QString older = messageFromPeter("e2e4 e7e5 g1f3");
    older.remove(QRegularExpression(QStringLiteral("\"Dates\"[^\n]*\n")));
    ASSERT_FALSE(older.contains("Dates"));
    shell.clock = shell.clock.addDays(1);
    shell.clipboard = older;
    pasteGame(cx);
    EXPECT_EQ(game.record.halfMove(1).arrivedAt, pasted);
    EXPECT_EQ(game.record.halfMove(2).madeAt, answered);
    EXPECT_EQ(game.record.halfMove(3).arrivedAt, recordedTime(shell.clock));
    EXPECT_FALSE(game.record.halfMove(3).madeAt.isValid());
}

// An older copy writes neither dates nor a time control: its reply keeps the saved copy's
// control. A copy that dates its move and writes no control has set it to none.
TEST_F(ReceivedGame, AReplyFromAnOlderCopyKeepsTheTimeControl)
{
    GameRecord saved;
    const QString eml = scratch.path("reply.eml");
    writeFile(eml, mailFromPeter("e2e4 e7e5"));
    loadGame(cx, eml);
    game.record.timeControl = {TimeControlKind::DaysPerMove, 1, 5, 0, 0, Side::White};
    ASSERT_TRUE(saveGame(cx, scratch.path("games/Club game.zgp")));
    for (const bool older : {true, false}) {
        QByteArray reply = mailFromPeter("e2e4 e7e5 g1f3");
        ASSERT_TRUE(reply.contains("\"Dates\""));
        if (older)
            reply.replace("\"Dates\"", "\"Unknown\"");
        writeFile(eml, reply);
        loadGame(cx, eml);
        EXPECT_EQ(game.record.timeControl.kind,
                  older ? TimeControlKind::DaysPerMove : TimeControlKind::None)
            << older;
    }
}

// An older copy writes no result: a mate it sends ends the game all the same.
TEST_F(ReceivedGame, MateFromAnOlderCopyEndsTheGame)
{
    QByteArray mail = mailFromPeter("f2f3 e7e5 g2g4 d8h4");
    ASSERT_TRUE(mail.contains("\"Result\""));
    mail.replace("\"Result\"", "\"Unknown\"");
    writeFile(scratch.path("mate.eml"), mail);
    loadGame(cx, scratch.path("mate.eml"));
    ASSERT_TRUE(game.record.result);
    EXPECT_EQ(*game.record.result, (GameResult{Ending::Checkmate, Side::Black, 4}));
    EXPECT_FALSE(game.gameModified);
}

// The Games window lists the time each side has used and the user's deadline: games to play
// before finished ones, the user's moves first and among them the nearest deadline.
TEST_F(ReceivedGame, GamesWindowTellsTheTimeAndSortsByTheDeadline)
{
    const auto save = [this](const char* title, int sentDaysAgo, int days, bool finished) {
        GameRecord g;
        g.title = QString::fromLatin1(title);
        g.moves.resize(2);
        g.moves[1].half[0] = halfMove(52, 36, "P", "", "False", "e4");
        g.moves[1].half[1] = halfMove(12, 28, "p", "", "False", "e5");
        g.moves[1].half[0].arrivedAt = shell.clock.addDays(-sentDaysAgo - 4).toUTC();
        g.moves[1].half[1].madeAt = shell.clock.addDays(-sentDaysAgo - 1).toUTC();
        g.moves[1].half[1].arrivedAt = shell.clock.addDays(-sentDaysAgo).toUTC();
        g.timeControl = {TimeControlKind::DaysPerMove, 1, days, 0, 0, Side::White};
        if (finished)
            g.result = GameResult{Ending::Resignation, Side::Black, 2};
        QDir().mkpath(scratch.path("games"));
        writeFile(scratch.path("games/" + g.title + ".zgp"), gameFileText(g));
    };
    save("Finished", 9, 3, true);
    save("Relaxed", 1, 10, false);
    save("Overdue", 6, 3, false);
    save("Soon", 2, 3, false);
    saveCopy("e2e4", "Waiting"); // Black to move: not the user's

    const QList<GameSummary> games = listGames(scratch.path("games"), shell.now());
    QStringList order;
    for (const GameSummary& g : games)
        order << g.title;
    EXPECT_EQ(order, QStringList({"Overdue", "Soon", "Relaxed", "Waiting", "Finished"}));
    const GameSummary& soon = games[1];
    EXPECT_EQ(soon.daysLeft, 1);
    EXPECT_EQ(soon.deadline, shell.now().date().addDays(1));
    EXPECT_EQ(soon.yourDays, 2);  // the move under way; White's first is not timed
    EXPECT_EQ(soon.theirDays, 4); // from her move's arrival to the sending of his
    EXPECT_EQ(soon.lastMoveMade, recordedTime(shell.clock.addDays(-3)));
    EXPECT_EQ(games[0].daysLeft, -3);
    EXPECT_FALSE(games[3].daysLeft);
    EXPECT_EQ(games[4].result, "1-0");
    EXPECT_FALSE(games[4].daysLeft);
}

// Edit > Paste Game reads the clipboard as Open reads a mail, quoted by a reply included.
TEST_F(ReceivedGame, PasteGameOpensTheGameOnTheClipboard)
{
    GameRecord pasted;
    pasted.title = "Pasted";
    shell.clipboard =
        "> " + QString::fromUtf8(gameFileText(pasted)).replace("\r\n", "\r\n> ").chopped(2);
    pasteGame(cx);
    EXPECT_EQ(game.record.title, "Pasted");
    EXPECT_TRUE(game.gamePath.isEmpty());
    EXPECT_TRUE(shell.messages().isEmpty()) << shell.messages().join(" | ").toStdString();
}

// Pasted text is held to the limit of a game file, counted in characters and in bytes.
TEST_F(ReceivedGame, PasteGameRefusesMoreThanAGameFileMayHold)
{
    game.record.title = "Current";
    const QString block = QString::fromUtf8(gameFileText(GameRecord()));
    const QString tooLong[] = {
        block + QString(kMaxGameFileSize, u' '),
        block + QString(kMaxGameFileSize / 3 + 1, QChar(0x20ac)), // three bytes each in UTF-8
    };
    for (const QString& text : tooLong) {
        shell.clipboard = text;
        pasteGame(cx);
        EXPECT_TRUE(shell.messages().value(0).startsWith(
            "The text on the clipboard was not opened: at more than 64 MiB it is far too large "
            "for a game. "));
        EXPECT_EQ(game.record.title, "Current");
        EXPECT_TRUE(shell.calls.filter("Question").isEmpty());
        shell.calls.clear();
    }
}

// File > Games: the games folder's games, the user's move first, then the latest change; files
// that hold no game are left out. The one chosen opens after the save-first prompt.
TEST_F(ReceivedGame, GamesWindowListsYourMovesFirstAndOpensTheChoice)
{
    saveCopy("e2e4", "Waiting");        // White (Anna) has moved: Black to move
    saveCopy("e2e4 e7e5", "Your turn"); // White to move, Anna plays White
    writeFile(scratch.path("games/notes.zgp"), "no game here");
    shell.gameChoices.push_back(scratch.path("games/Waiting.zgp"));
    game.gameModified = true;
    shell.messageAnswers.push_back(MsgAnswer::No); // do not save the changed game
    showGames(cx);

    ASSERT_EQ(shell.gamesListed.size(), 2);
    EXPECT_EQ(shell.gamesListed[0].title, "Your turn");
    EXPECT_TRUE(shell.gamesListed[0].yourMove);
    EXPECT_EQ(shell.gamesListed[0].halfMoves, 2);
    EXPECT_EQ(shell.gamesListed[1].title, "Waiting");
    EXPECT_FALSE(shell.gamesListed[1].yourMove);
    EXPECT_EQ(shell.gamesListed[1].halfMoves, 1);
    EXPECT_EQ(shell.calls.filter("messageBox").size(), 1);
    EXPECT_EQ(game.record.title, "Waiting");
    EXPECT_EQ(game.gamePath, scratch.path("games/Waiting.zgp"));
}
