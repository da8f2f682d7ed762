#include "board_fixture.h"
#include "files/file_commands.h"
#include "files/game_file.h"
#include "files/game_format.h"
#include "files/games_folder.h"
#include "files/inbox_state.h"
#include "files/received_text.h"
#include "mail/inbox.h"
#include "mail/mail_send.h"
#include "received_mail.h"
#include "scratch.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// Anna's copy with a local mail folder: her games in "games", her mail in "Maildir".
class FolderInbox : public LogicTest {
protected:
    void SetUp() override
    {
        writeFile(scratch.settingsFile(), ("[files]\ngamesFolder=" + games() + "\n").toUtf8());
        QDir().mkpath(games());
        for (const char* sub : {"tmp", "new", "cur"})
            QDir().mkpath(maildir() + "/" + sub);
        setUpBoard(cx);
        game.mailSetup.userAddress = "anna@example.org";
        game.mailSetup.incoming.method = IncomingMethod::Folder;
        game.mailSetup.incoming.folder = maildir();
    }

    QString games() const { return scratch.path("games"); }
    QString maildir() const { return scratch.path("Maildir"); }
    QString savedGame() const { return scratch.path("games/Club game.zgp"); }

    // Puts a message into new/ as a mail server delivers it; its file name.
    QString deliver(const QByteArray& message)
    {
        const QString name =
            QStringLiteral("%1.M%2P7.zugpost.test").arg(1766000000 + delivered).arg(delivered);
        ++delivered;
        writeFile(maildir() + "/tmp/" + name, message);
        EXPECT_TRUE(QFile::rename(maildir() + "/tmp/" + name, maildir() + "/new/" + name));
        return name;
    }

    QStringList check() { return checkMailByHand(cx, shell); }

    static QStringList filesIn(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }

    int delivered = 0;
};

} // namespace

// A move for a saved game is written into it and listed first, bold, as news; the message is
// read once, whether the mail program has moved it from new to cur or it comes again.
TEST_F(FolderInbox, AMoveIsWrittenIntoItsSavedGameAndCountsOnce)
{
    saveCopy(savedGame(), "e2e4");
    const QString name = deliver(mailFromPeter("e2e4 e7e5"));

    const QStringList calls = check();
    EXPECT_EQ(calls, QStringList({"runInBackground(Reading the mail folder " + maildir() + " ...)",
                                  "notify(New move from Peter M\u00fcller: Club game: 1... e5)",
                                  "chooseGame"}));
    EXPECT_EQ(halfMovesIn(savedGame()), 2);
    GameRecord filed;
    readGameFile(readFile(savedGame()), filed);
    EXPECT_EQ(filed.mailOptions.mailTo, "peter@example.net"); // the answer goes to the sender
    ASSERT_FALSE(shell.gamesListed.isEmpty());
    const GameSummary& first = shell.gamesListed.constFirst();
    EXPECT_EQ(first.path, savedGame());
    EXPECT_EQ(first.arrival, GameSummary::Arrival::NewMove);
    EXPECT_EQ(inboxText(first, QDateTime::currentDateTime()),
              "New move from Peter M\u00fcller: 1... e5, just now");

    // The mail program read it: moved to cur with its flags. Then the same move comes again.
    ASSERT_TRUE(QFile::rename(maildir() + "/new/" + name, maildir() + "/cur/" + name + ":2,S"));
    EXPECT_FALSE(check().contains("chooseGame"));
    EXPECT_EQ(screen.statusMessage, "No new moves.");
    deliver(mailFromPeter("e2e4 e7e5"));
    EXPECT_FALSE(check().contains("chooseGame"));
    EXPECT_EQ(halfMovesIn(savedGame()), 2);
    // Nothing in the folder was moved, renamed or removed.
    EXPECT_EQ(filesIn(maildir() + "/new").size(), 1);
    EXPECT_EQ(filesIn(maildir() + "/cur"), QStringList({name + ":2,S"}));

    // Opened, the move is no longer news.
    shell.gameChoices = {savedGame()};
    showGames(cx);
    EXPECT_EQ(game.gamePath, savedGame());
    EXPECT_EQ(listInbox(games(), "anna@example.org", shell.now()).constFirst().arrival,
              GameSummary::Arrival::None);
}

