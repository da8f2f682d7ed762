#include "board_fixture.h"
#include "core/board_setup.h"
#include "files/game_file.h"
#include "files/new_game.h"
#include "mail/compose.h"
#include "notation/replay.h"
#include "notation/status.h"

using namespace zugpost;
using namespace zugpost::test;

namespace {

class Status : public LogicTest {
protected:
    void SetUp() override
    {
        newGame(cx);
        game.record.mailOptions.mailTo = "peter@example.net";
    }
};

} // namespace

// After moves, a take back and New the status tells whose move it is and what happened last,
// and the tinted squares follow the last recorded half-move.
TEST_F(Status, FollowsMovesTakeBackAndNew)
{
    const struct {
        const char* step;
        const char* position;
        const char* turn;
        const char* from;
        const char* to;
    } rows[] = {
        {"", "White to move (move 1).", "Your move", "", ""},
        {"e2e4", "Black to move (move 1). Last move: 1. e4", "Waiting for peter@example.net", "e2",
         "e4"},
        {"e7e5", "White to move (move 2). Last move: 1... e5", "Your move", "e7", "e5"},
        {"g1f3", "Black to move (move 2). Last move: 2. Nf3", "Waiting for peter@example.net", "g1",
         "f3"},
        {"takeback", "White to move (move 2). Last move: 1... e5", "Your move", "e7", "e5"},
        {"new", "White to move (move 1).", "Your move", "", ""},
    };
    for (const auto& row : rows) {
        const QString step = QString::fromLatin1(row.step);
        if (step == "takeback") {
            takeBack(cx);
        } else if (step == "new") {
            shell.messageAnswers.push_back(MsgAnswer::No); // the old game is not saved
            newGame(cx);
        } else {
            playMoves(cx, step);
        }
        const GameStatus status = gameStatus(game, interaction.hand, shell.now());
        EXPECT_EQ(status.position, row.position) << row.step;
        EXPECT_EQ(status.turn, row.turn) << row.step;
        const LastMove last = lastMove(game.record);
        EXPECT_EQ(last.from, *row.from ? cell(QString::fromLatin1(row.from)) : -1) << row.step;
        EXPECT_EQ(last.to, *row.to ? cell(QString::fromLatin1(row.to)) : -1) << row.step;
    }
}

// Turning the board tells which side the user plays: it is saved, opened again, and the text
// board and the status follow it.
TEST_F(Status, TheTurnedBoardIsTheSideYouPlay)
{
    playMoves(cx, "e2e4");
    turnBoard(cx);
    EXPECT_EQ(game.record.sidePlayed, Side::Black);
    EXPECT_EQ(gameStatus(game, interaction.hand, shell.now()).turn, "Your move");
    EXPECT_TRUE(textBoard(cx).startsWith("     h g f e d c b a"));

    const QString path = scratch.path("black.zgp");
    ASSERT_TRUE(saveGame(cx, path));
    shell.messageAnswers.push_back(MsgAnswer::No);
    newGame(cx);
    EXPECT_EQ(game.record.sidePlayed, Side::White);
    EXPECT_FALSE(game.record.sidePlayed == Side::Black);
    loadGame(cx, path);
    EXPECT_EQ(game.record.sidePlayed, Side::Black);
    EXPECT_TRUE(game.record.sidePlayed == Side::Black);
    EXPECT_TRUE(textBoard(cx).startsWith("     h g f e d c b a"));

    turnBoard(cx);
    EXPECT_EQ(game.record.sidePlayed, Side::White);
    EXPECT_EQ(gameStatus(game, interaction.hand, shell.now()).turn,
              "Waiting for peter@example.net");
}

// The status bar names the piece a pawn became also where the notation does not show it.
TEST_F(Status, NamesThePromotionPieceInTheOlderStyles)
{
    const struct {
        zugpost::Notation style;
        PieceKind chosen;
        const char* last;
    } rows[] = {
        {zugpost::Notation::Algebraic, PieceKind::Queen, "Last move: 1. bxa8, promoted to a queen"},
        {zugpost::Notation::Coordinate, PieceKind::Knight,
         "Last move: 1. b7-a8, promoted to a knight"},
    };
    for (const auto& row : rows) {
        placePieces(cx, "Kh1 kh6 Pb7 ra8");
        game.record.moves.resize(1);
        game.record.mailOptions.notationStyle = row.style;
        shell.promotionAnswers.push_back(row.chosen);
        playMoves(cx, "b7a8");
        EXPECT_TRUE(gameStatus(game, interaction.hand, shell.now()).position.endsWith(row.last))
            << gameStatus(game, interaction.hand, shell.now()).position.toStdString();
    }
}
