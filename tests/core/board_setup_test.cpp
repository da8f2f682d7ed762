#include "core/board_setup.h"
#include "files/file_commands.h"
#include "files/new_game.h"
#include "scratch.h"

using namespace zugpost;
using namespace zugpost::test;

namespace {

class BoardSetup : public LogicTest {
protected:
    void SetUp() override { new_board(cx); }
};

QStringList labels(const Screen& s)
{
    return QStringList(s.label4.begin(), s.label4.end());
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
    for (int k = 0; k < 64; ++k) {
        EXPECT_EQ(gridCodeOf(k), 10 * (k % 8 + 1) + k / 8 + 1) << k;
        EXPECT_EQ(cellOfGridCode(gridCodeOf(k)), k) << k;
    }
    EXPECT_EQ(squareName(0), "a8");
    EXPECT_EQ(squareName(63), "h1");
    EXPECT_EQ(squareName(kSpare), "b0");
}

TEST_F(BoardSetup, WritesStartPositionCodesAndLabels)
{
    const QString expected = "rnbqkbnrpppppppp" + QString(32, u'.') + "PPPPPPPPRNBQKBNR";
    for (int k = 0; k < 64; ++k) {
        const Occupant letter = occupantOfText(QString(expected[k]));
        EXPECT_EQ(game.board[k].piece, letter) << k;
        EXPECT_EQ(screen.sq[k].picture, letter) << k;
        EXPECT_EQ(game.board[k].gridCode, gridCodeOf(k)) << k;
        EXPECT_EQ(screen.sq[k].left, 1200 + 480 * (k % 8)) << k;
        EXPECT_EQ(screen.sq[k].top, 1620 + 480 * (k / 8)) << k;
    }
    EXPECT_EQ(screen.xaxis, "   A      B      C      D      E      F      G      H");
    EXPECT_EQ(labels(screen), QStringList({" 8", " 7", " 6", " 5", " 4", " 3", " 2", " 1"}));
    EXPECT_EQ(game.sideToMove, Side::White);
    EXPECT_FALSE(game.gameModified);
    EXPECT_FALSE(screen.sq[kHand].visible);
    EXPECT_TRUE(screen.sq[kSpare].visible);
    EXPECT_EQ(screen.sq[kSpare].left, 5280);
}

TEST_F(BoardSetup, TurnReflectsImagesAndRelabels)
{
    const Screen before = screen;
    const Game gameBefore = game;
    game.gameModified = false;
    SwitchSides(cx);

    EXPECT_EQ(screen.sq[0].left, before.sq[63].left);
    EXPECT_EQ(screen.sq[0].top, before.sq[63].top);
    EXPECT_EQ(screen.sq[63].top, before.sq[0].top);
    EXPECT_TRUE(isBlackView(screen));
    EXPECT_EQ(screen.label4[0], " 1");
    EXPECT_TRUE(screen.xaxis.trimmed().startsWith(u'H'));
    EXPECT_TRUE(game.gameModified);
    EXPECT_FALSE(screen.busy);
    for (int k = 0; k < kCellCount; ++k)
        EXPECT_EQ(game.board[k], gameBefore.board[k]) << k;
    EXPECT_EQ(game.record, gameBefore.record);
    EXPECT_EQ(game.sideToMove, gameBefore.sideToMove);
    EXPECT_EQ(screen.sq[kHand].left, before.sq[kHand].left);
    EXPECT_EQ(screen.sq[kSpare].top, before.sq[kSpare].top);
    for (int k = 0; k < 64; ++k)
        EXPECT_TRUE(screen.sq[k].visible);

    SwitchSides(cx);
    for (int k = 0; k < kCellCount; ++k) {
        EXPECT_EQ(screen.sq[k].left, before.sq[k].left) << k;
        EXPECT_EQ(screen.sq[k].top, before.sq[k].top) << k;
    }
    EXPECT_EQ(labels(screen), labels(before));
    EXPECT_EQ(screen.xaxis, before.xaxis);
}

TEST_F(BoardSetup, NewBoardFromBlacksViewEndsInWhitesViewUnchanged)
{
    SwitchSides(cx);
    setCell(cx, 20, piece("Q"));
    new_board(cx);
    EXPECT_FALSE(isBlackView(screen));
    EXPECT_EQ(screen.label4[0], " 8");
    EXPECT_TRUE(screen.xaxis.trimmed().startsWith(u'A'));
    EXPECT_FALSE(game.gameModified);
    EXPECT_EQ(game.board[20].piece, piece(""));
    EXPECT_FALSE(screen.busy);
}

TEST_F(BoardSetup, NewKeepsSpareSquareAndNotationAndEmptiesGameAndMailOptions)
{
    setCell(cx, kSpare, piece("n"));
    game.record.moves.resize(3);
    game.gamePath = "/tmp/x.zgp";
    game.record.sidePlayed = Side::Black;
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
    EXPECT_EQ(screen.sq[kSpare].picture, piece("n"));
    EXPECT_EQ(game.board[kSpare].gridCode, 0);
    EXPECT_EQ(game.record.upperBound(), 0);
    EXPECT_EQ(game.gamePath, "");
    EXPECT_EQ(game.record.sidePlayed, Side::White);
    EXPECT_FALSE(game.mailOptionsSet);
    EXPECT_FALSE(game.mailOptionsFromFile);
    // Nothing of the old opponent's options can be sent with or saved into the new game.
    MailOptionsValues expected;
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
    new_board(cx);
    EXPECT_EQ(game.record.upperBound(), 1);
    EXPECT_EQ(game.record.title, "kept");
}

// The save-first prompt's answers, for a game that was never saved.
struct PromptCase {
    const char* name;
    MsgAnswer answer;
    std::optional<QString> saveAs; // answer of the Save As dialog, when it is shown
    bool goesOn;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const PromptCase& c, std::ostream* os)
{
    *os << c.name;
}

class SaveFirst : public BoardSetup, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(SaveFirst, AnswersDecideTheCommand)
{
    const PromptCase& c = GetParam();
    game.gameModified = true;
    game.record.title = "Club game";
    shell.messageAnswers.push_back(c.answer);
    if (c.answer == MsgAnswer::Yes)
        shell.fileAnswers.push_back(c.saveAs);

