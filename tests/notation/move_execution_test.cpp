/*
 * Plays moves by lifting and dropping pieces, then compares the board cells, the pictures on the
 * screen, the game record, the side to move and the calls logged by the shell. The tests share the
 * fixture's game, screen, shell and interaction, which the calls change through cx, so a scripted
 * answer has to be queued before the drag that asks for it. Table-driven suites cover refusals,
 * castling, en passant and promotion. The later tests stop between pick-up and release to look at
 * the hand and the drag timer, including late releases and late time-outs.
 */
#include "board_fixture.h"
#include "rules/judge.h"

#include <ostream>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// The movement rules as they are: moves chess would refuse are made without its question.
class MoveExecution : public LogicTest {
protected:
    void SetUp() override
    {
        setUpBoard(cx);
        shell.answerChessQuestions = MsgAnswer::Yes;
        game.record.mailOptions.notationStyle = Notation::Algebraic;
    }

    // Rows count from 1, since a record without moves still has row 0 and an upper bound of 0.
    // Side 0 is White and 1 is Black. The row must exist, so check upperBound() first where that
    // is in doubt.
    HalfMove half(int row, int side) const { return game.record.moves[row].half[side]; }
};

TEST_F(MoveExecution, WhiteOpensARowAndBlackFillsIt)
{
    drag(cx, "e2", "e4");
    // An assertion that stops the test, because the next lines index row 1.
    ASSERT_EQ(game.record.upperBound(), 1);
    // Cells count from a8 = 0 along each rank down to h1 = 63: e2 is 6 * 8 + 4 = 52 and e4 is 4 *
    // 8 + 4 = 36.
    EXPECT_EQ(half(1, 0), madeAt(halfMove(52, 36, "P", "", "False", "e4"), shell.clock));
    // White's move creates the whole row, so Black's half exists already; a from cell of -1 marks
    // it as not yet played.
    EXPECT_EQ(half(1, 1), (halfMove(-1, 0, "", "", "False", "")));
    EXPECT_EQ(game.sideToMove, Side::Black);
    EXPECT_TRUE(game.gameModified);
    EXPECT_EQ(game.board[36].piece, piece("P"));
    EXPECT_EQ(game.board[52].piece, piece(""));
    EXPECT_EQ(game.board[36].gridCode, gridCodeOf(36));
    EXPECT_TRUE(picturesMatch(game, screen));
    EXPECT_FALSE(shell.dragTimerRunning);
    EXPECT_EQ(screen.dragImage, -1);
    // The line ends in a tab while Black's reply is open, and the reply is later added behind it.
    EXPECT_EQ(screen.moveList, QStringList{"01. e4, \t"});

    shell.clock = shell.clock.addSecs(3600); // each move keeps the time it was made
    drag(cx, "e7", "e5");
    EXPECT_EQ(game.record.upperBound(), 1);
    EXPECT_EQ(half(1, 1), madeAt(halfMove(12, 28, "p", "", "False", "e5"), shell.clock));
    // The clock has moved on by an hour, so White's time is found by going back 3600 seconds. It
    // would fail if Black's reply restamped the whole row.
    EXPECT_EQ(half(1, 0).madeAt, shell.clock.addSecs(-3600));
    EXPECT_EQ(game.sideToMove, Side::White);
    EXPECT_EQ(screen.moveList, QStringList{"01. e4, \te5"});

    drag(cx, "g1", "f3");
    EXPECT_EQ(game.record.upperBound(), 2);
    EXPECT_EQ(half(2, 0), madeAt(halfMove(62, 45, "N", "", "False", "Nf3"), shell.clock));
}

