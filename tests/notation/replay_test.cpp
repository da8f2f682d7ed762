#include "board_fixture.h"
#include "notation/move_list.h"
#include "notation/replay.h"
#include "notation/status.h"
#include "program/commands.h"
#include "rules/chess.h"

#include <ostream>
#include <random>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// A game with an en passant capture, a promotion with capture and both castlings.
const char* const kWholeGame = "e2e4 d7d5 e4e5 f7f5 e5f6 b8c6 f6g7 c8f5 g7h8 d8d6 g1f3 e8c8 "
                               "f1e2 h7h6 e1g1 a7a6";
const QStringList kWholeGameNotation{"e4",   "d5",  "e5",  "f5",    "f6en", "Nc6", "fxg7", "Bf5",
                                     "gxh8", "Qd6", "Nf3", "O-O-O", "Be2",  "h6",  "O-O",  "a6"};

class Replay : public LogicTest {
protected:
    void SetUp() override
    {
        setUpBoard(cx);
        game.record.moves.resize(1);
        game.record.mailOptions.notationStyle = Notation::Algebraic;
    }

    QStringList notations() const
    {
        QStringList texts;
        for (int i = 1; i <= game.record.upperBound(); ++i)
            for (const HalfMove& h : game.record.moves[i].half)
                if (h.fromSquare != -1)
                    texts << h.notation;
        return texts;
    }

    int promotionsAsked() const { return int(shell.calls.filter("askPromotion").size()); }
};

TEST_F(Replay, WholeGameReplaysAndTakesBackToTheStart)
{
    shell.promotionAnswers.push_back(PieceKind::Queen);
    QStringList boards{boardText(game)};
    for (const QString& m : QString::fromLatin1(kWholeGame).split(u' ', Qt::SkipEmptyParts)) {
        playMoves(cx, m);
        boards << boardText(game);
    }
    ASSERT_EQ(notations(), kWholeGameNotation);
    ASSERT_EQ(game.board[7].piece, piece("Q"));
    const QStringList list = screen.moveList;

    replayGame(cx);
    EXPECT_EQ(boardText(game), boards.last());
    EXPECT_TRUE(picturesMatch(game, screen));
    EXPECT_EQ(screen.moveList, list);
    EXPECT_EQ(game.sideToMove, Side::White);
    EXPECT_FALSE(interaction.replay.running);
    EXPECT_EQ(promotionsAsked(), 1); // only in play, never in the replay

    for (int n = int(boards.size()) - 2; n >= 0; --n) {
        takeBack(cx);
        EXPECT_EQ(boardText(game), boards[n]) << "after " << n << " half-moves";
        EXPECT_TRUE(picturesMatch(game, screen)) << n;
        EXPECT_EQ(game.sideToMove, n % 2 == 0 ? Side::White : Side::Black) << n;
        EXPECT_EQ(notations(), kWholeGameNotation.mid(0, n)) << n;
        EXPECT_EQ(screen.moveList.size(), (n + 1) / 2) << n;
    }
    EXPECT_EQ(game.record.upperBound(), 0);
    EXPECT_EQ(boardText(game), kStartBoard);
    EXPECT_FALSE(game.gameModified);
    EXPECT_EQ(promotionsAsked(), 1);
    EXPECT_TRUE(shell.messages().isEmpty());
}

TEST_F(Replay, TakeBackOfBlacksReplyKeepsWhitesMove)
{
    playMoves(cx, "e2e4 e7e5");
    takeBack(cx);
    ASSERT_EQ(game.record.upperBound(), 1);
    EXPECT_EQ(game.record.moves[1].half[0].notation, "e4");
    // Only the source and the text are cleared; the rest waits for Black's next move.
    EXPECT_EQ(game.record.moves[1].half[1], (halfMove(-1, 28, "p", "", "False", "")));
    EXPECT_EQ(game.sideToMove, Side::Black);
    EXPECT_EQ(game.board[36].piece, piece("P"));
    EXPECT_EQ(game.board[12].piece, piece("p"));
    EXPECT_EQ(screen.moveList, QStringList{"01. e4, \t"});
    EXPECT_TRUE(game.gameModified);

    playMoves(cx, "c7c5");
    EXPECT_EQ(game.record.moves[1].half[1],
              madeAt(halfMove(10, 26, "p", "", "False", "c5"), shell.clock));
}

// A Black promotion taken back leaves its piece in the half-move; the move made instead must
// not count as a promotion, in the status bar or in the PGN (which would stop at it).
TEST_F(Replay, MoveAfterATakenBackPromotionIsNoPromotion)
{
    shell.promotionAnswers.push_back(PieceKind::Queen);
    playMoves(cx, "a2a3 b7b5 a3a4 b5b4 h2h3 b4b3 h3h4 b3c2 h4h5 c2b1");
    ASSERT_EQ(game.record.moves[5].half[1].promotion, piece("q"));
    takeBack(cx);
    playMoves(cx, "g7g6");
    EXPECT_EQ(game.record.moves[5].half[1].promotion, std::nullopt);
    EXPECT_FALSE(gameStatus(game, interaction.hand, shell.now()).position.contains("promoted"));
}