    EXPECT_EQ(SaveFirstPrompt(cx), c.goesOn);
    EXPECT_EQ(shell.calls.first(), "messageBox(Question): Do you wish to save first?");
    if (c.answer == MsgAnswer::Yes)
        EXPECT_EQ(shell.calls.value(1), "saveFileDialog(Club game)");
    else
        EXPECT_EQ(shell.calls.size(), 1);
    if (c.saveAs)
        EXPECT_FALSE(readFile(*c.saveAs).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SaveFirst,
    ::testing::Values(PromptCase{"Cancel", MsgAnswer::Cancel, std::nullopt, false},
                      PromptCase{"No", MsgAnswer::No, std::nullopt, true},
                      PromptCase{"YesSaveAsCancelled", MsgAnswer::Yes, std::nullopt, true},
                      PromptCase{"YesSaved", MsgAnswer::Yes, QString("saved.zgp"), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardSetup, SaveFirstSavesAnOpenedGameWithoutDialog)
{
    game.gameModified = true;
    game.gamePath = scratch.path("club.zgp");
    shell.messageAnswers.push_back(MsgAnswer::Yes);
    EXPECT_TRUE(SaveFirstPrompt(cx));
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

    shell.messageAnswers.push_back(MsgAnswer::No);
    newGame(cx);
    EXPECT_EQ(game.board[36].piece, piece(""));
    EXPECT_EQ(game.record.upperBound(), 0);
    EXPECT_FALSE(game.gameModified);
}
