/*
 * Checks how cells map to grid codes, names and places on the screen, and what laying out the
 * board, turning it and starting a new game change or leave alone. The fixture lays out a board
 * before each of its tests, which then edits the shared state, runs a command on cx and reads the
 * state back. Dialog answers are queued in shell before the command that needs them, and
 * shell.calls records the dialogs shown. The gameModified flag ties these together: the layout
 * clears it, turning sets it, and newGame asks about saving when it is set.
 */
#include "core/board_setup.h"
#include "files/file_commands.h"
#include "files/new_game.h"
#include "scratch.h"

using namespace zugpost;
using namespace zugpost::test;

namespace {

class BoardSetup : public LogicTest {
protected:
    void SetUp() override { setUpBoard(cx); }
};

// The coordinates along the board's edges, left to right and top to bottom.
QString coordinates(Side view)
{
    QString out;
    // Here i counts places along the screen edge, not files of the board, so for Black i = 0 gives
    // "h" and, in the second loop, "1".
    for (int i = 0; i < 8; ++i)
        out += fileLetterShown(i, view);
    out += u' ';
    for (int i = 0; i < 8; ++i)
        out += rankDigitShown(i, view);
    return out;
}

} // namespace

TEST(GridCode, FormulasHoldForEveryCell)
{
    EXPECT_EQ(gridCodeOf(0), 11);  // a8
    EXPECT_EQ(gridCodeOf(7), 81);  // h8
    EXPECT_EQ(gridCodeOf(56), 18); // a1
    EXPECT_EQ(gridCodeOf(63), 88); // h1
    EXPECT_EQ(gridCodeOf(4), 51);  // e8
    EXPECT_EQ(gridCodeOf(60), 58); // e1
    // The column gives the tens digit and the row, counted from the top, the units digit. For k =
    // 60 the column is 4 and the row 7, so the code is 10 * 5 + 8 = 58. The units therefore run
    // against the rank number: 8 stands for rank 1.
    for (int k = 0; k < 64; ++k) {
        EXPECT_EQ(gridCodeOf(k), 10 * (k % 8 + 1) + k / 8 + 1) << k;
        EXPECT_EQ(cellOfGridCode(gridCodeOf(k)), k) << k;
    }
    EXPECT_EQ(squareName(0), "a8");
    EXPECT_EQ(squareName(63), "h1");
    // The spare cell gets a name that no square on the board can have, since ranks start at 1.
    EXPECT_EQ(squareName(kSpare), "b0");
}

TEST_F(BoardSetup, WritesStartPositionAndCodes)
{
    // Sixteen black men, 32 empty cells and sixteen white men make 64 characters in cell order, so
    // expected[k] belongs to cell k and index 0 is a8.
    const QString expected = "rnbqkbnrpppppppp" + QString(32, u'.') + "PPPPPPPPRNBQKBNR";
    for (int k = 0; k < 64; ++k) {
        const Occupant letter = occupantOfText(QString(expected[k]));
        EXPECT_EQ(game.board[k].piece, letter) << k;
        EXPECT_EQ(screen.pictures[k], letter) << k;
        EXPECT_EQ(game.board[k].gridCode, gridCodeOf(k)) << k;
    }
    EXPECT_EQ(game.sideToMove, Side::White);
    EXPECT_FALSE(game.gameModified);
}

// Where the squares stand and the coordinates around the board follow the side played.
TEST(BoardView, WhitesViewAndItsPointReflection)
{
    for (int k = 0; k < 64; ++k) {
        for (Side view : {Side::White, Side::Black}) {
            const ShownSquare at = shownSquare(k, view);
            EXPECT_EQ(cellShownAt(at.row, at.column, view), k) << k;
        }
        EXPECT_EQ(shownSquare(k, Side::White), (ShownSquare{k / 8, k % 8})) << k;
        // Black's view is White's turned by half a circle: cell 0 is shown to Black at row 7,
        // column 7, where White sees cell 63.
        EXPECT_EQ(shownSquare(k, Side::Black), shownSquare(63 - k, Side::White)) << k;
    }
    EXPECT_EQ(coordinates(Side::White), "abcdefgh 87654321");
    EXPECT_EQ(coordinates(Side::Black), "hgfedcba 12345678");
}