TEST_F(Replay, TakeBackWithNoMoveSetsUpAgain)
{
    setCell(cx, 36, piece("Q"));
    takeBack(cx);
    EXPECT_EQ(boardText(game), kStartBoard);
    EXPECT_EQ(game.record.upperBound(), 0);
    EXPECT_EQ(game.record.moves[0], MoveRow());
    EXPECT_EQ(game.sideToMove, Side::White);
}

TEST_F(Replay, CheckMarkGoesWithItsMoveAndEarlierMarksStay)
{
    playMoves(cx, "e2e4 e7e5");
    toggleCheckMark(cx);
    playMoves(cx, "d1h5");
    toggleCheckMark(cx);
    EXPECT_EQ(screen.moveList.last(), "02. Qh5+, \t");
    takeBack(cx);
    EXPECT_EQ(screen.moveList, QStringList{"01. e4, \te5+"});
}

TEST_F(Replay, EnPassantMarkIsNotCarriedOverTheReplay)
{
    playMoves(cx, "e2e4 a7a6 e4e5 d7d5 e5d6");
    replayGame(cx);
    EXPECT_EQ(game.board[27].piece, piece(""));
    playMoves(cx, "b8c6");
    EXPECT_EQ(game.record.moves[3].half[1].notation, "Nc6");
}

TEST_F(Replay, LateTickOfAStrandedPieceLeavesTheRebuiltPositionAlone)
{
    playMoves(cx, "e2e4 e7e5");
    pickUp(cx, 36); // e4 lifted and released off the squares
    mouseRelease(cx, 36, -1);
    game.record.moves.resize(1); // an opened game without moves
    replayGame(cx);
    putHeldPieceBack(cx);

    EXPECT_EQ(boardText(game), kStartBoard);
    EXPECT_TRUE(picturesMatch(game, screen));
}

TEST_F(Replay, FlippedGameEndsInBlacksView)
{
    playMoves(cx, "e2e4");
    game.record.sidePlayed = Side::Black;
    replayGame(cx);
    EXPECT_TRUE(game.record.sidePlayed == Side::Black);
    EXPECT_EQ(game.board[36].piece, piece("P"));
    replayGame(cx); // from Black's view again: still Black's view
    EXPECT_TRUE(game.record.sidePlayed == Side::Black);
}

// Nothing but the drag timer is asked for while a replay runs, so no window event, and no command
// with it, can run inside one.
TEST_F(Replay, FortyMovesLetNoEventsRun)
{
    for (int i = 0; i < 20; ++i)
        playMoves(cx, "g1f3 g8f6 f3g1 f6g8");
    ASSERT_EQ(game.record.upperBound(), 40);
    const auto recorded = game.record.moves;
    shell.calls.clear();

    replayGame(cx);

    QStringList others = shell.calls;
    others.removeAll("startDragTimer");
    others.removeAll("stopDragTimer");
    EXPECT_EQ(others, QStringList());
    EXPECT_EQ(game.record.moves, recorded);
    EXPECT_EQ(boardText(game), kStartBoard);
    EXPECT_EQ(screen.moveList.size(), 40);
    EXPECT_TRUE(shell.messages().isEmpty());
}

TEST_F(Replay, PromotionWithoutItsLetterBecomesAQueenAndIsReported)
{
    shell.promotionAnswers.push_back(PieceKind::Knight);
    playMoves(cx, "a2a4 b7b5 a4b5 a7a6 b5a6 c8b7 a6b7 b8c6 b7a8 c6d4");
    ASSERT_EQ(game.board[0].piece, piece("N"));
    game.record.moves[5].half[0].promotion.reset();

    replayGame(cx);
    EXPECT_EQ(game.board[0].piece, piece("Q"));
    EXPECT_EQ(screen.pictures[0], piece("Q"));
    EXPECT_EQ(game.board[35].piece, piece("n")); // the replay went on
    EXPECT_EQ(game.sideToMove, Side::White);
    ASSERT_EQ(shell.messages().size(), 1);
    EXPECT_TRUE(readFile("zgperror.log").trimmed().endsWith("/ReplayGame"));
    EXPECT_EQ(promotionsAsked(), 1);
}