// A game that no saved game goes on from waits, once, until it is opened: then it is saved into
// the games folder. A later move of it takes its place.
TEST_F(FolderInbox, ANewGameWaitsUntilOpenedAndIsThenSaved)
{
    deliver(mailFromPeter("e2e4", "Winter cup"));
    EXPECT_TRUE(check().contains("notify(New game from Peter M\u00fcller: Winter cup)"));
    EXPECT_TRUE(filesIn(games()).isEmpty());
    deliver(mailFromPeter("e2e4", "Winter cup"));
    EXPECT_FALSE(check().contains("chooseGame"));
    deliver(mailFromPeter("e2e4 e7e5 g1f3", "Winter cup"));
    check();

    const QList<GameSummary> listed = listInbox(games(), "anna@example.org", shell.now());
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].arrival, GameSummary::Arrival::NewGame);
    EXPECT_EQ(listed[0].halfMoves, 3);
    EXPECT_EQ(listed[0].opponent, "peter@example.net"); // not the game's "anna@example.org"
    EXPECT_EQ(inboxText(listed[0], QDateTime::currentDateTime()),
              "New game from Peter M\u00fcller: 2. Nf3, just now");

    shell.gameChoices = {listed[0].path};
    showGames(cx);
    const QString saved = scratch.path("games/Winter cup.zgp");
    EXPECT_EQ(game.gamePath, saved);
    EXPECT_FALSE(game.gameModified);
    EXPECT_EQ(halfMovesIn(saved), 3);
    EXPECT_EQ(game.record.mailOptions.mailTo, "peter@example.net");
    EXPECT_TRUE(filesIn(arrivalsFolder()).isEmpty());
}

// A game the inbox files is taken in as opening its mail takes it in: the opponent's move
// arrived at the mail's Date, the saved copy keeps its own dates, and a mate from an older copy,
// which writes neither result nor dates, ends the game, also of a new game kept until opened.
TEST_F(FolderInbox, AnArrivalIsDatedAndEndedAsOpeningItsMailWould)
{
    saveCopy(savedGame(), "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6");
    GameRecord saved;
    readGameFile(readFile(savedGame()), saved);
    const QDateTime ownArrival(QDate(2026, 12, 20), QTime(9, 30), QTimeZone::utc());
    saved.halfMove(5).arrivedAt = ownArrival; // known to this copy only
    writeFile(savedGame(), gameFileText(saved));
    const auto olderCopy = [](QByteArray mail) {
        mail.replace("\"Result\"", "\"Unknown\"").replace("\"Dates\"", "\"Unknown\"");
        return mail;
    };
    const QByteArray mate = olderCopy(mailFromPeter("e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7"));
    writeFile(scratch.path("mate.eml"), mate);
    loadGame(cx, scratch.path("mate.eml"));
    const GameRecord opened = game.record;
    setUpBoard(cx);
    game.gamePath.clear();

    deliver(mate);
    deliver(olderCopy(mailFromPeter("e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7", "Scholars")));
    check();
    GameRecord filed;
    readGameFile(readFile(savedGame()), filed);
    ASSERT_TRUE(filed.result);
    EXPECT_EQ(*filed.result, (GameResult{Ending::Checkmate, Side::White, 7}));
    EXPECT_EQ(filed.result, opened.result);
    EXPECT_EQ(filed.moves, opened.moves);
    EXPECT_EQ(filed.halfMove(5).arrivedAt, ownArrival);
    EXPECT_EQ(filed.halfMove(7).arrivedAt,
              recordedTime(QDateTime(QDate(2026, 12, 23), QTime(12, 0))));

    QStringList texts;
    for (const GameSummary& g : listInbox(games(), "anna@example.org", shell.now()))
        texts << inboxText(g, QDateTime::currentDateTime());
    EXPECT_EQ(texts.size(), 2);
    for (const QString& text : texts)
        EXPECT_TRUE(text.endsWith(", just now. Game over: 1-0")) << text.toStdString();
}