TEST_F(BoardSetup, TurnIsTheOtherSideAndChangesTheGameOnly)
{
    // Full copies taken before the turn are compared afterwards, because turning may change the
    // side played and the modified flag but no cell, picture, move or side to move.
    const Game before = game;
    const Screen screenBefore = screen;
    turnBoard(cx);

    EXPECT_EQ(game.record.sidePlayed, Side::Black);
    EXPECT_TRUE(game.gameModified);
    for (int k = 0; k < kCellCount; ++k) {
        EXPECT_EQ(game.board[k], before.board[k]) << k;
        EXPECT_EQ(screen.pictures[k], screenBefore.pictures[k]) << k;
    }
    EXPECT_EQ(game.record.moves, before.record.moves);
    EXPECT_EQ(game.sideToMove, before.sideToMove);

    // A second turn must lead back to White, which shows that the command toggles the side instead
    // of setting Black.
    turnBoard(cx);
    EXPECT_EQ(game.record.sidePlayed, Side::White);
}

TEST_F(BoardSetup, NewBoardLeavesTheSidePlayed)
{
    turnBoard(cx);
    // Cell 20 is row 2, column 4, which is e6 and empty in the start position, so a queen left
    // there would show that the layout skipped it.
    setCell(cx, 20, piece("Q"));
    setUpBoard(cx);
    EXPECT_EQ(game.record.sidePlayed, Side::Black);
    EXPECT_FALSE(game.gameModified);
    EXPECT_EQ(game.board[20].piece, piece(""));
    EXPECT_FALSE(screen.busy);
}

TEST_F(BoardSetup, NewKeepsSpareSquareAndNotationAndEmptiesGameAndMailOptions)
{
    // The spare cell lies outside the 64 squares laid out anew, so its piece has to survive. Its
    // grid code stays 0, which no square has, as theirs run from 11 to 88.
    setCell(cx, kSpare, piece("n"));
    game.record.moves.resize(3);
    game.gamePath = "/tmp/x.zgp";
    game.record.sidePlayed = Side::Black;
    // The mail options get values that differ from the defaults, so that an option newGame forgets
    // to reset shows up in the comparison below.
    game.mailOptionsSet = true;
    game.mailOptionsFromFile = true;
    game.record.mailOptions.mailTo = "opponent@example.org";
    game.record.mailOptions.mailFile = "/home/me/.bashrc";
    game.record.mailOptions.launchAfterSend = true;
    game.record.mailOptions.launchApp = "sh -c evil";
    game.record.mailOptions.notationStyle = Notation::Coordinate;
    interaction.noteText = "hello";
    game.record.title = "Club game";
    screen.menuSaveEnabled = true;
    screen.moveList = QStringList{"01. e4, \te5"};

    newGame(cx); // unchanged game: no prompt

    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_EQ(game.board[kSpare].piece, piece("n"));
    EXPECT_EQ(screen.pictures[kSpare], piece("n"));
    EXPECT_EQ(game.board[kSpare].gridCode, 0);
    // Two entries read as an upper bound of 1 elsewhere in these tests, so 0 means that a new game
    // keeps one entry in the move list rather than none.
    EXPECT_EQ(game.record.upperBound(), 0);
    EXPECT_EQ(game.gamePath, "");
    EXPECT_EQ(game.record.sidePlayed, Side::White);
    EXPECT_FALSE(game.mailOptionsSet);
    EXPECT_FALSE(game.mailOptionsFromFile);
    // Nothing of the old opponent's options can be sent with or saved into the new game.
    MailOptionsValues expected;
    // Comparing whole values against defaults with just the notation changed also covers options
    // that this test never set.
    expected.notationStyle = Notation::Coordinate;
    EXPECT_EQ(game.record.mailOptions, expected);
    EXPECT_EQ(interaction.noteText, "hello");
    EXPECT_EQ(game.record.title, "");
    EXPECT_EQ(screen.caption, "Zugpost");
    EXPECT_FALSE(screen.menuSaveEnabled);
    EXPECT_TRUE(screen.moveList.isEmpty());
}

