// Every truncation of a saved game and every single-byte corruption of it opens without a
// crash, a hang or a leak (the sanitizer build checks the last), and leaves a game whose record
// and position agree.
#include "board_fixture.h"
#include "core/board_setup.h"
#include "files/game_file.h"
#include "notation/drop.h"
#include "notation/pickup.h"
#include "notation/replay.h"
#include "scratch.h"

using namespace zugpost;
using namespace zugpost::test;

namespace {

// The program's state around one opened file.
struct Session {
    Game game;
    Screen screen;
    FakeShell shell;
    Interaction interaction;
    Context cx{game, interaction, screen, shell};
    Session()
    {
        setUpBoard(cx);
        game.record.title = QStringLiteral("Before");
        // A corruption may turn on the launch request: it is refused.
        shell.messageAnswers = {MsgAnswer::No, MsgAnswer::No};
    }
};

int halfMovesPlayed(const Game& g)
{
    int count = 0;
    for (int i = 1; i <= g.record.upperBound(); ++i)
        count += 1 + (g.record.moves[i].half[1].fromSquare != -1);
    return count;
}

bool samePosition(const Game& a, const Game& b)
{
    for (int k = 0; k < 64; ++k)
        if (a.board[k] != b.board[k])
            return false;
    return a.sideToMove == b.sideToMove;
}

// The game is played by the movement rules, without chess's question.
class DamagedFile : public LogicTest {
protected:
    void SetUp() override { shell.answerChessQuestions = MsgAnswer::Yes; }

    // Six rows with an en passant capture, a promotion with capture and a castling; White
    // has the last move.
    QByteArray savedGame()
    {
        static const char* const moves[][2] = {
            {"e2", "e4"}, {"g8", "h6"}, {"e4", "e5"}, {"d7", "d5"}, {"e5", "d6"}, {"e7", "e6"},
            {"d6", "c7"}, {"f8", "e7"}, {"c7", "d8"}, {"e8", "g8"}, {"a2", "a3"}};
        setUpBoard(cx);
        shell.promotionAnswers = {PieceKind::Queen};
        for (const auto& m : moves) {
            pickUp(cx, cell(m[0]));
            dropPiece(cx, cell(m[1]));
        }
        EXPECT_EQ(game.record.upperBound(), 6);
        // The special moves were made: d5 taken en passant, a queen on d8, Black castled.
        EXPECT_EQ(game.board[cell("d5")].piece, piece(""));
        EXPECT_EQ(game.board[cell("d8")].piece, piece("Q"));
        EXPECT_EQ(game.board[cell("g8")].piece, piece("k"));
        EXPECT_EQ(game.board[cell("f8")].piece, piece("r"));
        game.record.title = QStringLiteral("Club game, round 2");
        const QString path = scratch.path(QStringLiteral("whole.zgp"));
        EXPECT_TRUE(saveGame(cx, path));
        return readFile(path);
    }

    // Opens `bytes` in a fresh program; the half-moves kept, or -1 when the file was refused.
    // Adds a failure naming `what` when the outcome is unsound.
    int open(const QByteArray& bytes, const std::string& what)
    {
        const QString path = scratch.path(QStringLiteral("damaged.zgp"));
        writeFile(path, bytes);
        Session s;
        loadGame(s.cx, path);
        const Game& g = s.game;
        if (s.shell.messages().contains(QStringLiteral("Data file is not valid."))) {
            Session untouched;
            EXPECT_EQ(g.record.upperBound(), 0) << what;
            EXPECT_TRUE(samePosition(g, untouched.game)) << what;
            EXPECT_EQ(s.game.record.title, QStringLiteral("Before")) << what;
            return -1;
        }
        for (int i = 1; i <= g.record.upperBound(); ++i) {
            const HalfMove& white = g.record.moves[i].half[0];
            const HalfMove& black = g.record.moves[i].half[1];
            EXPECT_TRUE(white.fromSquare >= 0 && white.fromSquare <= 63) << what << ", row " << i;
            EXPECT_TRUE(black.fromSquare >= -1 && black.fromSquare <= 63) << what << ", row " << i;
            EXPECT_TRUE(i == g.record.upperBound() || black.fromSquare != -1)
                << what << ", row " << i;
        }
        EXPECT_EQ(g.sideToMove, halfMovesPlayed(g) % 2 == 0 ? Side::White : Side::Black) << what;
        EXPECT_FALSE(g.gameModified) << what;

        // The record that was kept replays whole onto the same position.
        Session again;
        again.game.record.moves = g.record.moves;
        again.game.record.sidePlayed = g.record.sidePlayed;
        replayGame(again.cx);
        EXPECT_EQ(again.game.record.upperBound(), g.record.upperBound()) << what;
        EXPECT_TRUE(samePosition(again.game, g)) << what;
        return halfMovesPlayed(g);
    }
};

TEST_F(DamagedFile, EveryTruncationOpensAndKeepsWhatItHolds)
{
    const QByteArray whole = savedGame();
    ASSERT_GT(whole.size(), 200);
    ASSERT_EQ(open(whole, "the whole file"), 11);

    int before = -1;
    for (qsizetype length = 0; length <= whole.size() && !HasFailure(); ++length) {
        const int kept = open(whole.left(length), "cut to " + std::to_string(length) + " bytes");
        // A longer piece of the same file never yields fewer moves.
        EXPECT_GE(kept, before) << "cut to " << length << " bytes";
        before = kept;
    }
    EXPECT_EQ(before, 11);
}

TEST_F(DamagedFile, EverySingleByteCorruptionOpens)
{
    const QByteArray whole = savedGame();
    // Separators, a quote, a line end, a sign, a digit, a NUL and a byte that is no UTF-8.
    const char values[] = {',', '"', '\n', '-', '9', '\0', '\xe9'};
    for (qsizetype at = 0; at < whole.size() && !HasFailure(); ++at) {
        for (char value : values) {
            if (whole[at] == value)
                continue;
            QByteArray damaged = whole;
            damaged[at] = value;
            open(damaged,
                 "byte " + std::to_string(at) + " set to " + std::to_string(int(uchar(value))));
        }
    }
}

} // namespace
