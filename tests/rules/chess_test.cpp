/*
 * Checks the chess rules on positions written as FEN, moves written as coordinates such as e2e4,
 * and expected results written as text. Tables of named cases feed parameterized test bodies that
 * parse the position, ask the rules one question and compare the answer. The move generator is
 * pinned first, by leaf counts and by full move lists. Later tests rely on it: they demand that a
 * move is listed before they play it or write it as SAN, and compare judgeMove with the generator
 * gesture by gesture. A board fixture also plays moves in the program's own game and checks the
 * chess position derived from its record.
 */
#include "board_fixture.h"
#include "rules/chess.h"
#include "rules/san.h"
#include "rules/typed_move.h"

#include <ostream>

// Readable failure messages for the cases of the tables below.
using namespace zugpost;
using namespace zugpost::test;

namespace {

// Parses the FEN of a case. A bad FEN marks the running test as failed but does not stop it,
// because ADD_FAILURE is not fatal and a function that returns a value cannot use the fatal
// macros.
ChessPosition position(const char* fen)
{
    const auto pos = ChessPosition::fromFen(QString::fromLatin1(fen));
    if (!pos)
        ADD_FAILURE() << "bad FEN in the test: " << fen;
    // An empty optional gives way to a default position, so the caller always gets something to
    // work on. Results that follow a "bad FEN" message therefore mean nothing.
    return pos.value_or(ChessPosition());
}

// "e2e4", "e7e8q", "b8b0" (b0 is the spare square).
ChessMove move(const QString& text)
{
    // Splits by fixed positions: "e7e8q" gives from e7, to e8 and, from the fifth character, the
    // queen. Nothing is checked for legality here, which lets the judge table pass gestures such
    // as "e7e8k" or "b0b1".
    ChessMove m{cell(text.left(2)), cell(text.mid(2, 2)), std::nullopt};
    if (text.size() > 4)
        m.promotion = kindOfLetter(text.at(4));
    return m;
}

QString moveText(const ChessMove& m)
{
    // Inverse of move(): the letter is lowered so that a promotion reads "e7e8q", the spelling
    // used in the tables.
    QString t = squareName(m.from) + squareName(m.to);
    if (m.promotion)
        t += kindLetter(*m.promotion).toLower();
    return t;
}

QStringList movesText(const ChessMoveList& list)
{
    QStringList out;
    for (const ChessMove& m : list)
        out << moveText(m);
    // Sorting makes the comparison independent of the order in which the generator lists its
    // moves. Expected lists in the tables must therefore be written in string order, for example
    // "e8d7 e8d8 e8e7".
    out.sort();
    return out;
}

// Shared by the leaf counts, the FEN round trip and the comparison of judge and generator. Both
// sides still hold both castling rights here, and White has 48 legal moves.
const char* const kKiwipete =
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

// --- Perft -----------------------------------------------------------------------------------

struct PerftCase {
    const char* name;
    const char* fen;
    // The length of the list sets how deep the test searches, and each further entry multiplies
    // the work: the start position grows from 20 leaves to 197281 in four entries.
    std::vector<quint64> counts; // depth 1, 2, ...
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the case type. Without it a failure would print the struct as raw bytes.
void PrintTo(const PerftCase& c, std::ostream* os)
{
    *os << c.name;
}

class Perft : public ::testing::TestWithParam<PerftCase> {};

TEST_P(Perft, CountsTheKnownLeaves)
{
    const ChessPosition pos = position(GetParam().fen);
    // Index 0 holds the count for depth 1, hence the shift by one. A mismatch does not end the
    // loop, so the output shows the shallowest depth that goes wrong, which is the cheapest one to
    // investigate.
    for (size_t d = 0; d < GetParam().counts.size(); ++d)
        EXPECT_EQ(perft(pos, int(d) + 1), GetParam().counts[d]) << "depth " << d + 1;
}

// PromotionsWhite and PromotionsBlack are the same position with ranks and colours swapped, so
// their counts must be equal (6, 264, 9467). If only one of them fails, the fault lies in code
// that treats the colours differently. The lambda turns the case name into the test name, so names
// must be unique in a table and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Chess, Perft,
    ::testing::Values(PerftCase{"Start",
                                "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                                {20, 400, 8902, 197281}},
                      PerftCase{"Kiwipete", kKiwipete, {48, 2039, 97862}},
                      PerftCase{"RookEndgame",
                                "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
                                {14, 191, 2812, 43238}},
                      PerftCase{"PromotionsWhite",
                                "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
                                {6, 264, 9467}},
                      PerftCase{"PromotionsBlack",
                                "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1",
                                {6, 264, 9467}},
                      PerftCase{"ChecksAndPromotion",
                                "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
                                {44, 1486, 62379}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// --- FEN -------------------------------------------------------------------------------------

TEST(ChessFen, WritesWhatItReads)
{
    // Each string is its own expected result, so it has to be written in the exact form that fen()
    // produces, with all six fields. The last one has castling rights but no pieces at all: the
    // parser keeps the rights as written and does not compare them with the board.
    for (const char* fen : {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", kKiwipete,
                            "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 31", "8/8/8/8/8/8/8/8 b Kq - 99 120"})
        EXPECT_EQ(position(fen).fen(), QString::fromLatin1(fen));
    EXPECT_EQ(ChessPosition::start().fen(),
              "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    // The two clocks may be left out when reading. They then become 0 and 1, and writing puts them
    // back.
    EXPECT_EQ(ChessPosition::fromFen("4k3/8/8/8/8/8/8/4K3 w - -")->fen(),
              "4k3/8/8/8/8/8/8/4K3 w - - 0 1");
}

TEST(ChessFen, RefusesMalformedText)
{
    // Apart from the empty text, each string breaks one rule: seven ranks instead of eight, a rank
    // of nine squares (4k4 is 4+1+4), a rank of seven (4k2), an unknown piece letter, an unknown
    // side, an unknown castling letter, an en passant target on the fourth rank, a half-move clock
    // that is no number, and a move number of 0.
    for (const char* fen :
         {"", "4k3/8/8/8/8/8/8 w - -", "4k4/8/8/8/8/8/8/4K3 w - -", "4k2/8/8/8/8/8/8/4K3 w - -",
          "4x3/8/8/8/8/8/8/4K3 w - -", "4k3/8/8/8/8/8/8/4K3 x - -", "4k3/8/8/8/8/8/8/4K3 w KX -",
          "4k3/8/8/8/8/8/8/4K3 w - e4", "4k3/8/8/8/8/8/8/4K3 w - - a 1",
          "4k3/8/8/8/8/8/8/4K3 w - - 0 0"}) {
        // Declared inside the loop so that it starts empty for each string. A message left over
        // from the previous round would otherwise satisfy the check below.
        QString why;
        EXPECT_FALSE(ChessPosition::fromFen(QString::fromLatin1(fen), &why)) << fen;
        EXPECT_FALSE(why.isEmpty()) << fen;
    }
}

// --- Legal moves and status of known positions -----------------------------------------------

struct StatusCase {
    const char* name;
    const char* fen;
    ChessStatus status;
    // An empty string and null differ here: "" demands that there is no legal move, as in mate and
    // stalemate, while null skips the comparison.
    const char* moves; // the sorted legal moves, or null when only the status matters
};

void PrintTo(const StatusCase& c, std::ostream* os)
{
    *os << c.name;
}

class KnownPosition : public ::testing::TestWithParam<StatusCase> {};

TEST_P(KnownPosition, HasItsStatusAndMoves)
{
    const ChessPosition pos = position(GetParam().fen);
    EXPECT_EQ(chessStatus(pos), GetParam().status);
    // Ties two separate queries together: inCheck must be true for Check and Checkmate and false
    // for Normal and Stalemate.
    EXPECT_EQ(inCheck(pos, pos.side), GetParam().status == ChessStatus::Check ||
                                          GetParam().status == ChessStatus::Checkmate);
    if (GetParam().moves) {
        EXPECT_EQ(movesText(legalMoves(pos)).join(u' '), GetParam().moves);
    }
}

// The full lists also catch moves that should be missing. In CheckByPawnTakenEnPassant the pawn on
// d4 gives check, and apart from king moves only e4d3 answers it, by removing that pawn en
// passant. Stalemate and mate both have an empty list, so only the check tells them apart.
// NoKingStillMoves fixes that a side without a king is never in check and simply gets all its
// moves, here the 14 of the rook.
INSTANTIATE_TEST_SUITE_P(
    Chess, KnownPosition,
    ::testing::Values(
        StatusCase{"CheckByPawn", "4k3/3P4/8/8/8/8/8/4K3 b - - 0 1", ChessStatus::Check,
                   "e8d7 e8d8 e8e7 e8f7 e8f8"},
        StatusCase{"CheckByKnight", "4k3/8/3N4/8/8/8/8/4K3 b - - 0 1", ChessStatus::Check,
                   "e8d7 e8d8 e8e7 e8f8"},
        StatusCase{"CheckByBishop", "4k3/8/8/1B6/8/8/8/4K3 b - - 0 1", ChessStatus::Check,
                   "e8d8 e8e7 e8f7 e8f8"},
        StatusCase{"CheckByRook", "4k3/8/8/8/8/8/8/4RK2 b - - 0 1", ChessStatus::Check,
                   "e8d7 e8d8 e8f7 e8f8"},
        StatusCase{"CheckByQueen", "4k3/8/8/8/Q7/8/8/4K3 b - - 0 1", ChessStatus::Check,
                   "e8d8 e8e7 e8f7 e8f8"},
        StatusCase{"CheckByPawnTakenEnPassant", "8/8/8/2k5/3Pp3/8/8/4K3 b - d3 0 1",
                   ChessStatus::Check, "c5b4 c5b5 c5b6 c5c4 c5c6 c5d4 c5d5 c5d6 e4d3"},
        // The bishop could take the knight, but in double check only the king may move.
        StatusCase{"DoubleCheck", "1b2k3/8/3N4/8/8/8/8/4R1K1 b - - 0 1", ChessStatus::Check,
                   "e8d7 e8d8 e8f8"},
        StatusCase{"PinnedKnightStays", "4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1", ChessStatus::Normal,
                   "e1d1 e1d2 e1f1 e1f2"},
        StatusCase{"PinnedRookMovesAlongThePin", "4k3/4r3/8/8/8/8/4R3/4K3 w - - 0 1",
                   ChessStatus::Normal, "e1d1 e1d2 e1f1 e1f2 e2e3 e2e4 e2e5 e2e6 e2e7"},
        // Taking en passant would empty the fifth rank between the king and the rook.
        StatusCase{"EnPassantExposingTheKing", "8/8/8/KPp4r/8/8/8/7k w - c6 0 1",
                   ChessStatus::Normal, "a5a4 a5a6 a5b6 b5b6"},
        StatusCase{"EnPassantAllowed", "8/8/8/KPp5/8/8/8/7k w - c6 0 1", ChessStatus::Normal,
                   "a5a4 a5a6 a5b6 b5b6 b5c6"},
        StatusCase{"CastlingOutOfCheckRefused", "r3k2r/8/8/8/8/8/8/R3K1r1 w Q - 0 1",
                   ChessStatus::Check, "e1d2 e1e2 e1f2"},
        StatusCase{"CastlingThroughAttackRefused", "4kr2/8/8/8/8/8/8/R3K2R w KQ - 0 1",
                   ChessStatus::Normal, nullptr},
        StatusCase{"FoolsMate", "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3",
                   ChessStatus::Checkmate, ""},
        StatusCase{"BackRankMate", "3R2k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", ChessStatus::Checkmate,
                   ""},
        StatusCase{"Stalemate", "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", ChessStatus::Stalemate, ""},
        StatusCase{"NoKingStillMoves", "8/8/8/8/8/8/8/R7 w - - 0 1", ChessStatus::Normal,
                   "a1a2 a1a3 a1a4 a1a5 a1a6 a1a7 a1a8 a1b1 a1c1 a1d1 a1e1 a1f1 a1g1 a1h1"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ChessCastling, OnlyTheKingsSquaresMustBeSafe)
{
    // f1 is attacked: the short castling is refused, the long one is not.
    const ChessMoveList through = legalMoves(position("4kr2/8/8/8/8/8/8/R3K2R w KQ - 0 1"));
    EXPECT_FALSE(through.contains(move("e1g1")));
    // The king goes from e1 over d1 to c1, and the rook on f8 looks at none of these squares.
    EXPECT_TRUE(through.contains(move("e1c1")));
    // b1 may be attacked on the long side, the king does not cross it.
    const ChessMoveList b1 = legalMoves(position("1r2k3/8/8/8/8/8/8/R3K2R w KQ - 0 1"));
    // An attack on b1 does no harm, but a piece on b1 does, because the rook has to pass there.
    // The position with a knight on b1 below shows the difference.
    EXPECT_TRUE(b1.contains(move("e1c1")));
    EXPECT_TRUE(b1.contains(move("e1g1")));
    // A piece between king and rook, or no right, forbids it.
    EXPECT_FALSE(legalMoves(position("4k3/8/8/8/8/8/8/RN2K2R w KQ - 0 1")).contains(move("e1c1")));
    // King and rook stand at home with nothing between them, so the missing K in the castling
    // field is the only thing that can refuse this move.
    EXPECT_FALSE(legalMoves(position("4k3/8/8/8/8/8/8/R3K2R w Q - 0 1")).contains(move("e1g1")));
}

TEST(ChessAttack, SeesEveryPieceKindOnItsLines)
{
    // White is to move, yet attacks by both sides are asked about: the side passed in is the
    // attacker, whoever has the turn. The squares asked about may be empty or occupied.
    const ChessPosition pos = position("4k3/8/7n/3p4/8/8/8/R3K2B w - - 0 1");
    EXPECT_TRUE(isAttacked(pos, cell("c4"), Side::Black));  // pawn d5
    EXPECT_FALSE(isAttacked(pos, cell("d4"), Side::Black)); // a pawn does not attack straight ahead
    EXPECT_FALSE(isAttacked(pos, cell("c6"), Side::Black)); // nor backwards
    EXPECT_TRUE(isAttacked(pos, cell("g4"), Side::Black));  // knight h6
    EXPECT_TRUE(isAttacked(pos, cell("d7"), Side::Black));  // king e8
    EXPECT_TRUE(isAttacked(pos, cell("a8"), Side::White));  // rook a1 along the file
    EXPECT_TRUE(isAttacked(pos, cell("d5"), Side::White));  // bishop h1 along the long diagonal
    EXPECT_FALSE(isAttacked(pos, cell("c6"), Side::White)); // ... but not past the pawn on d5
    EXPECT_EQ(kingCell(pos, Side::White), cell("e1"));
    // A missing king is reported as -1 and is no error, since boards without kings are valid
    // positions here.
    EXPECT_EQ(kingCell(position("8/8/8/8/8/8/8/8 w - - 0 1"), Side::Black), -1);
}

// --- Making moves ----------------------------------------------------------------------------

struct PlayCase {
    const char* name;
    const char* fen;
    // Coordinate moves separated by single spaces, played in turn by both sides.
    const char* moves;
    // The complete FEN afterwards, so a case also checks the side to move, the rights, the en
    // passant target and both clocks.
    const char* after;
};

void PrintTo(const PlayCase& c, std::ostream* os)
{
    *os << c.name;
}

class Play : public ::testing::TestWithParam<PlayCase> {};

TEST_P(Play, ReachesThePosition)
{
    ChessPosition pos = position(GetParam().fen);
    for (const QString& m : QString::fromLatin1(GetParam().moves).split(u' ')) {
        // Fatal on purpose: playing on after a move the generator does not list would compare a
        // meaningless position and hide the real cause.
        ASSERT_TRUE(legalMoves(pos).contains(move(m))) << m.toStdString();
        pos = makeMove(pos, move(m));
    }
    EXPECT_EQ(pos.fen(), GetParam().after);
}

// The clocks are part of the result. In the castling case they start at 3 and 9; two quiet
// half-moves give 5, and Black's move raises the number to 10. In the rook case a1a8 ends White's
// long right because the rook leaves a1, and Black's long right because a8 is captured; h8h1 does
// the same for the short side, so no right is left. The target e3 is written after e2e4 even
// though no black pawn could capture there.
INSTANTIATE_TEST_SUITE_P(
    Chess, Play,
    ::testing::Values(
        PlayCase{"DoubleStepSetsEnPassant",
                 "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2e4",
                 "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"},
        PlayCase{"EnPassantRemovesThePawn", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 20", "e5d6",
                 "4k3/8/3P4/8/8/8/8/4K3 b - - 0 20"},
        PlayCase{"CastlingMovesTheRookAndDropsBothRights", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 3 9",
                 "e1g1 e8c8", "2kr3r/8/8/8/8/8/8/R4RK1 w - - 5 10"},
        PlayCase{"RookMoveAndRookCaptureDropOneRightEach", "rn2k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
                 "a1a8 h8h1", "Rn2k3/8/8/8/8/8/8/4K2r w - - 0 2"},
        PlayCase{"PromotionWithCaptureBothColours", "1r2k3/P7/8/8/8/8/p7/1R2K3 w - - 0 1",
                 "a7b8n a2b1r", "1N2k3/8/8/8/8/8/8/1r2K3 w - - 0 2"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// --- Judgement of gestures -------------------------------------------------------------------

struct JudgeCase {
    const char* name;
    const char* fen;
    const char* move;
    // Compared word for word, so a change of wording in the rules has to be repeated here.
    const char* reason; // "" when legal
};

void PrintTo(const JudgeCase& c, std::ostream* os)
{
    *os << c.name;
}

class Judge : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(Judge, GivesTheReason)
{
    const ChessJudgement j = judgeMove(position(GetParam().fen), move(GetParam().move));
    EXPECT_EQ(j.reason, GetParam().reason);
    // The reason decides the expected verdict: a legal move has an empty reason and a refused one
    // must give some text.
    EXPECT_EQ(j.legal, QByteArray(GetParam().reason).isEmpty());
}

// These two positions also serve the SAN and typed-move tables further down. kStart is the initial
// position; kCastle has kings and rooks at home, all four rights and nothing in between.
const char* const kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
const char* const kCastle = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";

// Several objections can apply to one gesture, and the table fixes which one is named. In
// CastlingBlocked the king would land on its own knight on g1, but the answer speaks of pieces
// between king and rook. A king already in check is "left" in check, while a move that creates the
// check "puts" it there. KingStaysOnTheCheckingLine needs e1 to count as empty after the move: the
// rook on d1 then reaches f1 through it.
INSTANTIATE_TEST_SUITE_P(
    Chess, Judge,
    ::testing::Values(
        JudgeCase{"Legal", kStart, "g1f3", ""}, JudgeCase{"LegalCastling", kCastle, "e1c1", ""},
        JudgeCase{"LegalPromotion", "8/4P3/8/8/8/8/k7/4K3 w - - 0 1", "e7e8n", ""},
        JudgeCase{"SpareSquareAsTarget", "1n2k3/8/8/8/8/8/8/4K3 b - - 0 1", "b8b0",
                  "it uses the spare square"},
        JudgeCase{"SpareSquareAsSource", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", "b0b1",
                  "it uses the spare square"},
        JudgeCase{"CapturesTheKing", "4k3/4Q3/8/8/8/8/8/4K3 w - - 0 1", "e7e8",
                  "it captures the king"},
        JudgeCase{"KingCapturesTheKing", "8/8/8/8/8/8/3k4/4K3 w - - 0 1", "e1d2",
                  "it captures the king"},
        JudgeCase{"LeavesTheKingInCheck", "4k3/8/8/8/8/8/4r3/R3K3 w - - 0 1", "a1a2",
                  "it leaves your king in check"},
        JudgeCase{"KingStaysOnTheCheckingLine", "4k3/8/8/8/8/8/8/3rK3 w - - 0 1", "e1f1",
                  "it leaves your king in check"},
        JudgeCase{"KingStepsOutOfCheck", "4k3/8/8/8/8/8/8/3rK3 w - - 0 1", "e1e2", ""},
        JudgeCase{"PinnedPieceMoves", "4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1", "e2c3",
                  "it puts your king in check"},
        JudgeCase{"KingMovesNextToKing", "8/8/8/8/8/3k4/8/4K3 w - - 0 1", "e1e2",
                  "it puts your king in check"},
        JudgeCase{"EnPassantExposesTheKing", "8/8/8/KPp4r/8/8/8/7k w - c6 0 1", "b5c6",
                  "it puts your king in check"},
        JudgeCase{"CastlingOutOfCheck", "r3k2r/8/8/8/8/8/8/R3K1r1 w Q - 0 1", "e1c1",
                  "the king may not castle out of check"},
        JudgeCase{"CastlingThroughAttack", "4kr2/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1",
                  "the king may not castle through an attacked square"},
        JudgeCase{"CastlingIntoCheck", "4k1r1/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1",
                  "it puts your king in check"},
        JudgeCase{"CastlingWithoutTheRight", "r3k2r/8/8/8/8/8/8/R3K2R w Qkq - 0 1", "e1g1",
                  "the king or the rook has already moved"},
        JudgeCase{"CastlingWithoutTheRook", "r3k2r/8/8/8/8/8/8/4K2R w KQkq - 0 1", "e1c1",
                  "the king or the rook has already moved"},
        JudgeCase{"CastlingBlocked", kStart, "e1g1",
                  "there are pieces between the king and the rook"},
        JudgeCase{"KingJumpsTwoElsewhere", "4k3/8/8/8/8/8/8/3K4 w - - 0 1", "d1f1",
                  "the piece cannot move that way"},
        JudgeCase{"KnightMovesLikeABishop", kStart, "g1e3", "the piece cannot move that way"},
        JudgeCase{"RookJumps", kStart, "a1a3", "the piece cannot move that way"},
        JudgeCase{"PawnCapturesNothing", kStart, "e2d3", "the piece cannot move that way"},
        JudgeCase{"PawnBlocked", "4k3/8/8/8/8/4n3/4P3/4K3 w - - 0 1", "e2e4",
                  "the piece cannot move that way"},
        JudgeCase{"PawnBackwards", "4k3/8/8/8/4P3/8/8/4K3 w - - 0 1", "e4e3",
                  "the piece cannot move that way"},
        JudgeCase{"StaleEnPassantSquare", "4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1", "e5d6",
                  "the piece cannot move that way"},
        JudgeCase{"CapturesOwnPiece", kStart, "d1d2", "it captures a piece of your own"},
        JudgeCase{"OtherSidesPiece", kStart, "e7e5", "it moves your opponent's piece"},
        JudgeCase{"EmptySquare", kStart, "e4e5", "there is no piece to move"},
        JudgeCase{"PromotionMissing", "8/4P3/8/8/8/8/k7/4K3 w - - 0 1", "e7e8",
                  "a pawn reaching the last rank must be promoted"},
        JudgeCase{"PromotionToAKing", "8/4P3/8/8/8/8/k7/4K3 w - - 0 1", "e7e8k",
                  "a pawn can only become a queen, rook, bishop or knight"},
        JudgeCase{"PromotionTooEarly", kStart, "e2e4q",
                  "only a pawn reaching the last rank can be promoted"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The judgement and the move generator are two ways to the same answer: every gesture of
// these positions is legal exactly when the generator lists it.
TEST(ChessJudge, AgreesWithTheLegalMoves)
{
    for (const char* fen :
         {kStart, kKiwipete, "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
          "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
          "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1",
          "8/8/8/KPp4r/8/8/8/7k w - c6 0 1", "r3k2r/8/8/8/8/8/8/R3K1r1 w Q - 0 1",
          "1b2k3/8/3N4/8/8/8/8/4R1K1 b - - 0 1", "4kr2/8/8/8/8/8/8/R3K2R w KQ - 0 1"}) {
        const ChessPosition pos = position(fen);
        const ChessMoveList legal = legalMoves(pos);
        // Counts the gestures the judge accepts, for a second comparison after the loops.
        int judgedLegal = 0;
        // Tries 64 x 64 x 3 = 12288 gestures per position, including those from a square to itself
        // and promotions of pieces that are no pawns.
        for (int from = 0; from < 64; ++from)
            for (int to = 0; to < 64; ++to)
                for (std::optional<PieceKind> promotion :
                     {std::optional<PieceKind>(), std::optional(PieceKind::Queen),
                      std::optional(PieceKind::Knight)}) {
                    // The squares of a move are 16 bits wide, and brace initialization refuses to
                    // narrow an int silently, so the conversion has to be spelled out.
                    const ChessMove m{qint16(from), qint16(to), promotion};
                    const bool judged = judgeMove(pos, m).legal;
                    judgedLegal += judged;
                    // Stops at the first disagreement and names the position and the gesture. One
                    // wrong rule could otherwise produce a very long list of failures.
                    ASSERT_EQ(judged, legal.contains(m)) << fen << " " << moveText(m).toStdString();
                }
        // Each listed move was met once, except the knight and rook promotions not tried here.
        int listed = 0;
        // A pawn that can promote on one square has four listed moves, of which the loops above
        // tried two. An empty promotion is unequal to both kinds, so ordinary moves are counted
        // too.
        for (const ChessMove& m : legal)
            listed += m.promotion != PieceKind::Rook && m.promotion != PieceKind::Bishop;
        // Finds what contains() cannot: a move listed twice, or one that leaves the range of
        // squares tried above, makes the two numbers differ.
        EXPECT_EQ(judgedLegal, listed) << fen;
    }
}

// --- The position of a game of the program ---------------------------------------------------

class PositionOfGame : public LogicTest {
protected:
    // Runs before each test of this fixture. Tests that need a second game reset it and fill the
    // board themselves.
    void SetUp() override { setUpBoard(cx); }
};

TEST_F(PositionOfGame, StartOfANewGame)
{
    // Compares the position objects themselves, where the tests below compare FEN text.
    EXPECT_EQ(chessPositionOf(game), ChessPosition::start());
}

TEST_F(PositionOfGame, FollowsTheRecord)
{
    struct Case {
        const char* moves;
        const char* fen;
    };
    // The board alone does not settle the rights, the target and the clocks, so these cases look
    // at what the record adds. After "e2e4 e7e5 e1e2 e8e7 e2e1 e7e8" both kings are back home, but
    // all rights are gone; four quiet half-moves after the last pawn move give the clock 4, and
    // six half-moves in all lead to move number 4.
    const Case cases[] = {
        {"e2e4", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"},
        // A single step, and a double step that is not the last half-move, leave no target.
        {"e2e3 e7e5 g1f3", "rnbqkbnr/pppp1ppp/8/4p3/8/4PN2/PPPP1PPP/RNBQKB1R b KQkq - 1 2"},
        {"e2e4 a7a6 e4e5 d7d5", "rnbqkbnr/1pp1pppp/p7/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3"},
        {"e2e4 e7e5 g1f3 g8f6 f1c4 f8c5 e1g1",
         "rnbqk2r/pppp1ppp/5n2/2b1p3/2B1P3/5N2/PPPP1PPP/RNBQ1RK1 b kq - 5 4"},
        // The rook went out and came back: the right is gone all the same.
        {"g1f3 g8f6 h1g1 h8g8 g1h1 g8h8",
         "rnbqkb1r/pppppppp/5n2/8/8/5N2/PPPPPPPP/RNBQKB1R w Qq - 6 4"},
        {"e2e4 e7e5 e1e2 e8e7 e2e1 e7e8",
         "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w - - 4 4"},
    };
    for (const Case& c : cases) {
        // The reset comes before the board is set up, because the position is derived from the
        // recorded moves and those of the previous case must not count.
        game = Game();
        setUpBoard(cx);
        playMoves(cx, QString::fromLatin1(c.moves));
        EXPECT_EQ(chessPositionOf(game).fen(), c.fen) << c.moves;
    }
}

TEST_F(PositionOfGame, PieceArrivingOnARookSquareEndsThatRight)
{
    // Capital letters are White's pieces and small ones Black's, each followed by its square.
    // Pieces placed by hand count as not yet moved, so White keeps both rights at the end. The
    // capture on h8 costs Black the short right, and a8b8 the long one.
    placePieces(cx, "Ke1 Ra1 Rh1 Ng6 ke8 ra8 rh8 ph7");
    playMoves(cx, "g6h8 a8b8");
    EXPECT_EQ(chessPositionOf(game).fen(), "1r2k2N/7p/8/8/8/8/8/R3K2R w KQ - 1 2");
    // The other rook takes back on h8: king and rook stand where castling wants them, but the
    // record shows that h8 changed hands.
    game = Game();
    placePieces(cx, "Ke1 Ng6 ke8 rh8 rh2");
    playMoves(cx, "g6h8 h2h8");
    // The second move is a capture as well, so the half-move clock is 0 again.
    EXPECT_EQ(chessPositionOf(game).fen(), "4k2r/8/8/8/8/8/8/4K3 w - - 0 2");
}

// --- SAN -------------------------------------------------------------------------------------

struct SanCase {
    const char* name;
    const char* fen;
    const char* move;
    const char* san;
};

void PrintTo(const SanCase& c, std::ostream* os)
{
    *os << c.name;
}

class San : public ::testing::TestWithParam<SanCase> {};

TEST_P(San, WritesTheMove)
{
    const ChessPosition pos = position(GetParam().fen);
    // Ensures that san() is asked only about legal moves, so that a wrong table entry shows up
    // here and not as a strange notation.
    ASSERT_TRUE(legalMoves(pos).contains(move(GetParam().move)));
    // Takes the position before the move, yet the text can end in a mark for check or mate, which
    // depends on the position after it.
    EXPECT_EQ(san(pos, move(GetParam().move)), GetParam().san);
}

// Queens on e4, h4 and h1 can all take the knight on e1. The one on e4 is alone on its file and
// the one on h1 alone on its rank, but h4 shares its file with h1 and its rank with e4, so it
// needs both: Qh4xe1.
const char* const kThreeQueens = "2k5/8/8/8/4Q2Q/8/8/K3n2Q w - - 0 1";
// Both knights, on d2 and g1, reach f3, and the file is enough to tell them apart.
const char* const kTwoKnights = "4k3/8/8/8/8/8/3N4/4K1N1 w - - 0 1";

// The origin is marked by the file if that is enough, else by the rank, else by both. Only rivals
// that may legally make the move count: in PinnedRivalNeedsNoMark the knight on d2 is held by the
// bishop on a5, so plain Nf3 will do. Check and BackRankMate differ in a single pawn: without the
// one on h7 the king can escape there, and "#" becomes "+".
INSTANTIATE_TEST_SUITE_P(
    Chess, San,
    ::testing::Values(
        SanCase{"PawnStep", kStart, "e2e4", "e4"}, SanCase{"KnightMove", kStart, "g1f3", "Nf3"},
        SanCase{"ByFile", "rn2k3/8/5n2/8/8/8/8/4K3 b - - 0 1", "b8d7", "Nbd7"},
        SanCase{"ByFileSecondPiece", kTwoKnights, "g1f3", "Ngf3"},
        SanCase{"ByRank", "7k/8/8/8/8/4R3/8/K3R3 w - - 0 1", "e1e2", "R1e2"},
        SanCase{"ByFileAndRank", kThreeQueens, "h4e1", "Qh4xe1"},
        SanCase{"ByFileAmongThree", kThreeQueens, "e4e1", "Qexe1"},
        SanCase{"ByRankAmongThree", kThreeQueens, "h1e1", "Q1xe1"},
        SanCase{"PinnedRivalNeedsNoMark", "4k3/8/8/b7/8/8/3N4/4K1N1 w - - 0 1", "g1f3", "Nf3"},
        SanCase{"PawnCapture", "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", "exd5"},
        SanCase{"EnPassantHasNoSuffix", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", "exd6"},
        SanCase{"WhitePromotionCaptureCheck", "3rk3/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7d8q",
                "exd8=Q+"},
        SanCase{"WhiteUnderpromotion", "3rk3/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7d8n", "exd8=N"},
        SanCase{"BlackPromotionCaptureCheck", "4k3/8/8/8/8/8/1p6/R3K3 b - - 0 1", "b2a1q",
                "bxa1=Q+"},
        SanCase{"BlackPromotionStep", "4k3/8/8/8/8/8/1p6/R3K3 b - - 0 1", "b2b1r", "b1=R+"},
        SanCase{"CastlingShort", kCastle, "e1g1", "O-O"},
        SanCase{"CastlingLong", kCastle, "e1c1", "O-O-O"},
        SanCase{"BlackCastlingLong", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", "O-O-O"},
        SanCase{"CastlingWithCheck", "5k2/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", "O-O+"},
        SanCase{"Mate", "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2", "d8h4",
                "Qh4#"},
        SanCase{"Check", "6k1/5pp1/8/8/8/8/8/4R1K1 w - - 0 1", "e1e8", "Re8+"},
        SanCase{"BackRankMate", "6k1/5ppp/8/8/8/8/8/4R1K1 w - - 0 1", "e1e8", "Re8#"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// --- Typed moves -----------------------------------------------------------------------------

struct TypedCase {
    const char* name;
    const char* fen;
    const char* input;
    TypedOutcome outcome;
    // For an ambiguous input both parts are given, the candidates first, then a bar and the
    // message.
    const char* expected; // the move, the candidates (sorted) or the message
};

void PrintTo(const TypedCase& c, std::ostream* os)
{
    *os << c.name;
}

class Typed : public ::testing::TestWithParam<TypedCase> {};

TEST_P(Typed, ResolvesToItsOutcome)
{
    const TypedCase& c = GetParam();
    const TypedResolution r = resolveTypedMove(position(c.fen), parseTypedMove(c.input));
    // Fatal because the branches below read fields that belong to the expected outcome. The
    // message is printed to show what the resolver thought instead.
    ASSERT_EQ(r.outcome, c.outcome) << r.message.toStdString();
    switch (c.outcome) {
    case TypedOutcome::Legal:
        EXPECT_EQ(moveText(r.move), c.expected);
        EXPECT_TRUE(r.message.isEmpty());
        break;
    case TypedOutcome::Ambiguous: {
        QStringList candidates;
        for (const ChessMove& m : r.candidates)
            candidates << moveText(m);
        // Only the candidates are sorted here. The order of the squares inside the message, such
        // as "d2 and g1", is part of what is expected.
        candidates.sort();
        EXPECT_EQ(candidates.join(u' ') + u'|' + r.message, c.expected);
        break;
    }
    case TypedOutcome::NoSuchMove:
        EXPECT_EQ(r.message, c.expected);
        // The wording of the reason is left open, but a refusal without any reason would be an
        // error.
        EXPECT_FALSE(r.reason.isEmpty());
        break;
    }
}

const char* const kPromote = "8/4P3/8/8/8/8/k7/4K3 w - - 0 1";
const char* const kEnPassant = "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1";
// Both rooks stand on the e-file with e2 between them, so only the rank can name one of them.
const char* const kRooks = "7k/8/8/8/8/4R3/8/K3R3 w - - 0 1";
// Nf3 means the knight on g1 here, since the other one is pinned. Ndf3 names the pinned knight and
// has to be answered with the reason it may not move.
const char* const kPinnedKnight = "4k3/8/8/b7/8/8/3N4/4K1N1 w - - 0 1";

using O = TypedOutcome;

// Case matters: "b4" is a pawn move on the b-file, and "nf3" cannot be read at all. Marks that
// claim too much are accepted, such as "Nxf3" with nothing to capture or "d4#" without a mate. The
// message depends on how far the input gets: unreadable text is quoted, a piece that cannot reach
// the square gets "No knight can move to d4", and a move that names its piece clearly, such as
// Ndf3 or O-O, gets the chess reason.
INSTANTIATE_TEST_SUITE_P(
    Chess, Typed,
    ::testing::Values(
        TypedCase{"Knight", kStart, "Nf3", O::Legal, "g1f3"},
        TypedCase{"PawnStep", kStart, "e4", O::Legal, "e2e4"},
        TypedCase{"FileBIsAPawn", kStart, "b4", O::Legal, "b2b4"},
        TypedCase{"Coordinates", kStart, "e2e4", O::Legal, "e2e4"},
        TypedCase{"CoordinatesWithDash", kStart, " e2-e4 ", O::Legal, "e2e4"},
        TypedCase{"LongAlgebraicPiece", kStart, "Ng1-f3", O::Legal, "g1f3"},
        TypedCase{"MarksTolerated", kStart, "Nf3+!?", O::Legal, "g1f3"},
        TypedCase{"MateMarkTolerated", kStart, "d4#", O::Legal, "d2d4"},
        TypedCase{"EnPassant", kEnPassant, "exd6", O::Legal, "e5d6"},
        TypedCase{"EnPassantSuffix", kEnPassant, "exd6 e.p.", O::Legal, "e5d6"},
        TypedCase{"PawnCapture", "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "exd5", O::Legal, "e4d5"},
        TypedCase{"CaptureMarkTolerated", kStart, "Nxf3", O::Legal, "g1f3"},
        TypedCase{"CastleShort", kCastle, "O-O", O::Legal, "e1g1"},
        TypedCase{"CastleLong", kCastle, "O-O-O", O::Legal, "e1c1"},
        TypedCase{"CastleShortZeros", kCastle, "0-0", O::Legal, "e1g1"},
        TypedCase{"CastleLongZerosBlack", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "0-0-0+",
                  O::Legal, "e8c8"},
        TypedCase{"PromotionWithEquals", kPromote, "e8=Q", O::Legal, "e7e8q"},
        TypedCase{"PromotionWithout", kPromote, "e8N", O::Legal, "e7e8n"},
        TypedCase{"PromotionCoordinates", kPromote, "e7e8r", O::Legal, "e7e8r"},
        TypedCase{"BlackPromotionCapture", "4k3/8/8/8/8/8/1p6/R3K3 b - - 0 1", "bxa1=Q", O::Legal,
                  "b2a1q"},
        TypedCase{"ByFile", kTwoKnights, "Ndf3", O::Legal, "d2f3"},
        TypedCase{"ByRank", kRooks, "R1e2", O::Legal, "e1e2"},
        TypedCase{"ByBoth", kThreeQueens, "Qh4xe1", O::Legal, "h4e1"},
        TypedCase{"PinnedRivalIsNoRival", kPinnedKnight, "Nf3", O::Legal, "g1f3"},
        TypedCase{"TwoKnights", kTwoKnights, "Nf3", O::Ambiguous,
                  "d2f3 g1f3|Nf3 is ambiguous: the knights on d2 and g1 can both go there"},
        TypedCase{"TwoRooks", kRooks, "Re2", O::Ambiguous,
                  "e1e2 e3e2|Re2 is ambiguous: the rooks on e1 and e3 can both go there"},
        TypedCase{"ThreeQueens", kThreeQueens, "Qxe1", O::Ambiguous,
                  "e4e1 h1e1 h4e1|Qxe1 is ambiguous: the queens on e4, h1 and h4 can all go "
                  "there"},
        TypedCase{"FileNotEnoughAmongThree", kThreeQueens, "Qhe1", O::Ambiguous,
                  "h1e1 h4e1|Qhe1 is ambiguous: the queens on h1 and h4 can both go there"},
        TypedCase{"PromotionPieceMissing", kPromote, "e8", O::Ambiguous,
                  "e7e8b e7e8n e7e8q e7e8r|e8 needs the piece the pawn becomes (Q, R, B or N)"},
        TypedCase{"PromotionPieceMissingCoordinates", kPromote, "e7e8", O::Ambiguous,
                  "e7e8b e7e8n e7e8q e7e8r|e7e8 needs the piece the pawn becomes (Q, R, B or "
                  "N)"},
        TypedCase{"NoKnight", kStart, "Nd4", O::NoSuchMove, "No knight can move to d4"},
        TypedCase{"BlockedBishop", kStart, "Bb5", O::NoSuchMove, "No bishop can move to b5"},
        TypedCase{"NoPawn", kStart, "e5", O::NoSuchMove, "No pawn can move to e5"},
        TypedCase{"OwnPieceOnTarget", kStart, "Ke2", O::NoSuchMove,
                  "There is a piece of your own on e2"},
        TypedCase{"WrongOrigin", kTwoKnights, "Nef3", O::NoSuchMove,
                  "No knight on the e-file can move to f3"},
        TypedCase{"WrongOriginRank", kRooks, "R2e2", O::NoSuchMove,
                  "No rook on rank 2 can move to e2"},
        TypedCase{"PinnedKnight", kPinnedKnight, "Ndf3", O::NoSuchMove,
                  "Ndf3 is not allowed in chess: it puts your king in check"},
        TypedCase{"CastlingBlocked", kStart, "O-O", O::NoSuchMove,
                  "O-O is not allowed in chess: there are pieces between the king and the rook"},
        TypedCase{"CastlingOutOfCheck", "r3k2r/8/8/8/8/8/8/R3K1r1 w Q - 0 1", "O-O-O",
                  O::NoSuchMove,
                  "O-O-O is not allowed in chess: the king may not castle out of check"},
        TypedCase{"CoordinatesChessRefuses", kStart, "e2e5", O::NoSuchMove,
                  "e2e5 is not allowed in chess: the piece cannot move that way"},
        TypedCase{"CoordinatesFromEmpty", kStart, "e3e4", O::NoSuchMove, "There is no piece on e3"},
        TypedCase{"LowerCasePieceIsNoMove", kStart, "nf3", O::NoSuchMove,
                  "\"nf3\" cannot be read as a move"},
        TypedCase{"Nonsense", kStart, "Zf3", O::NoSuchMove, "\"Zf3\" cannot be read as a move"},
        TypedCase{"OffTheBoard", kStart, "e9", O::NoSuchMove, "\"e9\" cannot be read as a move"},
        TypedCase{"Empty", kStart, "  ", O::NoSuchMove, "No move was typed"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TypedMoveGesture, OnlyCoordinatesGiveOne)
{
    // Chess refuses e2e5, yet the gesture goes to the program's own rules.
    const TypedMove coordinate = parseTypedMove("e2-e5");
    // Has to be fatal, because the next line dereferences the result.
    ASSERT_TRUE(coordinate.gesture());
    EXPECT_EQ(*coordinate.gesture(), move("e2e5"));
    EXPECT_EQ(*parseTypedMove("e7e8q").gesture(), move("e7e8q"));
    EXPECT_FALSE(parseTypedMove("Nf3").gesture());
    // This text names both squares too, but with a piece letter in front it is no plain pair of
    // coordinates.
    EXPECT_FALSE(parseTypedMove("Qh4xe1").gesture());
    EXPECT_FALSE(parseTypedMove("O-O").gesture());
}

} // namespace