TEST_F(BoardSetup, NewBoardLeavesMovesAndTitleAlone)
{
    game.record.moves.resize(2);
    game.record.title = "kept";
    setUpBoard(cx);
    EXPECT_EQ(game.record.upperBound(), 1);
    EXPECT_EQ(game.record.title, "kept");
}

// The save-first prompt's answers, for a game that was never saved.
struct PromptCase {
    const char* name;
    MsgAnswer answer;
    std::optional<QString> saveAs; // answer of the Save As dialog, when it is shown
    // The expected result of askToSaveFirst: true lets the calling command continue, false makes
    // it stop and leave the game as it is.
    bool goesOn;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const PromptCase& c, std::ostream* os)
{
    *os << c.name;
}

// The board is laid out for each case through the inherited SetUp, and GetParam supplies that
// case's answers.
class SaveFirst : public BoardSetup, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(SaveFirst, AnswersDecideTheCommand)
{
    const PromptCase& c = GetParam();
    game.gameModified = true;
    game.record.title = "Club game";
    shell.messageAnswers.push_back(c.answer);
    // A file answer is queued for Yes alone, as the other answers never reach the Save As dialog.
    // An empty optional stands for cancelling that dialog, which stops the command just as Cancel
    // in the prompt does.
    if (c.answer == MsgAnswer::Yes)
        shell.fileAnswers.push_back(c.saveAs);

    EXPECT_EQ(askToSaveFirst(cx), c.goesOn);
    EXPECT_EQ(shell.calls.first(), "messageBox(Question): Save \"Club game\" first?");
    if (c.answer == MsgAnswer::Yes)
        EXPECT_EQ(shell.calls.value(1), "saveFileDialog(Club game)");
    else
        EXPECT_EQ(shell.calls.size(), 1);
    if (c.saveAs) {
        EXPECT_FALSE(readFile(*c.saveAs).isEmpty());
    }
}

// The last argument turns each case's name into part of the test name. GoogleTest demands unique
// names without spaces or punctuation there, so new cases must keep to that.
INSTANTIATE_TEST_SUITE_P(
    Answers, SaveFirst,
    ::testing::Values(PromptCase{"Cancel", MsgAnswer::Cancel, std::nullopt, false},
                      PromptCase{"No", MsgAnswer::No, std::nullopt, true},
                      PromptCase{"YesSaveAsCancelled", MsgAnswer::Yes, std::nullopt, false},
                      PromptCase{"YesSaved", MsgAnswer::Yes, QString("saved.zgp"), true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(BoardSetup, SaveFirstSavesAnOpenedGameWithoutDialog)
{
    game.gameModified = true;
    // With a path already set, Yes writes straight to that file. The single recorded call is the
    // question itself, and a successful save clears the modified flag.
    game.gamePath = scratch.path("club.zgp");
    shell.messageAnswers.push_back(MsgAnswer::Yes);
    EXPECT_TRUE(askToSaveFirst(cx));
    EXPECT_EQ(shell.calls.size(), 1);
    EXPECT_TRUE(readFile(game.gamePath).startsWith("\"zugpost file starts here:\"\r\n"));
    EXPECT_FALSE(game.gameModified);
}

TEST_F(BoardSetup, NewAfterChangeAsksAndCancelKeepsGame)
{
    setCell(cx, 36, piece("P"));
    game.record.moves.resize(2);
    game.gameModified = true;
    shell.messageAnswers.push_back(MsgAnswer::Cancel);
    newGame(cx);
    EXPECT_EQ(game.board[36].piece, piece("P"));
    EXPECT_EQ(game.record.upperBound(), 1);

    // The same game goes on into the second half: after Cancel the pawn on cell 36 (e4) and both
    // move entries are still there, and No then discards them without saving.
    shell.messageAnswers.push_back(MsgAnswer::No);
    newGame(cx);
    EXPECT_EQ(game.board[36].piece, piece(""));
    EXPECT_EQ(game.record.upperBound(), 0);
    EXPECT_FALSE(game.gameModified);
}