// A move, Take back and the check mark change the move list line by line and Take back goes
// back without a replay: after each of them in random games, list and position are those that
// a full rebuild of the list and a replay of the record give.
TEST_F(Replay, RandomGamesKeepWhatAFullRebuildGives)
{
    std::mt19937 random(20240611);
    for (int round = 0; round < 24; ++round) {
        setUpBoard(cx);
        game.record.moves.resize(1);
        game.record.mailOptions.notationStyle =
            round % 2 == 0 ? Notation::Algebraic : Notation::Coordinate;
        for (int step = 0; step < 160; ++step) {
            const int action = int(random() % 10);
            QString what;
            if (action < 7 || game.record.upperBound() < 1) {
                const ChessMoveList legal = legalMoves(chessPositionOf(game));
                if (legal.isEmpty())
                    break;
                const ChessMove m = legal[int(random() % legal.size())];
                const Side side = game.sideToMove;
                pickUp(cx, m.from);
                mouseRelease(cx, m.from, m.to, m.promotion);
                ASSERT_NE(game.sideToMove, side)
                    << (squareName(m.from) + squareName(m.to)).toStdString();
                what = QStringLiteral("move ") + squareName(m.from) + squareName(m.to);
            } else if (action < 9) {
                takeBack(cx);
                what = QStringLiteral("take back");
            } else {
                toggleCheckMark(cx);
                what = QStringLiteral("check mark");
            }

            Game rebuilt = game;
            Interaction rebuiltInteraction;
            Screen rebuiltScreen;
            Context rcx{rebuilt, rebuiltInteraction, rebuiltScreen, shell};
            rebuiltScreen.pictures = screen.pictures;
            replayGame(rcx);
            const auto where = [&] {
                return QStringLiteral("round %1, step %2, after %3")
                    .arg(round)
                    .arg(step)
                    .arg(what)
                    .toStdString();
            };
            ASSERT_EQ(screen.moveList, rebuiltScreen.moveList) << where();
            ASSERT_EQ(screen.moveListTop, rebuiltScreen.moveListTop) << where();
            ASSERT_EQ(boardText(game), boardText(rebuilt)) << where();
            ASSERT_TRUE(picturesMatch(game, screen)) << where();
            ASSERT_TRUE(screen.marks == rebuiltScreen.marks) << where();
            ASSERT_EQ(game.sideToMove, rebuilt.sideToMove) << where();
            ASSERT_EQ(game.enPassantSquare, rebuilt.enPassantSquare) << where();
            ASSERT_EQ(game.enPassantAge, rebuilt.enPassantAge) << where();
            ASSERT_EQ(game.record.moves, rebuilt.record.moves) << where();
            ASSERT_EQ(game.gameModified, rebuilt.gameModified) << where();
        }
    }
    EXPECT_TRUE(shell.messages().isEmpty());
}

// A piece put down from the spare square is recorded nowhere: a replay does not know it, and
// neither does Take back.
TEST_F(Replay, TakeBackAfterAPieceFromTheSpareSquareIsAReplay)
{
    shell.messageAnswers.push_back(MsgAnswer::Yes); // chess has no spare square
    playMoves(cx, "e2e4 b8b0");
    takeBack(cx); // a replay, which leaves the spare square as it stands
    const QString afterE4 = boardText(game);
    ASSERT_EQ(game.board[kSpare].piece, piece("n"));
    playMoves(cx, "b0e6 d7d5");
    ASSERT_EQ(game.board[20].piece, piece("n"));

    takeBack(cx);
    EXPECT_EQ(boardText(game), afterE4);
    EXPECT_EQ(game.board[kSpare].piece, std::nullopt);
    EXPECT_TRUE(picturesMatch(game, screen));
    EXPECT_EQ(game.sideToMove, Side::Black);
    EXPECT_EQ(shell.messages().size(), 1); // the question, and no report of a failed replay
}

// A stored move that the rules refuse ends the replay before it; the record is cut there.
struct DamageCase {
    const char* name;
    int row;
    int side;
    qint16 fromSquare;
    qint16 toSquare;
    const char* boardAfter; // the moves that remain, played on a fresh board
    int rowsLeft;
};

void PrintTo(const DamageCase& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedRecord : public Replay, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedRecord, StopsReportsAndCutsTheRecord)
{
    const DamageCase& c = GetParam();
    playMoves(cx, "e2e4 e7e5 g1f3 b8c6 f1c4");
    game.record.moves[c.row].half[c.side].fromSquare = c.fromSquare;
    game.record.moves[c.row].half[c.side].toSquare = c.toSquare;

    replayGame(cx);

    Game expected;
    Screen expectedScreen;
    Interaction expectedInteraction;
    Context ecx{expected, expectedInteraction, expectedScreen, shell};
    setUpBoard(ecx);
    playMoves(ecx, QString::fromLatin1(c.boardAfter));
    EXPECT_EQ(boardText(game), boardText(expected));
    EXPECT_EQ(game.sideToMove, expected.sideToMove);
    EXPECT_EQ(game.record.upperBound(), c.rowsLeft);
    EXPECT_EQ(game.record.moves.last().half[1].fromSquare,
              expected.record.moves.last().half[1].fromSquare);
    EXPECT_EQ(screen.moveList, expectedScreen.moveList);
    ASSERT_EQ(shell.messages().size(), 1);
    EXPECT_TRUE(readFile("zgperror.log").trimmed().endsWith("/ReplayGame"));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, DamagedRecord,
    ::testing::Values(DamageCase{"WhiteKnightOffItsJump", 2, 0, 62, 38, "e2e4 e7e5", 1},
                      DamageCase{"BlackFromAnEmptySquare", 2, 1, 20, 28, "e2e4 e7e5 g1f3", 2},
                      DamageCase{"SourceOffTheBoard", 3, 0, 99, 34, "e2e4 e7e5 g1f3 b8c6", 2},
                      DamageCase{"WhiteMovesBlacksPiece", 1, 0, 12, 20, "", 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
