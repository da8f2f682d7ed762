/*
 * Tests PGN in both directions. A record goes through exportRecord() to moves, result and comment
 * and through writePgn() to text; text goes through readPgn() to games and faults and through
 * importPgnGame() to moves and a final position. The round-trip tests join the two chains and ask
 * for the same moves and the same position at the end. Text that cannot be parsed is reported in
 * the faults of readPgn(), which still returns the other games, while a move that cannot be played
 * comes out later, in importPgnGame().
 */
#include "board_fixture.h"
#include "notation/pgn.h"
#include "pgn_games.h"
#include "rules/san.h"

#include <ostream>

using namespace zugpost;
using namespace zugpost::test;

namespace {

ChessPosition position(const char* fen)
{
    return ChessPosition::fromFen(QString::fromLatin1(fen)).value_or(ChessPosition());
}

QStringList sans(const char* text)
{
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

// The faults of a reading, one a line, for a failure's message.
std::string faultsOf(const PgnReadResult& r)
{
    std::string text;
    // The number goes in first: the second arg() would otherwise also replace a %2 that stands
    // inside the fault's text.
    for (const PgnFault& f : r.faults)
        text += QStringLiteral("line %1: %2\n").arg(f.line).arg(f.what).toStdString();
    return text;
}

// --- Writer ----------------------------------------------------------------------------------

TEST(PgnWriter, WritesExportFormat)
{
    PgnGame g;
    // The tags are given out of order to show that the seven standard ones come first in their
    // fixed order, a missing one as a question mark, and Annotator after them. Quotes and
    // backslashes in a value each get a backslash.
    g.tags = {{"White", "Anna \"Ace\" Berg"},
              {"Annotator", "C:\\games"},
              {"Event", "Club \\ Cup"},
              {"Date", "2026.01.02"},
              {"Result", "1-0"}};
    g.moves = sans("e4 e5 Nf3 Nc6 Bb5 a6");
    // A closing brace would end the comment early, so it is dropped, and each run of white space
    // becomes one space.
    g.finalComment = "Black   thinks}\nlong";
    // The result field wins over the Result tag: * is written in both places although the tag
    // above says 1-0.
    g.result = "*";
    EXPECT_EQ(writePgn(g), "[Event \"Club \\\\ Cup\"]\n"
                           "[Site \"?\"]\n"
                           "[Date \"2026.01.02\"]\n"
                           "[Round \"?\"]\n"
                           "[White \"Anna \\\"Ace\\\" Berg\"]\n"
                           "[Black \"?\"]\n"
                           "[Result \"*\"]\n"
                           "[Annotator \"C:\\\\games\"]\n"
                           "\n"
                           "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 {Black thinks long} *\n");
}

TEST(PgnWriter, EmptyGameHasRosterAndResult)
{
    PgnGame g;
    g.result = "nonsense";
    EXPECT_EQ(writePgn(g), "[Event \"?\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"?\"]\n"
                           "[White \"?\"]\n[Black \"?\"]\n[Result \"*\"]\n\n*\n");
}

TEST(PgnWriter, NumbersFromTheFenTag)
{
    PgnGame g;
    // The FEN has Black to move at move 12, so the numbering starts with 12... and goes on with
    // 13. for White.
    g.tags = {{"SetUp", "1"}, {"FEN", "4k3/8/8/8/8/8/8/4K3 b - - 0 12"}};
    g.moves = sans("Kd7 Ke2 Kc6");
    g.result = "1/2-1/2";
    EXPECT_TRUE(writePgn(g).endsWith("\n\n12... Kd7 13. Ke2 Kc6 1/2-1/2\n"));
}

// A long game with a long comment: no line over the limit, and it reads back move for move.
TEST(PgnWriter, KeepsLinesShortAndReadsBack)
{
    QVector<RecordedMove> record;
    ChessPosition pos = ChessPosition::start();
    for (int ply = 0; ply < 300; ++ply) {
        const ChessMoveList moves = legalMoves(pos);
        // Mate or stalemate leaves no move, and the remainder below would divide by zero.
        if (moves.isEmpty())
            break;
        // A fixed walk instead of a random one, so that each run plays the same game: at ply 0 the
        // index is 3 of the 20 legal moves. The remainder keeps the index inside the list.
        const ChessMove m = moves[(ply * 7 + 3) % moves.size()];
        record << RecordedMove{m, QString()};
        pos = makeMove(pos, m);
    }
    const RecordExport ex = exportRecord(ChessPosition::start(), record);
    ASSERT_EQ(ex.san.size(), record.size());
    PgnGame g;
    g.moves = ex.san;
    g.result = ex.result;
    // The 40 short words let the writer break at spaces, but the 100 characters without a space
    // cannot fit on a line of 79, so it has to break inside that word.
    g.finalComment = QString("word ").repeated(40) + QString(100, u'x');
    const QString text = writePgn(g);
    for (const QString& line : text.split(u'\n'))
        EXPECT_LE(line.size(), 79) << line.toStdString();

    const PgnReadResult read = readPgn(text);
    ASSERT_TRUE(read.faults.isEmpty()) << faultsOf(read);
    ASSERT_EQ(read.games.size(), 1);
    EXPECT_EQ(read.games[0].moves, ex.san);
    const PgnImport im = importPgnGame(read.games[0]);
    ASSERT_TRUE(im.ok) << im.error.toStdString();
    ASSERT_EQ(im.moves.size(), record.size());
    for (int i = 0; i < record.size(); ++i)
        EXPECT_EQ(im.moves[i], record[i].move) << i;
    EXPECT_EQ(im.final, pos);
}

// --- From the record -------------------------------------------------------------------------

TEST(PgnRecordExport, RoundTripOfEveryTableGame)
{
    for (const RecordGame& g : kRecordGames) {
        RecordExport ex;
        const QString text = exportedPgn(g, &ex);
        // The writer may break a line inside the expected text, so line breaks become spaces
        // first. This is done in a copy, since replace() changes its string and text is read again
        // below.
        EXPECT_TRUE(QString(text).replace(u'\n', u' ').contains(QLatin1String(g.shows)))
            << text.toStdString();
        const PgnReadResult read = readPgn(text);
        ASSERT_TRUE(read.faults.isEmpty() && read.games.size() == 1) << g.name;
        EXPECT_EQ(read.games[0].moves, ex.san) << g.name;
        EXPECT_EQ(read.games[0].result, ex.result) << g.name;
        const PgnImport im = importPgnGame(read.games[0]);
        ASSERT_TRUE(im.ok) << g.name << ": " << im.error.toStdString();
        const QVector<RecordedMove> record = recordOf(g.moves);
        for (int i = 0; i < im.moves.size(); ++i)
            EXPECT_EQ(im.moves[i], record[i].move) << g.name << " " << i;
        EXPECT_EQ(im.final, ex.final) << g.name;
    }
}

// start is a FEN, moves are pairs of squares such as e2e4, and comment is empty unless the export
// stops at a move that chess does not allow.
struct ExportCase {
    const char* name;
    const char* start;
    const char* moves;
    const char* san;
    const char* result;
    const char* comment;
};

void PrintTo(const ExportCase& c, std::ostream* os)
{
    *os << c.name;
}

class RecordExportCase : public ::testing::TestWithParam<ExportCase> {};

TEST_P(RecordExportCase, GivesMovesResultAndComment)
{
    const ExportCase& c = GetParam();
    QVector<RecordedMove> record = recordOf(c.moves);
    // The comment quotes the record's own notation when there is one, here Nb0, and otherwise the
    // two squares, as d7-e8 in KingCaptureWithoutNotation.
    if (!record.isEmpty() && record.back().move.to == kSpare)
        record.back().notation = "Nb0";
    const RecordExport ex = exportRecord(position(c.start), record);
    EXPECT_EQ(ex.san.join(u' '), c.san);
    EXPECT_EQ(ex.result, c.result);
    EXPECT_EQ(ex.comment, c.comment);
    EXPECT_EQ(ex.stopIndex < 0, QByteArray(c.comment).isEmpty());
}

const char* const kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// The number in a comment is that of the refused move: after three half moves from the start it is
// 2... for Black, after two it is 2. for White, and KingCaptureWithoutNotation takes its 12 from
// the FEN. The refused move and what follows it stay out of the moves, and the result is *.
INSTANTIATE_TEST_SUITE_P(
    Pgn, RecordExportCase,
    ::testing::Values(
        ExportCase{"BlackMates", kStartFen, "f2f3 e7e5 g2g4 d8h4", "f3 e5 g4 Qh4#", "0-1", ""},
        ExportCase{"WhiteMates", kStartFen, "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7",
                   "e4 e5 Bc4 Nc6 Qh5 Nf6 Qxf7#", "1-0", ""},
        ExportCase{"Stalemate", "7k/5Q2/8/6K1/8/8/8/8 w - - 0 40", "g5g6", "Kg6", "1/2-1/2", ""},
        ExportCase{"GoesOn", kStartFen, "e2e4 e7e5", "e4 e5", "*", ""},
        ExportCase{"SpareSquareStopsTheExport", kStartFen, "e2e4 e7e5 g1f3 b8b0", "e4 e5 Nf3", "*",
                   "2... Nb0: not allowed in chess (it uses the spare square); the game goes on "
                   "from here outside the rules"},
        ExportCase{"KingCaptureWithoutNotation", "4k3/3K4/8/8/8/8/8/8 w - - 0 12", "d7e8", "", "*",
                   "12. d7-e8: not allowed in chess (it captures the king); the game goes on "
                   "from here outside the rules"},
        ExportCase{"MovesAfterTheStopAreLeftOut", kStartFen, "e2e4 e7e5 e1e3 d7d5", "e4 e5", "*",
                   "2. e1-e3: not allowed in chess (the piece cannot move that way); the game "
                   "goes on from here outside the rules"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class RecordOfGame : public LogicTest {
protected:
    void SetUp() override { setUpBoard(cx); }
};

// A game played through the program's own rules exports as chess writes it.
TEST_F(RecordOfGame, ProgramGameExports)
{
    // The line includes an en passant capture, e5d6, and castling, given as the king's two squares
    // e1g1; they must come out as exd6 and O-O.
    playMoves(cx, "e2e4 a7a6 e4e5 d7d5 e5d6 c7d6 g1f3 g8f6 f1e2 e7e6 e1g1");
    const QVector<RecordedMove> record = recordedMoves(game.record);
    ASSERT_EQ(record.size(), 11);
    EXPECT_EQ(record[0].notation, "e4");
    const RecordExport ex = exportRecord(ChessPosition::start(), record);
    EXPECT_EQ(ex.san.join(u' '), "e4 a6 e5 d5 exd6 cxd6 Nf3 Nf6 Be2 e6 O-O");
    EXPECT_EQ(ex.final, chessPositionOf(game));
}

TEST_F(RecordOfGame, SkipsEmptyHalvesAndReadsPromotions)
{
    game.record.moves.resize(3);
    // A from square of -1 marks a half move that was not played, so three of the four halves set
    // here reach the record.
    game.record.moves[1].half[0] = halfMove(-1, 0, "", "", "False", "");
    game.record.moves[1].half[1] = halfMove(12, 28, "p", "", "False", "e5");
    // Squares count from a8 as 0, rank by rank, to h1 as 63: 9 to 0 is b7 to a8, and 49 to 57 is
    // b2 to b1. The promotion letter is read in either case, and False means none.
    game.record.moves[2].half[0] = halfMove(9, 0, "P", "r", "Q", "bxa8Q");
    game.record.moves[2].half[1] = halfMove(49, 57, "p", "", "n", "b1N");
    const QVector<RecordedMove> record = recordedMoves(game.record);
    ASSERT_EQ(record.size(), 3);
    EXPECT_EQ(record[0].move, (ChessMove{12, 28, std::nullopt}));
    EXPECT_EQ(record[1].move, (ChessMove{9, 0, PieceKind::Queen}));
    EXPECT_EQ(record[2].move, (ChessMove{49, 57, PieceKind::Knight}));
    EXPECT_EQ(record[2].notation, "b1N");
}

// --- Reader ----------------------------------------------------------------------------------

TEST(PgnReader, SkipsCommentsVariationsNagsAndEscapes)
{
    // Read as moves, these extras would do damage: the ( after the semicolon would open a
    // variation that never closes, and the 1-0 in the nested variation would end the game. 4.Ba4
    // has no space after its number and must still give the move.
    const PgnReadResult r =
        readPgn("[Event \"A \\\"quoted\\\" \\\\ name\"]\n"
                "[White \"W\"]\n"
                "% an escape line [not a tag\n"
                "\n"
                "1. e4 {a comment\n"
                "over two lines} e5 $1 2. Nf3!? Nc6 ; to the end of the line (1... x\n"
                "3. Bb5 (3. Bc4 Bc5 (3... Nf6 4. d3 1-0) 4. c3) 3... a6?! 4.Ba4 $14 *\n");
    ASSERT_TRUE(r.faults.isEmpty()) << faultsOf(r);
    ASSERT_EQ(r.games.size(), 1);
    const PgnGame& g = r.games[0];
    EXPECT_EQ(g.tags, (QVector<PgnTag>{{"Event", "A \"quoted\" \\ name"}, {"White", "W"}}));
    EXPECT_EQ(g.moves.join(u' '), "e4 e5 Nf3 Nc6 Bb5 a6 Ba4");
    EXPECT_EQ(g.result, "*");
    EXPECT_EQ(g.line, 1);
}

TEST(PgnReader, SeveralGamesWithBomAndCrLf)
{
    // The byte order mark must not hide the first tag. The third game has no tags and begins after
    // the second one's result. The fourth has no result after its moves, so the next tag ends it
    // and its Result tag supplies the 1-0. The fifth is a tag alone and gets *.
    const PgnReadResult r =
        readPgn(QString(QChar(0xFEFF)) + "[Event \"One\"]\r\n\r\n1. d4 d5 1-0\r\n\r\n"
                                         "[Event \"Two\"]\r\n\r\n1. c4 {x} 0-1\r\n\r\n"
                                         "1. e4 1/2-1/2\r\n"
                                         "[Event \"Four\"]\r\n[Result \"1-0\"]\r\n1. f4\r\n"
                                         "[Event \"Five\"]\r\n");
    ASSERT_TRUE(r.faults.isEmpty()) << faultsOf(r);
    ASSERT_EQ(r.games.size(), 5);
    const char* const moves[] = {"d4 d5", "c4", "e4", "f4", ""};
    const char* const results[] = {"1-0", "0-1", "1/2-1/2", "1-0", "*"};
    const int lines[] = {1, 5, 9, 10, 13};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(r.games[i].moves.join(u' '), moves[i]) << i;
        EXPECT_EQ(r.games[i].result, results[i]) << i;
        EXPECT_EQ(r.games[i].line, lines[i]) << i;
    }
    EXPECT_EQ(r.games[1].tag("Event"), "Two");
}

struct MalformedCase {
    const char* name;
    const char* text;
    int line;
    const char* error;
    // Counts the row's readable games ahead of the Next that the test adds, even one that follows
    // the damaged game: two in CommentRunsIntoTheNextGame.
    int gamesBefore;
};

void PrintTo(const MalformedCase& c, std::ostream* os)
{
    *os << c.name;
}

class PgnMalformed : public ::testing::TestWithParam<MalformedCase> {};

// A game that cannot be read is named with its line and the reason, and the next game is read.
TEST_P(PgnMalformed, NamesTheDamagedGameAndReadsOn)
{
    const PgnReadResult r =
        readPgn(QString::fromLatin1(GetParam().text) + "\n[Event \"Next\"]\n\n1. d4 d5 *\n");
    ASSERT_EQ(r.faults.size(), 1) << faultsOf(r);
    EXPECT_EQ(r.faults[0].line, GetParam().line);
    EXPECT_EQ(r.faults[0].what, GetParam().error);
    ASSERT_EQ(r.games.size(), GetParam().gamesBefore + 1);
    EXPECT_EQ(r.games.last().tag("Event"), "Next");
    EXPECT_EQ(r.games.last().moves.join(u' '), "d4 d5");
}

INSTANTIATE_TEST_SUITE_P(
    Pgn, PgnMalformed,
    ::testing::Values(MalformedCase{"TagValueNotClosed", "[Event \"Open\n1. e4 *\n", 1,
                                    "the tag Event is not closed", 0},
                      MalformedCase{"TagBracketMissing",
                                    "[Site \"x\"]\n[Event \"Open\" x]\n[White \"A\"]\n\n1. e4 *\n",
                                    2, "the tag Event is not closed", 0},
                      MalformedCase{"TagWithoutName", "[ \"x\"]\n", 1, "a tag has no name", 0},
                      MalformedCase{"TagWithoutQuotes", "[Event Open]\n", 1,
                                    "the tag Event has no value in quotes", 0},
                      MalformedCase{"CommentNotClosed", "[Event \"x\"]\n\n1. e4 {never\nclosed\n",
                                    3, "a comment is not closed", 0},
                      // A comment that runs into the next game's tags after an empty line is not
                      // closed, even when a later comment closes it.
                      MalformedCase{"CommentRunsIntoTheNextGame",
                                    "1. e4 e5 *\n\n[Event \"x\"]\n\n1. e4 {never closed e5 *\n\n"
                                    "[Event \"y\"]\n\n1. c4 {a comment} *\n",
                                    5, "a comment is not closed", 2},
                      MalformedCase{"VariationNotClosed", "1. e4 (1. d4 (1. c4)\n2. Nf3 *\n", 1,
                                    "a variation is not closed", 0},
                      MalformedCase{"VariationNeverOpened", "1. e4 e5 *\n\n1. e4 ) e5 *\n", 3,
                                    "a variation is closed that was never opened", 1},
                      MalformedCase{"NagWithoutNumber", "1. e4 $ e5 *\n", 1, "a NAG has no number",
                                    0},
                      MalformedCase{"NullMoveInTheMainLine", "[Event \"x\"]\n\n1. e4 -- 2. d4 *\n",
                                    3, "a null move (--) stands in the main line", 0},
                      MalformedCase{"StrayCharacter", "1. e4 e5\n2. Nf3 @ *\n", 2,
                                    "unexpected character '@'", 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// What players write beside the moves: whatever a variation holds, the en passant mark, a
// result with an en dash.
TEST(PgnReader, PassesByWhatPlayersWriteBesideTheMoves)
{
    // The -- and @ that damage a game in its main line are passed over inside a variation.
    // Comments are still recognised there, so the ) between the braces closes nothing. The en
    // passant mark is dropped both apart and joined, and cxd3e.p. gives cxd3.
    const PgnReadResult r = readPgn(
        "[Event \"x\"]\n[Result \"1\u20130\"]\n\n1. e4 (1. d4 -- 2. c4 [%clk 0:01] @ {a ) in a "
        "comment} (2... Zz9 --)) e6 2. e5 d5 3. exd6 e.p. c5 4. dxc7 b5 5. cxb8=Q bxc4 6. d4 "
        "cxd3e.p. 1\u20130\n\n[Event \"y\"]\n\n1. e4 *\n");
    ASSERT_TRUE(r.faults.isEmpty()) << faultsOf(r);
    ASSERT_EQ(r.games.size(), 2);
    EXPECT_EQ(r.games[0].moves.join(u' '), "e4 e6 e5 d5 exd6 c5 dxc7 b5 cxb8=Q bxc4 d4 cxd3");
    EXPECT_EQ(r.games[0].result, "1-0");
    EXPECT_EQ(r.games[1].moves.join(u' '), "e4");
}

// --- Import ----------------------------------------------------------------------------------

struct ImportCase {
    const char* name;
    const char* pgn;
    // Counts half moves from 0, so 3 is Black's second move. It is -1 when no move failed, which
    // includes a bad FEN tag.
    int failedIndex;
    const char* error;
};

void PrintTo(const ImportCase& c, std::ostream* os)
{
    *os << c.name;
}

class PgnImportCase : public ::testing::TestWithParam<ImportCase> {};

TEST_P(PgnImportCase, StopsAtTheFirstBadMove)
{
    const PgnReadResult r = readPgn(GetParam().pgn);
    ASSERT_TRUE(r.faults.isEmpty() && r.games.size() == 1) << faultsOf(r);
    const PgnImport im = importPgnGame(r.games[0]);
    EXPECT_EQ(im.ok, QByteArray(GetParam().error).isEmpty());
    EXPECT_EQ(im.failedIndex, GetParam().failedIndex);
    EXPECT_EQ(im.error, GetParam().error);
    // The moves before the bad one are kept, so their count equals the index of the failure.
    if (im.failedIndex >= 0) {
        EXPECT_EQ(im.moves.size(), im.failedIndex);
    }
}

// Zf5 passes readPgn() without a fault and is refused only when the move is looked up on the
// board. In FromTheFenTag the numbering starts at 30, so index 2, White's second move, is named as
// 31.
INSTANTIATE_TEST_SUITE_P(
    Pgn, PgnImportCase,
    ::testing::Values(
        ImportCase{"AllLegal", "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 *", -1, ""},
        ImportCase{"CastlingRefused", "1. e4 e5 2. Nf3 Nc6 3. O-O-O *", 4,
                   "Move 3. O-O-O is not a legal move: there are pieces between the king and the "
                   "rook"},
        ImportCase{"NoSuchPiece", "1. e4 e5 2. Nf3 Nxe4 *", 3,
                   "Move 2... Nxe4 is not a legal move: no knight can move to e4"},
        ImportCase{"Unreadable", "1. e4 Zf5 *", 1, "Move 1... Zf5 cannot be read as a move"},
        ImportCase{"Ambiguous", "1. Nf3 d5 2. d3 e5 3. Nd2 *", 4,
                   "Move 3. Nd2 is ambiguous: the knights on b1 and f3 can both go there"},
        ImportCase{"PinnedPiece", "1. e4 d5 2. Bb5+ Nd7 3. d3 Nb6 *", 5,
                   "Move 3... Nb6 is not a legal move: it puts your king in check"},
        ImportCase{"FromTheFenTag",
                   "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 30\"]\n"
                   "30. e4 Ke7 31. e6 *",
                   2, "Move 31. e6 is not a legal move: no pawn can move to e6"},
        ImportCase{"BadFenTag", "[FEN \"4k3/8/8 w - -\"]\n1. e4 *", -1,
                   "The FEN tag is not a position: the placement does not have eight ranks of "
                   "eight squares"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PgnImport, PlaysFromTheFenTag)
{
    const PgnImport im = importPgnGame(
        readPgn("[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 30\"]\n30. e4 Kd7 *").games.value(0));
    ASSERT_TRUE(im.ok);
    // The pawn move sets the half-move clock to 0 and Kd7 makes it 1; the move number goes from 30
    // to 31 after Black's move.
    EXPECT_EQ(im.final.fen(), "8/3k4/8/8/4P3/8/8/4K3 w - - 1 31");
}

} // namespace
