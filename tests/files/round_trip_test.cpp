#include "board_fixture.h"
#include "core/board_setup.h"
#include "files/game_file.h"
#include "files/game_format.h"
#include "notation/drop.h"
#include "notation/move_list.h"
#include "notation/pickup.h"
#include "scratch.h"

using namespace zugpost;
using namespace zugpost::test;

namespace {

// The games are played by the movement rules, without chess's question.
class RoundTrip : public LogicTest {
protected:
    void SetUp() override { shell.answerChessQuestions = MsgAnswer::Yes; }

    // Plays "e2e4"-style moves through the pick-up and drop of a player's mouse.
    void play(std::initializer_list<const char*> moves)
    {
        for (const char* move : moves) {
            const Side side = game.sideToMove;
            pickUp(cx, cell(QString::fromLatin1(move, 2)));
            dropPiece(cx, cell(QString::fromLatin1(move + 2, 2)));
            ASSERT_NE(game.sideToMove, side) << "refused: " << move;
        }
    }
};

} // namespace

// Castling both ways, en passant, promotions of both colours, check marks, both notations,
// Black's view and every mail option: saved, opened and saved again, the game is the same.
TEST_F(RoundTrip, SavedOpenedAndSavedAgainIsTheSameGame)
{
    setUpBoard(cx);
    game.record.title = "Club game, round 2";
    play({"e2e4", "b8c6", "e4e5", "d7d5", "e5d6"}); // en passant
    toggleCheckMark(cx);
    game.record.mailOptions.notationStyle = Notation::Coordinate;
    play({"c8e6", "g1f3", "d8d7", "f1e2"});
    game.record.mailOptions.notationStyle = Notation::Algebraic;
    play({"e8c8"});
    game.record.mailOptions.notationStyle = Notation::Coordinate;
    play({"e1g1"});
    game.record.mailOptions.notationStyle = Notation::Algebraic;
    play({"h7h5", "d6c7", "h5h4"});
    shell.promotionAnswers.push_back(PieceKind::Knight);
    play({"c7d8", "h4h3", "a2a3", "h3g2", "a3a4"});
    shell.promotionAnswers.push_back(PieceKind::Rook);
    play({"g2f1"});
    toggleCheckMark(cx);
    play({"a4a5"}); // the game ends with White's move

    game.record.sidePlayed = Side::Black;
    game.record.mailOptions.mailMethod = MailMethod::File;
    game.record.mailOptions.mailTo = "anna@example.org";
    game.record.mailOptions.mailFile = "/home/peter/mail/zug.txt";
    game.record.mailOptions.launchAfterSend = true;
    game.record.mailOptions.launchApp = "mailer --compose";
    game.record.mailOptions.includeMoveList = true;
    game.record.mailOptions.includeBoard = true;
    game.record.mailOptions.includeData = true;

    const QString first = scratch.path("first.zgp");
    ASSERT_TRUE(saveGame(cx, first));
    const QByteArray saved = readFile(first);
    ASSERT_TRUE(saved.contains("\"O-O-O\"") && saved.contains("\"e1-g1\"")) << saved.data();
    ASSERT_TRUE(saved.contains(",\"N\",") && saved.contains(",\"r\",")) << saved.data();
    ASSERT_TRUE(saved.contains("+\"")) << saved.data();

    Game opened;
    Screen openedScreen;
    FakeShell openedShell;
    Interaction openedInteraction;
    Context other{opened, openedInteraction, openedScreen, openedShell};
    setUpBoard(other);
    openedShell.messageAnswers.push_back(MsgAnswer::Yes); // the launch question
    loadGame(other, first);

    EXPECT_EQ(openedShell.messages().size(), 1) << openedShell.messages().join(" | ").toStdString();
    EXPECT_EQ(opened.record.title, game.record.title);
    EXPECT_EQ(opened.record.moves, game.record.moves);
    for (int k = 0; k < kCellCount; ++k)
        EXPECT_EQ(opened.board[k], game.board[k]) << k;
    EXPECT_EQ(opened.sideToMove, Side::Black);
    EXPECT_EQ(openedScreen.moveList, screen.moveList);
    EXPECT_TRUE(opened.record.sidePlayed == Side::Black);
    EXPECT_FALSE(opened.gameModified);
    EXPECT_TRUE(opened.record.mailOptions.launchAfterSend);

    const QString second = scratch.path("second.zgp");
    ASSERT_TRUE(saveGame(other, second));
    EXPECT_EQ(readFile(second), saved);
}

// A stranger's file may hold control characters in any text: they are read as the blanks Save
// would write, so that saving the opened game and opening it again gives the same game.
TEST_F(RoundTrip, ControlCharactersInAFileReadAsBlanks)
{
    const QString path = scratch.path("odd.zgp");
    writeFile(path, QByteArray("\"zugpost file starts here:\"\r\n\"Club\tgame\x01\"\r\n0\r\n1\r\n"
                               "52,36,\"P\",\"\",\"False\",\"e4\x10\"\r\n"
                               "-1,0,\"\",\"\",\"False\",\"\"\r\n"
                               "2,\"a@example.org\",\"mail\x04.txt\",0,\"\",1,1,0,0\r\n"
                               "\"zugpost file ends here:\"\r\n"));
    setUpBoard(cx);
    loadGame(cx, path);
    EXPECT_EQ(game.record.title, "Club game ");
    EXPECT_EQ(game.record.moves[1].half[0].notation, "e4 ");
    EXPECT_EQ(game.record.mailOptions.mailFile, "mail .txt");

    const QString again = scratch.path("again.zgp");
    ASSERT_TRUE(saveGame(cx, again));
    GameRecord reopened;
    ASSERT_TRUE(readGameFile(readFile(again), reopened).valid);
    EXPECT_EQ(reopened, game.record);
}
