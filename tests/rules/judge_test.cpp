/*
 * Checks the rules the program itself applies when a piece is moved, one question at a time on a
 * board with just the pieces that matter. Tables for each kind of piece feed a single test body,
 * which compares the permission and the side effects, written as short text, with the case. The
 * body asks each question twice, first with the piece on its square and then with the piece lifted
 * into the hand, and both answers must agree. Boards without kings are normal here, and the cases
 * test how pieces move and not whether a king is in check.
 */
#include "board_fixture.h"
#include "rules/judge.h"

#include <ostream>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// One question to the judge, for the piece standing on `from`. `effects` lists what an allowed
// move does besides moving its piece: "Rf1 -h1 short" (the castling rook's move), "-d5 epx" (the
// pawn taken en passant), "ep36" (the square a double step opens).
struct RuleCase {
    const char* name;
    const char* pieces;
    const char* from;
    const char* to;
    bool allowed;
    // Empty for a plain move. The fields with defaults come last so that a case can leave them
    // out.
    const char* effects = "";
    // The cell where the pawn landed after its double step, not the one it skipped. Cells count
    // from a8 = 0 row by row, so d5 is 3 x 8 + 3 = 27. The default 0 is a8, where no double step
    // can end, and so stands for none.
    qint16 enPassantSquare = 0;
};

void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.name;
}

QString effectsOf(const Game& game, const Verdict& v)
{
    QStringList effects;
    // The rook's letter is read from the cell it starts on, so the board passed in must not have
    // the castling carried out yet. For Ke1 Rh1 and the move e1g1 this gives "Rf1 -h1 short".
    if (v.castling != Castling::None)
        effects << occupantText(game.board[v.rookFrom].piece) + squareName(v.rookTo)
                << u'-' + squareName(v.rookFrom)
                << (v.castling == Castling::Short ? QStringLiteral("short")
                                                  : QStringLiteral("long"));
    // Cell 0 is a real square, so absence is shown by a negative number. The same holds for the
    // double step below.
    if (v.enPassantTaken >= 0)
        effects << u'-' + squareName(v.enPassantTaken) << QStringLiteral("epx");
    if (v.doubleStepSquare >= 0)
        effects << QStringLiteral("ep%1").arg(v.doubleStepSquare);
    return effects.join(u' ');
}

class Rule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(Rule, AnswersWithTheConsequences)
{
    const RuleCase& c = GetParam();
    Game game;
    placePieces(game, QString::fromLatin1(c.pieces));
    const int from = cell(QString::fromLatin1(c.from));
    const int to = cell(QString::fromLatin1(c.to));
    game.enPassantSquare = c.enPassantSquare;
    // Kept for two purposes: to show that judging leaves the board as it was, and to describe the
    // first verdict after the piece has been lifted below.
    const Game before = game;

    const Verdict v = judge(game, {from, to});
    EXPECT_EQ(v.allowed, c.allowed);
    // A refused move must carry no side effects at all, whatever the case lists.
    EXPECT_EQ(effectsOf(game, v), c.allowed ? QString::fromLatin1(c.effects) : QString());
    EXPECT_EQ(boardText(game), boardText(before));

    // The same question while the piece is in the hand, as the drop asks it.
    game.board[kHand] = game.board[from];
    // Empties the origin only after the piece has been copied to the hand. The judge can no longer
    // find the piece on the board, so the call below passes it separately.
    game.board[from].piece.reset();
    const Verdict lifted = judge(game.board, game.enPassantSquare, game.board[kHand], {from, to});
    EXPECT_EQ(lifted.allowed, v.allowed);
    EXPECT_EQ(effectsOf(game, lifted), effectsOf(before, v));
}

const auto caseName = [](const auto& testCase) { return std::string(testCase.param.name); };

const RuleCase kRookCases[] = {
    {"UpTheOpenFile", "Re1", "e1", "e8", true},
    {"BlockedFile", "Re1 pe5", "e1", "e8", false},
    {"BlockedNextToTarget", "Re1 Pe7", "e1", "e8", false},
    {"CapturesAtTheEnd", "Re1 qe8", "e1", "e8", true},
    {"OwnPieceOnTarget", "Re1 Ne8", "e1", "e8", false},
    {"DownwardsForBlack", "re8 Pe1", "e8", "e1", true},
    {"AlongTheRankLeftwards", "Rh1", "h1", "a1", true},
    {"BlockedRank", "Rh1 Nd1", "h1", "a1", false},
    {"OneStep", "Ra1", "a1", "b1", true},
    {"Diagonal", "Ra1", "a1", "h8", false},
    {"KnightJump", "Ra1", "a1", "b3", false},
    {"NeverToTheSpareSquare", "Ra8", "a8", "b0", false},
};
INSTANTIATE_TEST_SUITE_P(Rook, Rule, ::testing::ValuesIn(kRookCases), caseName);

