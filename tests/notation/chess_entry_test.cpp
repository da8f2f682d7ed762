#include "board_fixture.h"
#include "notation/move_list.h"
#include "notation/replay.h"
#include "notation/status.h"
#include "notation/typed_entry.h"

using namespace zugpost;
using namespace zugpost::test;

namespace {

class ChessEntry : public LogicTest {
protected:
    void SetUp() override { setUpBoard(cx); }
};

} // namespace

// What the move field makes of a text: a move through the mouse's pick-up and drop, or a word
// in the status bar and no change.
TEST_F(ChessEntry, TypedMovesAreMadeOrSayWhyNot)
{
    const struct {
        const char* before; // moves played first
        const char* typed;
        const char* notation; // the move recorded, or "" when none is made
        const char* message;  // the start of the status bar's word when none is made
    } rows[] = {
        {"", "e4", "e4", ""},
        {"", "Nf3", "Nf3", ""},
        {"", "e2-e4", "e4", ""},
        {"", "g1f3", "Nf3", ""},
        {"e2e4 e7e5 g1f3 b8c6 f1c4 g8f6", "O-O", "O-O", ""},
        {"e2e4 e7e5 g1f3 b8c6 f1c4 g8f6", "0-0", "O-O", ""},
        {"e2e4 d7d5", "exd5", "exd5", ""},
        {"g1f3 a7a6 b1c3 a6a5 c3b5 a5a4", "Nd4", "", "Nd4 is ambiguous"},
        {"g1f3 a7a6 b1c3 a6a5 c3b5 a5a4", "Nfd4", "Nfd4", ""},
        {"", "Ke2", "", "There is a piece of your own on e2"},
        {"", "nf3", "", "\"nf3\" is no move"},
        {"", "xyz", "", "\"xyz\" is no move"},
        {"", "e2e5", "", "e2e5"},
    };
    for (const auto& row : rows) {
        SetUp();
        game.record.moves.resize(1);
        playMoves(cx, QString::fromLatin1(row.before));
        const QVector<MoveRow> before = game.record.moves;
        const bool made = enterTypedMove(cx, QString::fromLatin1(row.typed));
        EXPECT_EQ(made, *row.notation != 0) << row.typed;
        if (made) {
            const int half = game.sideToMove == Side::White ? 1 : 0;
            EXPECT_EQ(game.record.moves.last().half[half].notation, row.notation) << row.typed;
            EXPECT_TRUE(screen.statusMessage.isEmpty()) << row.typed;
        } else {
            EXPECT_EQ(game.record.moves, before) << row.typed;
            EXPECT_TRUE(screen.statusMessage.startsWith(row.message))
                << row.typed << ": " << screen.statusMessage.toStdString();
        }
    }
}

// A typed promotion that names its piece takes it; one without its piece asks for it, as a
// drag does.
TEST_F(ChessEntry, TypedPromotionTakesItsPieceOrAsksForIt)
{
    const struct {
        const char* typed;
        bool asks;
    } rows[] = {{"bxa8=N", false}, {"bxa8", true}, {"b7a8", true}, {"bxa8+", true}};
    for (const auto& row : rows) {
        placePieces(cx, "Ke1 ke8 Pb7 ra8");
        game.record = GameRecord(); // a knight against a king: the last row's game is over
        shell.calls.clear();
        shell.promotionAnswers = {PieceKind::Knight};
        EXPECT_TRUE(enterTypedMove(cx, row.typed)) << row.typed;
        EXPECT_EQ(game.board[0].piece, piece("N")) << row.typed;
        EXPECT_EQ(game.record.moves.last().half[0].promotion, piece("N")) << row.typed;
        EXPECT_EQ(shell.calls.filter("askPromotion").size(), row.asks ? 1 : 0) << row.typed;
    }
}