// A resignation, or a draw offered or answered, comes with the half-moves the saved game has:
// it is filed as news all the same.
TEST_F(FolderInbox, AnEndingWithoutAMoveIsFiled)
{
    saveCopy(savedGame(), "e2e4 e7e5");
    QByteArray mail = mailFromPeter("e2e4 e7e5");
    const qsizetype end = mail.indexOf("\"zugpost file ends here:\"");
    ASSERT_GT(end, 0);
    mail.insert(end, "\"Result\",\"1-0\",\"resignation\",\"Black\",2\r\n");
    deliver(mail);
    EXPECT_TRUE(check().contains("chooseGame"));
    GameRecord filed;
    readGameFile(readFile(savedGame()), filed);
    EXPECT_EQ(filed.result, (GameResult{Ending::Resignation, Side::Black, 2}));
    EXPECT_EQ(shell.gamesListed.constFirst().arrival, GameSummary::Arrival::NewMove);
}

// An older or a different game changes no file and is listed with its warning; on the first
// look into a folder, the older games of a saved game's line are its past and pass by.
TEST_F(FolderInbox, OlderOrDifferentGamesAreListedWithTheirWarningAndChangeNoFile)
{
    saveCopy(savedGame(), "e2e4 e7e5 g1f3");
    const QByteArray before = readFile(savedGame());
    deliver(mailFromPeter("e2e4 e7e5"));
    EXPECT_FALSE(check().contains("chooseGame"));

    deliver(mailFromPeter("e2e4"));
    deliver(mailFromPeter("d2d4 d7d5"));
    EXPECT_TRUE(check().contains("chooseGame"));
    EXPECT_EQ(readFile(savedGame()), before);
    QStringList texts;
    for (const GameSummary& g : listInbox(games(), "anna@example.org", shell.now()))
        texts << inboxText(g, QDateTime::currentDateTime());
    EXPECT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts.contains("From Peter M\u00fcller, just now: This game is older than your "
                               "saved copy: 1 half-moves against 3."))
        << texts.join('\n').toStdString();
    EXPECT_TRUE(texts.contains("From Peter M\u00fcller, just now: This game differs from your "
                               "saved copy from move 1 on."))
        << texts.join('\n').toStdString();
    EXPECT_TRUE(texts.contains("Their move"));
}

// The options of a received game (a mail file aimed at a file of the user's, a program to
// start) are filed with it but act on nothing until the user has seen them, as after Open.
TEST_F(FolderInbox, OptionsOfAReceivedGameActOnNothingUnasked)
{
    saveCopy(savedGame(), "e2e4");
    const QString victim = scratch.path("victim.txt");
    // Our own copies never send such options; a doctored one can.
    GameRecord doctored = readReceivedGame(mailFromPeter("e2e4 e7e5"), GameRecord()).record;
    doctored.mailOptions.mailMethod = MailMethod::File;
    doctored.mailOptions.mailFile = victim;
    doctored.mailOptions.launchAfterSend = true;
    doctored.mailOptions.launchApp = "touch " + victim;
    deliver("From: Peter <peter@example.net>\r\nTo: anna@example.org\r\nSubject: Club "
            "game\r\nMessage-ID: <doctored@example.net>\r\n\r\n" +
            gameFileText(doctored));
    check();
    EXPECT_EQ(halfMovesIn(savedGame()), 2);
    EXPECT_TRUE(shell.startedPrograms.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(victim));

    // Opened, it asks before any program may start; its first send shows its options.
    shell.gameChoices = {savedGame()};
    shell.messageAnswers = {MsgAnswer::No};
    showGames(cx);
    EXPECT_TRUE(
        shell.messages().last().startsWith("This game asks to start the following program"));
    shell.mailOptionsScript = [](const MailOptionsRequest&) {
        return std::optional<MailOptionsValues>();
    };
    playMoves(cx, "g1f3");
    mailSend(cx);
    EXPECT_TRUE(shell.calls.contains("mailOptionsDialog"));
    EXPECT_TRUE(shell.startedPrograms.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(victim));
}

