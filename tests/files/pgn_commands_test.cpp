#include "board_fixture.h"
#include "files/game_file.h"
#include "files/pgn_commands.h"
#include "notation/move_list.h"
#include "pgn_games.h"

using namespace zugpost;
using namespace zugpost::test;

namespace {

class PgnCommands : public LogicTest {
protected:
    void SetUp() override
    {
        writeFile(scratch.settingsFile(),
                  ("[files]\ngamesFolder=" + scratch.path("") + "\n").toUtf8());
        setUpBoard(cx);
        game.mailSetup.userName = "Anna";
        game.record.mailOptions.mailTo = "peter@example.net";
        game.record.title = "Club game";
    }

    // Plays "e2e4 ... c7b8q" through the mouse's pick-up and drop; a fifth letter promotes.
    void play(const char* moves)
    {
        for (const QString& m : QString::fromLatin1(moves).split(u' ', Qt::SkipEmptyParts)) {
            if (m.size() > 4)
                shell.promotionAnswers.push_back(*kindOfLetter(m.at(4)));
            const Side side = game.sideToMove;
            drag(cx, m.left(2), m.mid(2, 2));
            ASSERT_NE(game.sideToMove, side) << "refused: " << m.toStdString();
        }
    }

    // Imports `pgn` as if it were the file the user picked.
    void import(const QString& pgn)
    {
        const QString path = scratch.path("import.pgn");
        writeFile(path, pgn.toUtf8());
        shell.fileAnswers.push_back(path);
        importPgn(cx);
    }
};

} // namespace

TEST_F(PgnCommands, ExportWritesTheRosterTheMovesAndTheResult)
{
    play("f2f3 e7e5 g2g4 d8h4");
    shell.clock = shell.clock.addDays(30); // the Date is the day the game began
    EXPECT_EQ(pgnOfGame(game, shell.now()),
              "[Event \"Club game\"]\n[Site \"?\"]\n[Date \"2026.12.23\"]\n[Round \"-\"]\n"
              "[White \"Anna\"]\n[Black \"peter@example.net\"]\n[Result \"0-1\"]\n"
              "[Termination \"normal\"]\n[Mode \"EM\"]\n\n"
              "1. f3 {[%made 2026-12-23T12:00:00Z]} 1... e5 {[%made 2026-12-23T12:00:00Z]}\n"
              "2. g4 {[%made 2026-12-23T12:00:00Z]} 2... Qh4# {[%made 2026-12-23T12:00:00Z]}\n"
              "0-1\n");

    // Playing Black, the user is the Black player; File > Export PGN writes the file whole.
    turnBoard(cx);
    shell.fileAnswers.push_back(scratch.path("club.pgn"));
    exportPgn(cx);
    EXPECT_TRUE(shell.calls.contains("saveFileDialog(Club game.pgn)"));
    const QByteArray written = readFile(scratch.path("club.pgn"));
    EXPECT_TRUE(written.contains("[White \"peter@example.net\"]\n[Black \"Anna\"]"))
        << written.data();
    EXPECT_TRUE(written.endsWith("2... Qh4# {[%made 2026-12-23T12:00:00Z]}\n0-1\n"))
        << written.data();

    copyPgn(cx);
    EXPECT_EQ(shell.clipboard.toUtf8(), written);
}

// Both players are named the same way: by name when both names are known, else by address.
TEST_F(PgnCommands, ExportNamesBothPlayersAlike)
{
    const struct {
        const char* userName;
        const char* userAddress;
        const char* opponentName;
        const char* opponentAddress;
        const char* white;
        const char* black;
    } rows[] = {
        {"Anna", "anna@example.org", "Peter", "peter@example.net", "Anna", "Peter"},
        {"Anna", "anna@example.org", "", "peter@example.net", "anna@example.org",
         "peter@example.net"},
        {"", "anna@example.org", "Peter", "peter@example.net", "anna@example.org",
         "peter@example.net"},
        {"Anna", "", "", "", "Anna", "?"},
    };
    for (const auto& row : rows) {
        game.mailSetup.userName = row.userName;
        game.mailSetup.userAddress = row.userAddress;
        game.opponentName = row.opponentName;
        game.record.mailOptions.mailTo = row.opponentAddress;
        const QString pgn = pgnOfGame(game, shell.now());
        EXPECT_TRUE(pgn.contains(
            QStringLiteral("[White \"%1\"]\n[Black \"%2\"]").arg(row.white, row.black)))
            << pgn.toStdString();
    }
}

// Exported and imported again, every game of the table gives the same record back: castling,
// en passant, promotions with capture, disambiguation, check marks and a mate.
TEST_F(PgnCommands, ExportThenImportGivesTheSameRecord)
{
    for (const RecordGame& g : kRecordGames) {
        if (QString::fromLatin1(g.name) == "StoppedBySpareSquare")
            continue;
        SetUp();
        game.record.moves.resize(1);
        play(g.moves);
        const GameRecord played = game.record;
        const QString pgn = pgnOfGame(game, shell.now());

        shell.clock = shell.clock.addDays(1);          // the dates come from the PGN
        shell.messageAnswers.push_back(MsgAnswer::No); // the game played is not saved
        import(pgn);
        EXPECT_EQ(game.record.moves, played.moves) << g.name << "\n" << pgn.toStdString();
        EXPECT_EQ(game.record.result, played.result) << g.name;
        EXPECT_EQ(game.record.title, "Anna vs peter@example.net") << g.name;
        EXPECT_TRUE(game.gamePath.isEmpty());
        EXPECT_TRUE(game.gameModified);
    }
}