// The bishop's rule works with differences of square codes, and a multiple of 9 alone proves
// nothing: a8 to c1 is two files but seven ranks, a8 to d2 three files but six ranks. The way from
// b7 to the spare square leads over a8, so a piece there blocks it.
const RuleCase kBishopCases[] = {
    {"LongDiagonal", "Bc1", "c1", "h6", true},
    {"BlockedDiagonal", "Bc1 pf4", "c1", "h6", false},
    {"CapturesAtTheEnd", "Bc1 ph6", "c1", "h6", true},
    {"OwnPieceOnTarget", "Bc1 Ph6", "c1", "h6", false},
    {"BackwardsDownLeft", "bh6", "h6", "c1", true},
    {"OtherDiagonal", "Bc1", "c1", "a3", true},
    {"SameFile", "Bc1", "c1", "c3", false},
    // a8 to c1 differs by 27, a multiple of 9, and is no diagonal.
    {"DifferenceOf27", "Ba8", "a8", "c1", false},
    {"DifferenceOf36", "Ba8", "a8", "d2", false},
    {"ToTheSpareSquareOverA8", "Bb7", "b7", "b0", true},
    {"SpareSquareBlockedByA8", "Bb7 ra8", "b7", "b0", false},
};
INSTANTIATE_TEST_SUITE_P(Bishop, Rule, ::testing::ValuesIn(kBishopCases), caseName);

const RuleCase kQueenCases[] = {
    {"Straight", "Qd1", "d1", "d8", true},
    {"Diagonal", "Qd1", "d1", "h5", true},
    {"BlockedDiagonal", "Qd1 Pe2", "d1", "h5", false},
    {"KnightJump", "Qd1", "d1", "e3", false},
    {"OwnPieceOnTarget", "Qd1 Pd7", "d1", "d7", false},
    {"Capture", "qd8 Ph4", "d8", "h4", true},
};
INSTANTIATE_TEST_SUITE_P(Queen, Rule, ::testing::ValuesIn(kQueenCases), caseName);

const RuleCase kKnightCases[] = {
    {"B1ToD2", "Nb1", "b1", "d2", true},
    {"OwnPawnOnD2", "Nb1 Pd2", "b1", "d2", false},
    {"CapturesOnC3", "Nb1 pc3", "b1", "c3", true},
    {"Straight", "Nb1", "b1", "b3", false},
    {"LongJump", "ng8", "g8", "e5", false},
    {"B8ToTheSpareSquare", "nb8", "b8", "b0", true},
    {"A7ToTheSpareSquare", "Na7", "a7", "b0", true},
};
INSTANTIATE_TEST_SUITE_P(Knight, Rule, ::testing::ValuesIn(kKnightCases), caseName);

// A king's step of two cells along its rank counts as castling if a rook of either colour stands
// in that corner and the cells between are empty. The rook lands on the cell the king crossed. In
// these cases its distance names the side: from a1 to c1 is two cells and "short", from h1 to e1
// is three and "long".
const RuleCase kKingCases[] = {
    {"OneStep", "Ke1", "e1", "e2", true},
    {"DiagonalStep", "Ke1", "e1", "d2", true},
    {"TwoRows", "Ke1", "e1", "e3", false},
    {"OwnPieceOnTarget", "Ke1 Pe2", "e1", "e2", false},
    {"Capture", "Ke1 pf2", "e1", "f2", true},
    {"A8ToTheSpareSquare", "ka8", "a8", "b0", true},
    {"WhiteShort", "Ke1 Rh1", "e1", "g1", true, "Rf1 -h1 short"},
    {"WhiteLong", "Ke1 Ra1", "e1", "c1", true, "Rd1 -a1 long"},
    {"BlackShort", "ke8 rh8", "e8", "g8", true, "rf8 -h8 short"},
    {"BlackLong", "ke8 ra8", "e8", "c8", true, "rd8 -a8 long"},
    {"WithTheOpponentsRook", "Ke1 rh1", "e1", "g1", true, "rf1 -h1 short"},
    {"KnightInTheRooksCorner", "Ke1 Nh1", "e1", "g1", false},
    {"BlockedShort", "Ke1 Rh1 Bf1", "e1", "g1", false},
    {"LongBlockedOnB1", "Ke1 Ra1 Nb1", "e1", "c1", false},
    {"FromTheDFileToB1", "Kd1 Ra1", "d1", "b1", true, "Rc1 -a1 short"},
    {"FromTheDFileToF1", "Kd1 Rh1", "d1", "f1", true, "Re1 -h1 long"},
    // The rook's cell would lie outside the board array: refused without a word.
    {"RookCellBelowTheArray", "kc8 ra8", "c8", "a8", false},
    {"RookCellAboveTheArray", "kb8", "b8", "b0", false},
};
INSTANTIATE_TEST_SUITE_P(King, Rule, ::testing::ValuesIn(kKingCases), caseName);

