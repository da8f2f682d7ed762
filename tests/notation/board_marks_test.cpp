#include "board_fixture.h"
#include "files/game_file.h"
#include "files/new_game.h"
#include "notation/board_keys.h"
#include "notation/replay.h"

using namespace zugpost;
using namespace zugpost::test;

namespace {

class BoardMarks : public LogicTest {
protected:
    void SetUp() override { newGame(cx); }

    // The marks as squares: "e2 e4 -" for the last move from e2 to e4 and no king in check.
    QString marked() const
    {
        const auto name = [](int k) { return k < 0 ? QStringLiteral("-") : squareName(k); };
        const Screen::Marks& m = screen.marks;
        return name(m.lastMoveFrom) + u' ' + name(m.lastMoveTo) + u' ' + name(m.checkedKing);
    }
};

} // namespace

// The last move's squares and the king in check follow the game through moves, a check, a mate,
// take back, a replay of the saved game and New.
TEST_F(BoardMarks, FollowMovesCheckMateTakeBackAndReplay)
{
    const struct {
        const char* step;
        const char* marks;
    } rows[] = {
        {"e2e4", "e2 e4 -"},     {"e7e5 f1c4 b8c6 d1h5 g8f6", "g8 f6 -"},
        {"h5f7", "h5 f7 e8"}, // mate: the king stays marked
        {"takeback", "g8 f6 -"}, {"h5f7", "h5 f7 e8"},
        {"replay", "h5 f7 e8"},  {"takeback takeback", "d1 h5 -"},
        {"g8h6", "g8 h6 -"},     {"h5f7", "h5 f7 e8"}, // check, which the knight answers
        {"h6f7", "h6 f7 -"},     {"new", "- - -"},
    };
    const QString path = scratch.path("marks.zgp");
    for (const auto& row : rows) {
        for (const QString& step : QString::fromLatin1(row.step).split(u' ')) {
            if (step == "takeback") {
                takeBack(cx);
            } else if (step == "replay") {
                ASSERT_TRUE(saveGame(cx, path));
                screen.marks = Screen::Marks();
                loadGame(cx, path);
            } else if (step == "new") {
                shell.messageAnswers.push_back(MsgAnswer::No);
                newGame(cx);
            } else {
                playMoves(cx, step);
            }
        }
        EXPECT_EQ(marked(), QString::fromLatin1(row.marks)) << row.step;
    }
}

// A piece in hand marks the square it came from until it is put down, put back or times out;
// a replay lifts pieces without marking.
TEST_F(BoardMarks, HeldPieceMarksItsOwnSquareWhileHeld)
{
    pickUp(cx, cell("g1"));
    EXPECT_EQ(screen.marks.heldFrom, cell("g1"));
    putHeldPieceBack(cx); // the time-out
    EXPECT_EQ(screen.marks.heldFrom, -1);

    pickUp(cx, cell("g1"));
    mouseRelease(cx, cell("g1"), -1); // let go off the squares: still held
    EXPECT_EQ(screen.marks.heldFrom, cell("g1"));
    pickUp(cx, cell("b1")); // the stranded knight goes home first
    EXPECT_EQ(screen.marks.heldFrom, cell("b1"));
    mouseRelease(cx, cell("b1"), cell("c3"));
    EXPECT_EQ(screen.marks.heldFrom, -1);

    playMoves(cx, "e7e5");
    takeBack(cx); // replays b1c3
    EXPECT_EQ(screen.marks.heldFrom, -1);
    EXPECT_EQ(screen.marks.lastMoveTo, cell("c3"));
}

namespace {

class BoardKeys : public LogicTest {
protected:
    void SetUp() override { newGame(cx); }

    void keys(const QString& steps)
    {
        for (QChar c : steps) {
            switch (c.unicode()) {
            case 'u':
                moveCursor(cx, CursorStep::Up);
                break;
            case 'd':
                moveCursor(cx, CursorStep::Down);
                break;
            case 'l':
                moveCursor(cx, CursorStep::Left);
                break;
            case 'r':
                moveCursor(cx, CursorStep::Right);
                break;
            case ' ':
                pressAtCursor(cx);
                break;
            }
        }
    }
};

} // namespace

// The arrows go the ways of the screen in either view, stop at the edges, and reach the spare
// square left of the top row.
TEST_F(BoardKeys, CursorGoesTheWaysOfTheScreen)
{
    const struct {
        Side view;
        const char* from;
        const char* steps;
        const char* to;
    } rows[] = {
        {Side::White, "e2", "uu", "e4"},  {Side::White, "e2", "rrrr", "h2"},
        {Side::White, "e2", "ddd", "e1"}, {Side::White, "a8", "l", "b0"},
        {Side::White, "a7", "l", "a7"},   {Side::White, "b0", "ulld", "b0"},
        {Side::White, "b0", "r", "a8"},   {Side::Black, "e2", "uu", "e1"},
        {Side::Black, "e2", "dd", "e4"},  {Side::Black, "e2", "l", "f2"},
        {Side::Black, "h1", "l", "b0"},   {Side::Black, "b0", "r", "h1"},
    };
    for (const auto& row : rows) {
        game.record.sidePlayed = row.view;
        screen.cursor = cell(QString::fromLatin1(row.from));
        keys(QString::fromLatin1(row.steps));
        EXPECT_EQ(squareName(screen.cursor), QString::fromLatin1(row.to))
            << row.from << " " << row.steps;
    }
}

// Space picks up at the cursor and puts down there, through the pick-up and drop of the mouse:
// the move is judged, recorded and marked alike; on an empty square it lifts nothing.
TEST_F(BoardKeys, SpacePicksUpAndPutsDownAtTheCursor)
{
    screen.cursor = cell("e4");
    keys(" ");
    EXPECT_FALSE(interaction.hand.holding);

    screen.cursor = cell("e2");
    keys(" ");
    EXPECT_TRUE(interaction.hand.holding);
    EXPECT_EQ(screen.dragImage, cell("e2"));
    EXPECT_EQ(screen.marks.heldFrom, cell("e2"));
    EXPECT_EQ(screen.hints[cell("e4")], Screen::Hint::Chess);
    keys("uu ");
    EXPECT_FALSE(interaction.hand.holding);
    EXPECT_EQ(game.board[cell("e4")].piece, piece("P"));
    EXPECT_EQ(game.record.moves[1].half[0].notation, "e4");
    EXPECT_EQ(screen.marks.lastMoveTo, cell("e4"));

    // A piece stranded by the mouse goes home before the cursor's piece is lifted.
    pickUp(cx, cell("g8"));
    mouseRelease(cx, cell("g8"), -1);
    screen.cursor = cell("b8");
    keys(" ");
    EXPECT_EQ(game.board[cell("g8")].piece, piece("n"));
    EXPECT_EQ(interaction.hand.from, cell("b8"));
}