// A file of two games with comments, variations and NAGs: the user picks the second; a move
// that cannot be played stops the import and changes nothing.
TEST_F(PgnCommands, ImportReadsTheChosenGameOrNothing)
{
    const QString twoGames = "[Event \"First\"]\n[White \"A\"]\n[Black \"B\"]\n\n1. d4 d5 *\n\n"
                             "[Event \"Second\"]\n[White \"Eva\"]\n[Black \"Olga\"]\n\n"
                             "1. e4 {best by test} e5 (1... c5 2. Nf3 (2. c3)) 2. Nf3 $1 Nc6 "
                             "; a line comment\n3. Bb5 a6 *\n";
    shell.itemChoices.push_back(1);
    import(twoGames);
    EXPECT_TRUE(shell.calls.contains(
        "chooseItem(The file holds 2 games. Which one do you want?: A vs B, First, "
        "Eva vs Olga, Second)"));
    EXPECT_EQ(game.record.title, "Eva vs Olga");
    EXPECT_EQ(screen.moveList, QStringList({"01. e4, \te5", "02. Nf3, \tNc6", "03. Bb5, \ta6"}));
    EXPECT_TRUE(game.record.mailOptions.mailTo.isEmpty()); // as after New: not the last opponent

    const QVector<MoveRow> before = game.record.moves;
    shell.calls.clear();
    shell.messageAnswers.push_back(MsgAnswer::No);
    import("[Event \"Bad\"]\n\n1. e4 e5 2. Ke3 *\n");
    EXPECT_TRUE(shell.messages().last().startsWith("The game was not imported. Move 2. Ke3 "))
        << shell.messages().last().toStdString();
    EXPECT_EQ(game.record.moves, before);
    EXPECT_EQ(game.record.title, "Eva vs Olga");
}

namespace {

// A game of `rows` rows that chess allows: the knights go out and back.
QString knightsGame(int rows)
{
    const char* const moves[] = {"Nf3", "Nf6", "Ng1", "Ng8"};
    QString text = QStringLiteral("[White \"Eva\"]\n[Black \"Olga\"]\n\n");
    for (int i = 0; i < 2 * rows; ++i)
        text += (i % 2 == 0 ? QString::number(i / 2 + 1) + QStringLiteral(". ") : QString()) +
                QLatin1String(moves[i % 4]) + (i % 8 == 7 ? u'\n' : u' ');
    return text + QStringLiteral("*\n");
}

} // namespace

// As many rows as a game file holds are imported, saved and opened again whole; one more is
// refused with the limit named, and nothing changes.
TEST_F(PgnCommands, ImportTakesAsManyRowsAsAGameFileHolds)
{
    shell.messageAnswers.push_back(MsgAnswer::No);
    import(knightsGame(32767));
    ASSERT_EQ(game.record.upperBound(), 32767);
    EXPECT_EQ(screen.moveList.size(), 32767);
    EXPECT_EQ(screen.moveList.last(), "32767. Nf3, \tNf6");
    EXPECT_TRUE(shell.calls.contains("runInBackground(Importing the game ...)"));
    const QVector<MoveRow> imported = game.record.moves;

    const QString path = scratch.path("long.zgp");
    ASSERT_TRUE(saveGame(cx, path));
    loadGame(cx, path);
    EXPECT_EQ(game.record.moves, imported);

    shell.messageAnswers.push_back(MsgAnswer::No);
    import(knightsGame(32768));
    EXPECT_EQ(shell.messages().last(), "The game was not imported: it has 32768 moves, and a "
                                       "game file holds at most 32767.");
    EXPECT_EQ(game.record.moves, imported);
}

TEST_F(PgnCommands, CancelledImportChangesNothing)
{
    play("e2e4");
    const QVector<MoveRow> before = game.record.moves;
    shell.cancelAfterMs = 0;
    shell.messageAnswers.push_back(MsgAnswer::No);
    import(knightsGame(20000));
    EXPECT_TRUE(shell.calls.contains("runInBackground(Importing the game ...)"));
    EXPECT_EQ(game.record.moves, before);
    EXPECT_EQ(shell.messages().size(), 1); // the question whether to save first, nothing after
}

// A result that a mate on the board contradicts is named in the status bar; one that agrees,
// or leaves the game open, is not.
TEST_F(PgnCommands, ImportNamesAResultThatContradictsTheMate)
{
    struct Case {
        const char* tag;
        const char* movetextResult;
        const char* named;
    };
    for (const Case& c : {Case{"0-1", "0-1", "0-1"}, Case{"1-0", "1/2-1/2", "1/2-1/2"},
                          Case{"0-1", "*", "0-1"}, Case{"1-0", "1-0", ""}, Case{"*", "*", ""}}) {
        shell.messageAnswers.push_back(MsgAnswer::No);
        import(QStringLiteral("[Result \"%1\"]\n\n1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7# %2\n")
                   .arg(c.tag, c.movetextResult));
        ASSERT_EQ(game.record.upperBound(), 4) << c.tag;
        const QString expected =
            *c.named ? QStringLiteral("The result %1 in the file does not agree with the mate "
                                      "on the board.")
                           .arg(c.named)
                     : QString();
        EXPECT_EQ(screen.statusMessage, expected) << c.tag << " " << c.movetextResult;
    }
}