// A move whose recipient is not simply its sender is not written unseen: it waits, and opened it
// answers the sender, with Mail Options saying why before the first send.
TEST_F(FolderInbox, AMoveThatNamesAnotherRecipientWaitsUntilItsOptionsAreSeen)
{
    const struct {
        const char* what;
        const char* named; // by the game
        const char* replyTo;
        const char* note;
    } rows[] = {
        {"the game names another", "other@example.net", "",
         "The game names other@example.net; the mail came from peter@example.net"},
        {"Reply-To names two", "peter@example.net", "a@example.org, b@example.org",
         "The Reply-To address \"a@example.org, b@example.org\" names more than one address. "
         "The reply does not go there."},
    };
    game.mailSetup.smtpServer = "smtp.example.org";
    for (const auto& row : rows) {
        saveCopy(savedGame(), "e2e4");
        deliver(mailFromPeter("e2e4 e7e5", "Club game", row.named, row.replyTo));
        check();
        EXPECT_EQ(halfMovesIn(savedGame()), 1) << row.what;
        const QList<GameSummary> listed = listInbox(games(), "anna@example.org", shell.now());
        ASSERT_EQ(listed.size(), 1) << row.what;
        EXPECT_EQ(listed[0].arrival, GameSummary::Arrival::NewMove) << row.what;

        shell.gameChoices = {listed[0].path};
        showGames(cx);
        EXPECT_EQ(game.gamePath, savedGame()) << row.what;
        EXPECT_EQ(halfMovesIn(savedGame()), 2) << row.what;
        EXPECT_EQ(game.record.mailOptions.mailTo, "peter@example.net") << row.what;
        shell.calls.clear();
        QStringList notes;
        shell.mailOptionsScript = [&](const MailOptionsRequest& request) {
            notes << request.recipientNote;
            return std::optional<MailOptionsValues>();
        };
        mailSend(cx);
        EXPECT_EQ(notes, QStringList{row.note}) << row.what;
        EXPECT_TRUE(shell.calls.filter("askNote").isEmpty()) << row.what;
    }
}

// An mbox is read for messages not read before, known by their Message-ID, so that a mail
// program adding its status lines makes no message new.
TEST_F(FolderInbox, AnMboxIsReadForTheMessagesNotReadBefore)
{
    const QString mbox = scratch.path("inbox.mbox");
    game.mailSetup.incoming.folder = mbox;
    const auto entry = [](const QByteArray& message) {
        return "From peter@example.net Wed Dec 23 12:00:00 2026\n" +
               QByteArray(message).replace("\r\n", "\n") + "\n";
    };
    saveCopy(savedGame(), "e2e4");
    const QByteArray letter = "From: Eva <eva@example.org>\nSubject: Hello\nMessage-ID: "
                              "<hello@example.org>\n\nNo game here.\n";
    const QByteArray first = entry(mailFromPeter("e2e4 e7e5"));
    writeFile(mbox, entry(letter) + first);
    check();
    EXPECT_EQ(halfMovesIn(savedGame()), 2);

    // Anna answered; Peter's answer comes; her mail program marked the first as read.
    saveCopy(savedGame(), "e2e4 e7e5 g1f3");
    QByteArray read = first;
    read.insert(read.indexOf("\nSubject:"), "\nStatus: RO");
    writeFile(mbox, entry(letter) + read + entry(mailFromPeter("e2e4 e7e5 g1f3 b8c6")));
    const QStringList calls = check();
    EXPECT_TRUE(calls.contains("notify(New move from Peter M\u00fcller: Club game: 2... Nc6)"))
        << calls.join('\n').toStdString();
    EXPECT_EQ(halfMovesIn(savedGame()), 4);
    EXPECT_TRUE(filesIn(arrivalsFolder()).isEmpty()); // the old one was not listed as older
}