// A double step looks only at the cell it ends on, so a knight on e3 does not stop e2e4. "ep36" is
// e4, that is 4 x 8 + 4. En passant asks whether the pawn stands next to the marked cell, and
// either forward diagonal then takes the marked pawn: with 27 set, both e5d6 and e5f6 remove d5.
const RuleCase kPawnCases[] = {
    {"OneStep", "Pe2", "e2", "e3", true},
    {"DoubleStep", "Pe2", "e2", "e4", true, "ep36"},
    {"DoubleStepOverAnOccupiedCell", "Pe2 ne3", "e2", "e4", true, "ep36"},
    {"DoubleStepOntoAPiece", "Pe2 ne4", "e2", "e4", false},
    {"DoubleStepFromTheThirdRank", "Pe3", "e3", "e5", false},
    {"Backwards", "Pe3", "e3", "e2", false},
    {"StraightOntoAPiece", "Pe3 pe4", "e3", "e4", false},
    {"BlackDoubleStep", "pd7", "d7", "d5", true, "ep27"},
    {"BlackBackwards", "pd6", "d6", "d7", false},
    {"Capture", "Pe4 pd5", "e4", "d5", true},
    {"CaptureOfOwnPiece", "Pe4 Nd5", "e4", "d5", false},
    {"DiagonalToAnEmptyCell", "Pe4", "e4", "d5", false},
    {"CaptureBackwards", "Pe4 pd3", "e4", "d3", false},
    {"BlackCapture", "pd5 Pe4", "d5", "e4", true},
    {"EnPassantBehindThePawn", "Pe5 pd5", "e5", "d6", true, "-d5 epx", 27},
    {"EnPassantToTheOtherDiagonal", "Pe5 pd5", "e5", "f6", true, "-d5 epx", 27},
    {"EnPassantFromTheOtherSide", "Pc5 pd5", "c5", "d6", true, "-d5 epx", 27},
    {"EnPassantByBlack", "pd4 Pe4", "d4", "e3", true, "-e4 epx", 36},
    {"EnPassantNotNextToTheSquare", "Pg5 pd5", "g5", "f6", false, "", 27},
    // Cell numbers only: h5 (31) and a4 (32) count as neighbours.
    {"H5AndA4AreNeighbours", "Ph5 pa4", "h5", "g6", true, "-a4 epx", 32},
};
INSTANTIATE_TEST_SUITE_P(Pawn, Rule, ::testing::ValuesIn(kPawnCases), caseName);

TEST(SameSide, PiecesOfOneSideAndEmptyCells)
{
    EXPECT_TRUE(sameSide(piece("K"), piece("P")));
    EXPECT_TRUE(sameSide(piece("k"), piece("p")));
    EXPECT_FALSE(sameSide(piece("K"), piece("p")));
    // Two empty cells do not belong to one side, so emptiness never counts as a piece of one's
    // own.
    EXPECT_FALSE(sameSide(piece(""), piece("")));
    EXPECT_FALSE(sameSide(piece("Q"), piece("")));
}

// On an empty board the bishop's code arithmetic must give exactly the diagonals.
TEST(BishopRule, OnAnEmptyBoardFollowsTheDiagonalsExactly)
{
    for (int from = 0; from < 64; ++from) {
        Game game;
        placePieces(game, u'B' + squareName(from));
        for (int to = 0; to < 64; ++to) {
            // Staying in place has equal distances of zero and would pass as a diagonal in the
            // formula below.
            if (from == to)
                continue;
            // Computed from files and rows, independently of the judge's own arithmetic. From a8
            // (0) to h1 (63) both distances are 7, a diagonal; from a8 to b1 (57) they are 1 and
            // 7, so the move must be refused.
            const bool diagonal = std::abs(from % 8 - to % 8) == std::abs(from / 8 - to / 8);
            EXPECT_EQ(judge(game, {qint16(from), qint16(to)}).allowed, diagonal)
                << squareName(from).toStdString() << "-" << squareName(to).toStdString();
        }
    }
}

} // namespace