TEST_F(MoveExecution, CaptureRecordsTheTakenPieceAndShowsTheMover)
{
    playMoves(cx, "e2e4 d7d5 e4d5");
    // The third half-move opens row 2. It goes from e4 (36) to d5 (27), and the taken pawn is kept
    // in lower case as a Black piece.
    EXPECT_EQ(half(2, 0), madeAt(halfMove(36, 27, "P", "p", "False", "exd5"), shell.clock));
    EXPECT_EQ(game.board[27].piece, piece("P"));
    EXPECT_EQ(screen.pictures[27], piece("P"));
    EXPECT_EQ(game.board[36].piece, piece(""));
}

// Moves that must come back to their square: silent, unrecorded, the turn unchanged.
struct RefusedCase {
    const char* name;
    const char* pieces;
    const char* from;
    const char* to;
};

// GoogleTest finds this overload by the argument's type and prints the case name in failure
// messages; without it the struct would appear as raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedMove : public MoveExecution, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedMove, PutsThePieceBackSilently)
{
    const RefusedCase& c = GetParam();
    placePieces(cx, QString::fromLatin1(c.pieces));
    // The turn is taken from the piece itself, so a refusal cannot come from lifting the wrong
    // colour. The from square must hold a piece, as the optional is dereferenced unchecked.
    game.sideToMove = game.board[cell(QString::fromLatin1(c.from))].piece->side;
    const Side side = game.sideToMove;
    const QString before = boardText(game);

    drag(cx, QString::fromLatin1(c.from), QString::fromLatin1(c.to));

    EXPECT_EQ(boardText(game), before);
    EXPECT_TRUE(picturesMatch(game, screen));
    // Row 0 is there even in an empty record, so an upper bound of 0 means that no move was
    // written.
    EXPECT_EQ(game.record.upperBound(), 0);
    EXPECT_EQ(game.sideToMove, side);
    EXPECT_FALSE(game.gameModified);
    EXPECT_FALSE(shell.dragTimerRunning);
    EXPECT_TRUE(shell.messages().isEmpty());
    EXPECT_TRUE(screen.moveList.isEmpty());
}