// A damaged state file starts the inbox afresh: every message is read again, and no game is
// lost or filed twice.
TEST_F(FolderInbox, ADamagedStateStartsAfreshAndLosesNoGame)
{
    saveCopy(savedGame(), "e2e4");
    deliver(mailFromPeter("e2e4 e7e5"));
    check();
    const QByteArray filed = readFile(savedGame());
    writeFile(inboxStatePath(), "{\"mailboxes\": [1, 2");

    EXPECT_FALSE(check().contains("chooseGame"));
    EXPECT_EQ(screen.statusMessage, "The inbox's record of what was read was damaged: this check "
                                    "looks at every message again. No new moves.");
    EXPECT_EQ(readFile(savedGame()), filed);
    EXPECT_TRUE(filesIn(arrivalsFolder()).isEmpty());
    bool damaged = true;
    EXPECT_EQ(readInboxState(&damaged).folders.value("folder:" + maildir()).size(), 1);
    EXPECT_FALSE(damaged);
}

// A move for the game on the board is shown on it; while the user is changing that game it is
// not written under him but offered, and opened after the save question it goes into the file.
TEST_F(FolderInbox, AMoveForTheGameOnTheBoardIsShownOnItUnlessTheUserIsChangingIt)
{
    saveCopy(savedGame(), "e2e4");
    loadGame(cx, savedGame());
    deliver(mailFromPeter("e2e4 e7e5"));
    check();
    EXPECT_EQ(game.record.halfMoveCount(), 2);
    EXPECT_FALSE(game.gameModified);

    // Anna answered; now she is changing the game (its title, say) when Peter's answer comes.
    saveCopy(savedGame(), "e2e4 e7e5 g1f3");
    loadGame(cx, savedGame());
    game.gameModified = true;
    const QByteArray before = readFile(savedGame());
    deliver(mailFromPeter("e2e4 e7e5 g1f3 b8c6"));
    check();
    EXPECT_EQ(readFile(savedGame()), before);
    const QList<GameSummary> listed = listInbox(games(), "anna@example.org", shell.now());
    ASSERT_EQ(listed.size(), 1); // the arrival stands in the saved game's place
    EXPECT_EQ(listed[0].arrival, GameSummary::Arrival::NewMove);

    shell.gameChoices = {listed[0].path};
    shell.messageAnswers = {MsgAnswer::No}; // do not save the changes first
    showGames(cx);
    EXPECT_EQ(game.gamePath, savedGame());
    EXPECT_FALSE(game.gameModified);
    EXPECT_EQ(halfMovesIn(savedGame()), 4);
    EXPECT_TRUE(filesIn(arrivalsFolder()).isEmpty());
}

// Without incoming mail a check could only fail: Mail Setup is offered first, and its Cancel
// checks nothing.
TEST_F(FolderInbox, CheckMailWithoutIncomingMailOffersMailSetupFirst)
{
    game.mailSetup.incoming = {};
    shell.mailSetupAnswers = {std::nullopt};
    checkMail(cx);
    EXPECT_EQ(shell.calls,
              QStringList({"messageBox(Information): Choose where your mail comes in (an IMAP "
                           "account, or a mail folder on this computer) before checking mail.",
                           "mailSetupDialog"}));
    EXPECT_FALSE(QFileInfo::exists(inboxStatePath()));
}

TEST_F(FolderInbox, AFolderThatCannotBeReadIsToldAndChangesNothing)
{
    QDir().mkpath(scratch.path("plain folder"));
    writeFile(scratch.path("letter.txt"), "Dear Anna,\n");
    const struct {
        const char* folder;
        const char* reason;
    } rows[] = {
        {"missing", "it does not exist"},
        {"plain folder", "it is a folder, but no Maildir: it holds no cur and new folders"},
        {"letter.txt", "it is neither a Maildir nor an mbox file"},
    };
    for (const auto& row : rows) {
        game.mailSetup.incoming.folder = scratch.path(row.folder);
        check();
        EXPECT_EQ(shell.messages().last(),
                  QStringLiteral("The mail folder \"%1\" could not be read: %2.")
                      .arg(scratch.path(row.folder), row.reason));
    }
    EXPECT_FALSE(QFileInfo::exists(inboxStatePath()));
}
