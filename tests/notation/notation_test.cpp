#include "board_fixture.h"
#include "mail/compose.h"
#include "notation/move_list.h"
#include "notation/record.h"
#include "notation/status.h"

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
        game.record = GameRecord(); // without kings, the first style's move ended the game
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

// A position reached by `before` from the pieces, then one move in standard notation.
struct StandardCase {
    const char* name;
    const char* pieces;
    const char* before;        // moves played first, in the standard style too
    const char* move;          // "e2e4"; a fifth letter names the promotion piece
    const char* text;          // as chess writes it
    const char* promoted = ""; // what the status bar adds
};

void PrintTo(const StandardCase& c, std::ostream* os)
{
    *os << c.name;
}

class Standard : public LogicTest, public ::testing::WithParamInterface<StandardCase> {
protected:
    void SetUp() override
    {
        shell.answerChessQuestions = MsgAnswer::Yes;
        game.record.mailOptions.includeMoveList = true;
    }
};

// The text chess gives, in the record, the move list, the status bar and the mail's move list.
TEST_P(Standard, WritesTheMoveAsChessDoesEverywhere)
{
    const StandardCase& c = GetParam();
    placePieces(cx, QString::fromLatin1(c.pieces));
    game.record.mailOptions.notationStyle = zugpost::Notation::Standard;
    playMoves(cx, QString::fromLatin1(c.before));
    const QString move = QString::fromLatin1(c.move);
    if (move.size() > 4)
        shell.promotionAnswers.push_back(*kindOfLetter(move.at(4)));
    const Side mover = game.sideToMove;

    drag(cx, move.left(2), move.mid(2, 2));

    ASSERT_NE(game.sideToMove, mover) << "move refused";
    const QString text = QString::fromLatin1(c.text);
    EXPECT_EQ(game.record.moves.last().of(mover).notation, text);
    const QString line = screen.moveList.last();
    EXPECT_TRUE(mover == Side::White ? line.endsWith(u' ' + text + QStringLiteral(", \t"))
                                     : line.endsWith(u'\t' + text))
        << line.toStdString();
    const int row = game.record.upperBound();
    EXPECT_TRUE(gameStatus(game, interaction.hand, shell.now())
                    .position.endsWith(QStringLiteral("Last move: %1%2 %3%4")
                                           .arg(row)
                                           .arg(mover == Side::White ? "." : "...", text,
                                                QString::fromLatin1(c.promoted))))
        << gameStatus(game, interaction.hand, shell.now()).position.toStdString();
    EXPECT_TRUE(composeMessage(cx).contains(line + QStringLiteral("\r\n")));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, Standard,
    ::testing::Values(
        StandardCase{"PawnAdvance", "Ke1 ke8 Pe2", "", "e2e4", "e4"},
        StandardCase{"PieceMove", "Ke1 ke8 Ng1", "", "g1f3", "Nf3"},
        StandardCase{"PawnCapture", "Ke1 ke8 Pe4 pd5", "", "e4d5", "exd5"},
        StandardCase{"PieceCapture", "Ke1 kh8 Bc4 pf7", "", "c4f7", "Bxf7"},
        StandardCase{"EnPassant", "Ke1 ke8 Pe5 pd7 Ra1", "a1a2 d7d5", "e5d6", "exd6"},
        StandardCase{"ShortCastling", "Ke1 Rh1 ke8", "", "e1g1", "O-O"},
        StandardCase{"LongCastlingByBlack", "Ke1 ke8 ra8 Rh1", "h1h2", "e8c8", "O-O-O"},
        StandardCase{"PromotionToAQueen", "Kh1 kh6 Pe7", "", "e7e8Q", "e8=Q",
                     ", promoted to a queen"},
        StandardCase{"PromotionToARook", "Kh1 kh6 Pe7", "", "e7e8R", "e8=R",
                     ", promoted to a rook"},
        StandardCase{"PromotionToABishop", "Kh1 kh6 Pe7", "", "e7e8B", "e8=B",
                     ", promoted to a bishop"},
        StandardCase{"PromotionToAKnight", "Kh1 kh6 Pe7", "", "e7e8N", "e8=N",
                     ", promoted to a knight"},
        StandardCase{"PromotionWithCapture", "Kh1 kh6 Pb7 ra8", "", "b7a8Q", "bxa8=Q",
                     ", promoted to a queen"},
        StandardCase{"BlackPromotesWithCheck", "Kh1 kh8 pb2 Ra8", "a8a7", "b2b1Q", "b1=Q+",
                     ", promoted to a queen"},
        StandardCase{"Check", "Ke1 ke8 Qd1", "", "d1h5", "Qh5+"},
        StandardCase{"Mate", "Kg1 kg8 pf7 pg7 ph7 Ra1", "", "a1a8", "Ra8#"},
        StandardCase{"RivalOnTheSameRank", "Kg2 ke8 Ra1 Rf1", "", "a1d1", "Rad1"},
        StandardCase{"RivalOnTheSameFile", "Ke1 ke8 Ra1 Ra5", "", "a1a3", "R1a3"},
        StandardCase{"KnightRival", "Ke1 ke8 Nb1 Nf3", "", "b1d2", "Nbd2"},
        // Rivals on the file and on the rank: chess names the whole square.
        StandardCase{"RivalsOnFileAndRank", "Kh1 kg8 Qa1 Qa3 Qc1", "", "a1b2", "Qa1b2"},
        // A pinned knight is no rival in chess, though the movement rules know no pin.
        StandardCase{"PinnedRivalDoesNotCount", "Kd1 ke8 Nb1 Nf3 bh5", "", "b1d2", "Nd2"},
        // Only the movement rules allow it: the program's own text, with the mark it earns.
        StandardCase{"MoveChessRefuses", "Ke1 ke8 rd8", "", "e1d1", "Kd1"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The check mark button takes the mark off a standard mate and gives its "#" back.
TEST_F(LogicTest, CheckMarkTogglesAStandardMate)
{
    placePieces(cx, "Kg1 kg8 pf7 pg7 ph7 Ra1");
    game.record.mailOptions.notationStyle = zugpost::Notation::Standard;
    drag(cx, "a1", "a8");
    toggleCheckMark(cx);
    EXPECT_EQ(game.record.moves[1].half[0].notation, "Ra8");
    toggleCheckMark(cx);
    EXPECT_EQ(game.record.moves[1].half[0].notation, "Ra8#");
}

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
