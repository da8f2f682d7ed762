#include "board_fixture.h"
#include "notation/record.h"

#include <ostream>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// A position, the side to move and one move, with its text in both notations.
struct NotationCase {
    const char* name;
    const char* pieces;
    qint16 side;
    const char* from;
    const char* to;
    const char* algebraic;
    const char* coordinate;
    qint16 enPassantSquare = 0;
};

void PrintTo(const NotationCase& c, std::ostream* os)
{
    *os << c.name;
}

// The notation of the movement rules' moves, also those chess would refuse.
class Notation : public LogicTest, public ::testing::WithParamInterface<NotationCase> {
protected:
    void SetUp() override { shell.answerChessQuestions = MsgAnswer::Yes; }
};

TEST_P(Notation, InBothStyles)
{
    const NotationCase& c = GetParam();
    for (const zugpost::Notation style :
         {zugpost::Notation::Algebraic, zugpost::Notation::Coordinate}) {
        placePieces(cx, QString::fromLatin1(c.pieces));
        game.record.moves.resize(1);
        if (c.side == 1) {
            setCell(cx, 63, piece("R"));
            drag(cx, "h1", "h2"); // White's move opens the row
            ASSERT_EQ(game.sideToMove, Side::Black);
        }
        game.enPassantSquare = c.enPassantSquare;
        game.record.mailOptions.notationStyle = style;
        shell.promotionAnswers.push_back(PieceKind::Queen);
        const QString before = boardText(game);

        drag(cx, QString::fromLatin1(c.from), QString::fromLatin1(c.to));

        ASSERT_EQ(game.sideToMove, c.side == 0 ? Side::Black : Side::White) << "move refused";
        EXPECT_EQ(game.record.moves.last().half[c.side].notation,
                  style == zugpost::Notation::Algebraic ? c.algebraic : c.coordinate);
        shell.promotionAnswers.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moves, Notation,
    ::testing::Values(
        NotationCase{"PawnAdvance", "Pe2", 0, "e2", "e4", "e4", "e2-e4"},
        NotationCase{"PawnCapture", "Pe4 pd5", 0, "e4", "d5", "exd5", "e4-d5"},
        NotationCase{"EnPassant", "Pe5 pd5", 0, "e5", "d6", "d6en", "e5-d6", 27},
        NotationCase{"Promotion", "Pe7", 0, "e7", "e8", "e8", "e7-e8"},
        NotationCase{"PromotionWithCapture", "Pe7 rf8", 0, "e7", "f8", "exf8", "e7-f8"},
        NotationCase{"PieceMove", "Ng1", 0, "g1", "f3", "Nf3", "g1-f3"},
        NotationCase{"BlackPieceInCapitals", "ng8", 1, "g8", "f6", "Nf6", "g8-f6"},
        NotationCase{"PieceCapture", "Bc4 pf7", 0, "c4", "f7", "Bxf7", "c4-f7"},
        NotationCase{"KingMove", "Ke1", 0, "e1", "e2", "Ke2", "e1-e2"},
        NotationCase{"ShortCastling", "Ke1 Rh1", 0, "e1", "g1", "O-O", "e1-g1"},
        NotationCase{"LongCastling", "ke8 ra8", 1, "e8", "c8", "O-O-O", "e8-c8"},
        NotationCase{"RivalOnTheSameRank", "Ra1 Rf1", 0, "a1", "d1", "Rad1", "a1-d1"},
        NotationCase{"RivalOnTheSameFile", "Ra1 Ra5", 0, "a1", "a3", "R1a3", "a1-a3"},
        // The rook on a1 would have to pass c1, where the moving rook still stands.
        NotationCase{"MovingRookBlocksTheRival", "Ra1 Rc1", 0, "c1", "d1", "Rd1", "c1-d1"},
        NotationCase{"KnightRival", "Nb1 Nf3", 0, "b1", "d2", "Nbd2", "b1-d2"},
        NotationCase{"KnightRivalWithCapture", "Nb1 Nf3 pd2", 0, "b1", "d2", "Nbxd2", "b1-d2"},
        NotationCase{"RivalOfTheOtherColourDoesNotCount", "Nb1 nf3", 0, "b1", "d2", "Nd2", "b1-d2"},
        NotationCase{"BlockedRivalDoesNotCount", "Ra1 Rh1 Pe1", 0, "a1", "c1", "Rc1", "a1-c1"},
        // Only the first rival in a8..h1 order counts: a5 (same file) comes before c5.
        NotationCase{"ThreeQueens", "Qa1 Qa5 Qc5 Qe1", 0, "a1", "c3", "Q1c3", "a1-c3"},
        NotationCase{"ToTheSpareSquare", "nb8", 1, "b8", "b0", "Nb0", "b8-b0"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(LogicTest, DisambiguationLeavesTheBoardAsItWas)
{
    placePieces(cx, "Ra1 Rc1 Ke1");
    pickUp(cx, 58); // c1 into the hand
    const Game before = game;
    const Screen screenBefore = screen;
    EXPECT_EQ(disambiguation(game, 58, 59), "");  // d1: the a1 rook is probed and blocked
    EXPECT_EQ(disambiguation(game, 58, 57), "c"); // b1: it is a rival
    for (int k = 0; k < kCellCount; ++k) {
        EXPECT_EQ(game.board[k], before.board[k]) << k;
        EXPECT_EQ(screen.pictures[k], screenBefore.pictures[k]) << k;
    }
}

} // namespace