// A move the movement rules allow and chess refuses asks first: No changes nothing, Yes makes it
// as the rules always did. A typed coordinate move reaches the same question.
TEST_F(ChessEntry, ChessIsAskedBeforeAMoveItRefuses)
{
    playMoves(cx, "e2e4 d7d5 f1b5");
    shell.messageAnswers.push_back(MsgAnswer::No);
    drag(cx, "e7", "e6"); // Black is in check from b5, and e7-e6 does not answer it
    EXPECT_EQ(shell.calls.filter("messageBox").join(""),
              "messageBox(Question): This move breaks the rules of chess: it leaves your king in "
              "check. Make it anyway?");
    EXPECT_EQ(game.board[12].piece, piece("p"));
    EXPECT_EQ(game.sideToMove, Side::Black);

    shell.calls.clear();
    shell.messageAnswers.push_back(MsgAnswer::Yes);
    EXPECT_TRUE(enterTypedMove(cx, "e7e6"));
    EXPECT_EQ(shell.calls.filter("messageBox").size(), 1);
    EXPECT_EQ(game.board[20].piece, piece("p"));
    EXPECT_EQ(game.sideToMove, Side::White);

    // A replay of that game asks nothing.
    shell.calls.clear();
    takeBack(cx);
    takeBack(cx);
    EXPECT_TRUE(shell.calls.filter("messageBox").isEmpty());
}

// A checking move gets its mark; the status tells check, mate and stalemate after a move, a
// replay and a take back.
TEST_F(ChessEntry, CheckIsMarkedAndMateShown)
{
    game.record.mailOptions.notationStyle = Notation::Algebraic;
    playMoves(cx, "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6");
    EXPECT_TRUE(gameStatus(game, interaction.hand, shell.now()).chess.isEmpty());
    playMoves(cx, "h5f7");
    EXPECT_EQ(game.record.moves.last().half[0].notation, "Qxf7+");
    EXPECT_EQ(gameStatus(game, interaction.hand, shell.now()).chess, "Checkmate: White wins");
    toggleCheckMark(cx); // the user may still take the mark off
    EXPECT_EQ(game.record.moves.last().half[0].notation, "Qxf7");

    takeBack(cx);
    EXPECT_TRUE(gameStatus(game, interaction.hand, shell.now()).chess.isEmpty());
    playMoves(cx, "c4f7");
    EXPECT_EQ(gameStatus(game, interaction.hand, shell.now()).chess, "Check");
    replayGame(cx);
    EXPECT_EQ(gameStatus(game, interaction.hand, shell.now()).chess, "Check");

    placePieces(cx, "ka8 Kc7 Qb1");
    game.record.moves.resize(1);
    playMoves(cx, "b1b6");
    EXPECT_EQ(gameStatus(game, interaction.hand, shell.now()).chess, "Stalemate");
}

// While a piece is held, its targets are marked: those chess allows too more strongly; the
// marks go with the drop.
TEST_F(ChessEntry, TargetsOfTheHeldPieceAreMarked)
{
    playMoves(cx, "e2e4 e7e5 d1h5 b8c6");
    pickUp(cx, cell("h5"));
    EXPECT_EQ(screen.hints[cell("f7")], Screen::Hint::Chess);
    EXPECT_EQ(screen.hints[cell("h7")], Screen::Hint::Chess);
    EXPECT_EQ(screen.hints[cell("h4")], Screen::Hint::Chess);
    EXPECT_EQ(screen.hints[cell("e2")], Screen::Hint::Chess);
    EXPECT_EQ(screen.hints[cell("h8")], Screen::Hint::None); // blocked by h7
    EXPECT_EQ(screen.hints[cell("g7")], Screen::Hint::None);
    mouseRelease(cx, cell("h5"), cell("h5"));
    dropPiece(cx, cell("h5"));
    EXPECT_EQ(std::count(screen.hints.begin(), screen.hints.end(), Screen::Hint::None), kCellCount);

    // The king may not step into check, though the movement rules let it.
    playMoves(cx, "a7a6");
    pickUp(cx, cell("e1"));
    EXPECT_EQ(screen.hints[cell("e2")], Screen::Hint::Chess);
    EXPECT_EQ(screen.hints[cell("d1")], Screen::Hint::Chess);
}