// A king going two files to the left has the shape of long castling. From e8 to c8 the rook stands
// two cells below the target, 2 - 2 = 0; from c8 to a8 the same step gives 0 - 2 = -2, which must
// not be used as an index.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedMove,
    ::testing::Values(RefusedCase{"RookOnADiagonal", "Ra1 Ke1 pc3", "a1", "c3"},
                      RefusedCase{"SameSquare", "Ra1", "a1", "a1"},
                      RefusedCase{"CastlingRookCellBelowTheArray", "kc8 ra8", "c8", "a8"},
                      RefusedCase{"KingOnTheSpareSquareFromB8", "kb8", "b8", "b0"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Castling through the drop, in both notations.
struct CastlingCase {
    const char* name;
    const char* moves; // ends with the castling
    const char* kingTo;
    const char* rookFrom;
    const char* rookTo;
    const char* algebraic;
    const char* coordinate;
};

void PrintTo(const CastlingCase& c, std::ostream* os)
{
    *os << c.name;
}

class Castling : public MoveExecution, public ::testing::WithParamInterface<CastlingCase> {};

TEST_P(Castling, MovesKingAndRookAndRecordsIt)
{
    const CastlingCase& c = GetParam();
    for (const Notation style : {Notation::Algebraic, Notation::Coordinate}) {
        setUpBoard(cx);
        // Cuts the record back to row 0, so the second notation style starts without the moves
        // played under the first.
        game.record.moves.resize(1);
        game.record.mailOptions.notationStyle = style;
        playMoves(cx, QString::fromLatin1(c.moves));
        // The turn has already passed on, so the mover is the other side: White to move means that
        // Black castled, index 1.
        const qint16 mover = game.sideToMove == Side::White ? 1 : 0;
        EXPECT_EQ(game.board[cell(c.kingTo)].piece, piece(mover == 0 ? "K" : "k"));
        EXPECT_EQ(game.board[cell(c.rookTo)].piece, piece(mover == 0 ? "R" : "r"));
        EXPECT_EQ(game.board[cell(c.rookFrom)].piece, piece(""));
        EXPECT_TRUE(picturesMatch(game, screen));
        const HalfMove& last = game.record.moves.last().half[mover];
        EXPECT_EQ(last.notation, style == Notation::Algebraic ? c.algebraic : c.coordinate)
            << "style " << storedNumber(style);
        // The rook's own move must not be recorded as a capture.
        EXPECT_EQ(last.captured, piece(""));
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothSides, Castling,
    ::testing::Values(CastlingCase{"WhiteShort", "e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 e1g1", "g1", "h1",
                                   "f1", "O-O", "e1-g1"},
                      CastlingCase{"WhiteLong", "d2d4 d7d5 b1c3 b8c6 c1f4 c8f5 d1d2 d8d7 e1c1",
                                   "c1", "a1", "d1", "O-O-O", "e1-c1"},
                      CastlingCase{"BlackShort", "e2e4 e7e5 g1f3 g8f6 f1c4 f8c5 b1c3 e8g8", "g8",
                                   "h8", "f8", "O-O", "e8-g8"},
                      CastlingCase{"BlackLong", "d2d4 d7d5 b1c3 b8c6 c1f4 c8f5 d1d2 d8d7 a2a3 e8c8",
                                   "c8", "a8", "d8", "O-O-O", "e8-c8"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The en passant square is open to the very next move only.
struct EnPassantCase {
    const char* name;
    const char* moves;   // played first
    const char* capture; // then this pawn capture is tried
    bool allowed;
};

void PrintTo(const EnPassantCase& c, std::ostream* os)
{
    *os << c.name;
}

class EnPassant : public MoveExecution, public ::testing::WithParamInterface<EnPassantCase> {};

TEST_P(EnPassant, LivesForOneMove)
{
    const EnPassantCase& c = GetParam();
    playMoves(cx, QString::fromLatin1(c.moves));
    // Counts the half-moves played: two for each row, less one while Black's reply is open. Two
    // full rows give 4, and after White's next move three rows with Black to move give 3 * 2 - 1 =
    // 5.
    const int before = game.record.upperBound() * 2 - (game.sideToMove == Side::Black ? 1 : 0);
    const QString capture = QString::fromLatin1(c.capture);
    const qint16 to = cell(capture.mid(2, 2));
    // The pawn to be taken stands beside the capturer, one rank behind the target. For White on d6
    // (19) that is 19 + 8 = 27, d5; for Black on e3 (44) it is 44 - 8 = 36, e4. It is worked out
    // before the capture because the turn changes with it.
    const qint16 taken = qint16(to + (game.sideToMove == Side::White ? 8 : -8));

    playMoves(cx, capture);

    const int after = game.record.upperBound() * 2 - (game.sideToMove == Side::Black ? 1 : 0);
    // An allowed capture adds exactly one half-move, while a refused one leaves the count as it
    // was.
    EXPECT_EQ(after == before + 1, c.allowed);
    if (c.allowed) {
        EXPECT_EQ(game.board[taken].piece, piece(""));
        EXPECT_EQ(screen.pictures[taken], piece(""));
        const HalfMove& h = game.record.moves.last().half[game.sideToMove == Side::White ? 1 : 0];
        EXPECT_EQ(h.notation, squareName(to) + "en");
        // The taken pawn was not on the target square, so the captured field stays empty and only
        // the "en" in the notation tells of the capture.
        EXPECT_EQ(h.captured, piece(""));
    } else {
        EXPECT_NE(game.board[taken].piece, piece(""));
    }
    EXPECT_TRUE(picturesMatch(game, screen));
}

INSTANTIATE_TEST_SUITE_P(
    Lifetime, EnPassant,
    ::testing::Values(
        EnPassantCase{"RightAfterTheDoubleStep", "e2e4 a7a6 e4e5 d7d5", "e5d6", true},
        EnPassantCase{"ByBlack", "a2a3 d7d5 a3a4 d5d4 e2e4", "d4e3", true},
        EnPassantCase{"OneMoveLate", "e2e4 a7a6 e4e5 d7d5 a2a3 h7h6", "e5d6", false},
        // A double step answered by a double step: the second one's square must stay open.
        EnPassantCase{"DoubleStepAnsweringADoubleStep", "e2e4 a7a6 e4e5 h7h6 c2c4 d7d5", "e5d6",
                      true},
        EnPassantCase{"DoubleStepAnsweringADoubleStepThenLate",
                      "e2e4 a7a6 e4e5 h7h6 c2c4 d7d5 a2a3 a6a5", "e5d6", false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(MoveExecution, EnPassantMarkIsNotCarriedToTheNextMove)
{
    // The en passant capture is the fifth half-move, White's half of row 3, and the knight move
    // after it fills Black's half of the same row.
    playMoves(cx, "e2e4 a7a6 e4e5 d7d5 e5d6 b8c6");
    EXPECT_EQ(half(3, 0).notation, "d6en");
    EXPECT_EQ(half(3, 1).notation, "Nc6");
}

// Promotions through the drop, the dialog answered by the scripted shell.
struct PromotionCase {
    const char* name;
    const char* pieces;
    Side side;
    const char* from;
    const char* to;
    // The letter serves twice, as the dialog's answer and as the piece expected on the board, so
    // its case must match the promoting side.
    const char* answer;
    const char* notation;
    const char* captured;
};

void PrintTo(const PromotionCase& c, std::ostream* os)
{
    *os << c.name;
}

class Promotion : public MoveExecution, public ::testing::WithParamInterface<PromotionCase> {};

TEST_P(Promotion, AsksAfterRecordingAndStoresTheLetter)
{
    const PromotionCase& c = GetParam();
    placePieces(cx, QString::fromLatin1(c.pieces));
    if (c.side == Side::Black)
        playMoves(cx, "a1a2"); // White's move opens the row that Black's promotion fills
    // Queued before the drag, because the question is asked while the drop is being handled.
    shell.promotionAnswers.push_back(*kindOfLetter(QLatin1Char(c.answer[0])));

    drag(cx, QString::fromLatin1(c.from), QString::fromLatin1(c.to));

    const qint16 to = cell(QString::fromLatin1(c.to));
    const bool white = c.side == Side::White;
    // The dialog's argument is 1 for White and 0 for Black, the reverse of the index used for the
    // halves of a row.
    EXPECT_TRUE(shell.calls.contains(QStringLiteral("askPromotion(%1)").arg(white ? 1 : 0)));
    EXPECT_EQ(game.board[to].piece, piece(c.answer));
    EXPECT_EQ(screen.pictures[to], piece(c.answer));
    const HalfMove& h = game.record.moves.last().of(c.side);
    // The record keeps the pawn as the piece that moved and the new piece in its own field. In
    // this style the notation names no promotion piece, so "e8" alone does not tell what the pawn
    // became.
    EXPECT_EQ(h.piece, piece(white ? "P" : "p"));
    EXPECT_EQ(h.promotion, piece(c.answer));
    EXPECT_EQ(h.notation, c.notation);
    EXPECT_EQ(h.captured, piece(c.captured));
    EXPECT_EQ(game.sideToMove, opponentOf(c.side));
    // One row in either case: White's promotion opens row 1, and Black's fills the half left open
    // by a1a2.
    EXPECT_EQ(game.record.upperBound(), 1);
}

INSTANTIATE_TEST_SUITE_P(BothColours, Promotion,
                         ::testing::Values(PromotionCase{"WhiteToKnight", "Pe7 Ra1", Side::White,
                                                         "e7", "e8", "N", "e8", ""},
                                           PromotionCase{"WhiteCapturesToQueen", "Pe7 nf8 Ra1",
                                                         Side::White, "e7", "f8", "Q", "exf8", "n"},
                                           PromotionCase{"BlackToRook", "pd2 Ra1", Side::Black,
                                                         "d2", "d1", "r", "d1", ""},
                                           PromotionCase{"BlackCapturesToBishop", "pd2 Ra1 Nc1",
                                                         Side::Black, "d2", "c1", "b", "dxc1",
                                                         "N"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(MoveExecution, SpareSquarePieceGoesAnywhereWithoutARule)
{
    playMoves(cx, "g1f3 a7a6 f3e5 a6a5 e5d7 a5a4 d7b8"); // the knight takes b8
    ASSERT_EQ(game.board[1].piece, piece("N"));
    playMoves(cx, "h7h6");
    playMoves(cx, "b8b0"); // a knight's jump by code onto the spare square
    EXPECT_EQ(game.record.moves.last().half[0].notation, "Nb0");
    EXPECT_EQ(game.board[kSpare].piece, piece("N"));
    EXPECT_EQ(game.board[kSpare].gridCode, 0);
    playMoves(cx, "h6h5");

    const int rows = game.record.upperBound();
    const Side side = game.sideToMove;
    // Cleared after the ordinary moves, which set it, so the check at the end speaks only of the
    // drop from the spare square.
    game.gameModified = false;
    playMoves(cx, "b0e8"); // onto the Black king, with no rule asked
    EXPECT_EQ(game.board[4].piece, piece("N"));
    EXPECT_EQ(game.board[kSpare].piece, piece(""));
    EXPECT_TRUE(picturesMatch(game, screen));
    EXPECT_EQ(game.record.upperBound(), rows);
    // The last row still ends with Black's h5, so the drop neither opened a row nor overwrote a
    // half.
    EXPECT_EQ(game.record.moves.last().half[1].notation, "h5");
    EXPECT_EQ(game.sideToMove, side);
    EXPECT_FALSE(game.gameModified);
}

TEST_F(MoveExecution, PressOnEmptyOrOpponentsSquareLiftsNothing)
{
    // With White to move, e4 is empty, e7 holds a Black pawn and b0 is the empty spare square. No
    // logged call means that the drag timer was not started either.
    for (const char* square : {"e4", "e7", "b0"}) {
        shell.calls.clear();
        pickUp(cx, cell(square));
        EXPECT_TRUE(shell.calls.isEmpty()) << square;
        EXPECT_EQ(screen.dragImage, -1) << square;
        EXPECT_FALSE(interaction.hand.holding) << square;
    }
    EXPECT_EQ(boardText(game), kStartBoard);
}

// The window repaints after the press; the pick-up itself lets no events run.
TEST_F(MoveExecution, PickUpStartsTheTimerAndLetsNoEventsRun)
{
    pickUp(cx, 52);
    // The whole list is compared, so any further logged shell call during the pick-up fails the
    // test.
    EXPECT_EQ(shell.calls, QStringList({"startDragTimer"}));
    EXPECT_EQ(screen.pictures[52], std::nullopt);
    EXPECT_EQ(screen.pictures[kHand], piece("P"));
    // The hand takes over the grid code of the square the piece came from, while that square loses
    // its piece but keeps its code.
    EXPECT_EQ(game.board[kHand], (BoardCell{piece("P"), gridCodeOf(52)}));
    EXPECT_EQ(game.board[52], (BoardCell{piece(""), gridCodeOf(52)}));
    EXPECT_EQ(interaction.hand.from, 52);
    EXPECT_EQ(screen.dragImage, 52);
    EXPECT_EQ(screen.dragPicture, piece("P"));
}

TEST_F(MoveExecution, EitherSideLiftsFromTheSpareSquare)
{
    setCell(cx, kSpare, piece("q"));
    game.sideToMove = Side::White;
    pickUp(cx, kSpare);
    EXPECT_EQ(interaction.hand.from, kSpare);
    EXPECT_EQ(game.board[kSpare].piece, piece(""));
    mouseRelease(cx, kSpare, 36);
    EXPECT_EQ(game.board[36].piece, piece("q"));
    // A Black queen was placed during White's turn, and the turn stays with White, as a drop from
    // the spare square is not a move.
    EXPECT_EQ(game.sideToMove, Side::White);
}

TEST_F(MoveExecution, ReleaseOffTheSquaresStrandsThePieceUntilTheTimeOut)
{
    pickUp(cx, 52);
    // A target of -1 stands for no square. The drag image goes, but the piece stays in the hand
    // and the timer runs on, so the time-out is what brings the piece home.
    mouseRelease(cx, 52, -1);
    EXPECT_EQ(game.board[52].piece, piece(""));
    EXPECT_EQ(screen.pictures[52], piece(""));
    EXPECT_EQ(screen.dragImage, -1);
    EXPECT_TRUE(shell.dragTimerRunning);

    putHeldPieceBack(cx);
    EXPECT_EQ(game.board[52].piece, piece("P"));
    EXPECT_EQ(screen.pictures[52], piece("P"));
    EXPECT_FALSE(shell.dragTimerRunning);
    EXPECT_EQ(boardText(game), kStartBoard);
    EXPECT_EQ(game.record.upperBound(), 0);
}

TEST_F(MoveExecution, TimeOutDuringTheDragCancelsIt)
{
    pickUp(cx, 52);
    putHeldPieceBack(cx);
    EXPECT_EQ(screen.dragImage, -1);
    EXPECT_EQ(game.board[52].piece, piece("P"));

    mouseRelease(cx, 52, 36); // the button comes up after the time-out
    // The hand was emptied by the time-out, so the late release has nothing to drop; otherwise
    // e2-e4 would be played after the drag was cancelled.
    EXPECT_EQ(boardText(game), kStartBoard);
    EXPECT_EQ(game.record.upperBound(), 0);
    EXPECT_EQ(game.sideToMove, Side::White);
}

TEST_F(MoveExecution, PressWhileAPieceIsStrandedPutsItBackFirst)
{
    pickUp(cx, 52);
    mouseRelease(cx, 52, -1);
    drag(cx, "g1", "f3");
    EXPECT_EQ(game.board[52].piece, piece("P"));
    EXPECT_EQ(game.board[45].piece, piece("N"));
    // The knight's move is the first in the record, so the stranded pawn and its return left no
    // row behind.
    EXPECT_EQ(half(1, 0).notation, "Nf3");

    // A late tick of the first pick-up changes nothing.
    putHeldPieceBack(cx);
    // Had the late call acted on the last pick-up, the knight would be back on g1 (62).
    EXPECT_EQ(game.board[62].piece, piece(""));
    EXPECT_TRUE(picturesMatch(game, screen));
}

TEST_F(MoveExecution, ReplayPickUpBeginsNoDragAndItsDropStopsTheTimer)
{
    interaction.replay.running = true;
    pickUp(cx, 52);
    // While a replay runs, a pick-up fills the hand and starts the timer as usual but shows no
    // drag image, so the test drops the piece directly instead of releasing the mouse.
    EXPECT_EQ(screen.dragImage, -1);
    EXPECT_EQ(interaction.hand.from, 52);
    EXPECT_EQ(game.board[kHand].piece, piece("P"));
    EXPECT_EQ(screen.pictures[kHand], piece("P"));
    EXPECT_TRUE(shell.dragTimerRunning);

    dropPiece(cx, 36);
    EXPECT_FALSE(shell.dragTimerRunning);
    EXPECT_EQ(game.board[36].piece, piece("P"));
    EXPECT_EQ(game.sideToMove, Side::Black);
    EXPECT_EQ(game.record.upperBound(), 0); // nothing recorded while replaying
}

} // namespace
