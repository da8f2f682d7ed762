/*
 * Checks the plain text that goes into a mail: the drawn board, the move list, and the whole
 * message with its optional game block. The tests set the state behind `cx` directly, call
 * `textBoard`, `textMoveList` or `composeMessage`, and compare the result to the character, CRLF
 * line ends included. The board drawn from White's side is one shared constant, so the board test
 * and the message cases expect the same drawing. The last test also writes the message to a file
 * and loads it into a second, independent context, as the receiving player would.
 */
#include "board_fixture.h"
#include "core/board_setup.h"
#include "files/game_file.h"
#include "mail/compose.h"
#include "scratch.h"

using namespace zugpost;
using namespace zugpost::test;

namespace {

class Compose : public LogicTest {
protected:
    void SetUp() override { setUpBoard(cx); }

    // Clears the start position that `SetUp` placed, so that a test can put single pieces on known
    // squares.
    void emptyBoard()
    {
        for (int k = 0; k < 64; ++k)
            setCell(cx, k, std::nullopt);
    }
};

// Ends every string with CRLF, the last one too; an empty string therefore stands for a blank
// line.
QString lines(std::initializer_list<const char*> texts)
{
    QString joined;
    for (const char* t : texts)
        joined += QString::fromLatin1(t) + "\r\n";
    return joined;
}

// Empty light squares are drawn as "-" and empty dark ones as "=", so a8, a light square, would
// show "-" if its rook were gone.
const QString kStartFromWhite = lines({
    "     a b c d e f g h",
    "   +-----------------+",
    " 8 | r n b q k b n r | 8",
    " 7 | p p p p p p p p | 7",
    " 6 | - = - = - = - = | 6",
    " 5 | = - = - = - = - | 5",
    " 4 | - = - = - = - = | 4",
    " 3 | = - = - = - = - | 3",
    " 2 | P P P P P P P P | 2",
    " 1 | R N B Q K B N R | 1",
    "   +-----------------+",
    "     a b c d e f g h",
});

} // namespace

TEST_F(Compose, StartPositionFromTheSidePlayed)
{
    EXPECT_EQ(textBoard(cx), kStartFromWhite);

    game.record.sidePlayed = Side::Black;
    // Both ranks and files are reversed, which puts the king left of the queen. The closing empty
    // string expects one more CRLF than the drawing from White's side has.
    EXPECT_EQ(textBoard(cx), lines({
                                 "     h g f e d c b a",
                                 "   +-----------------+",
                                 " 1 | R N B K Q B N R | 1",
                                 " 2 | P P P P P P P P | 2",
                                 " 3 | - = - = - = - = | 3",
                                 " 4 | = - = - = - = - | 4",
                                 " 5 | - = - = - = - = | 5",
                                 " 6 | = - = - = - = - | 6",
                                 " 7 | p p p p p p p p | 7",
                                 " 8 | r n b k q b n r | 8",
                                 "   +-----------------+",
                                 "     h g f e d c b a",
                                 "",
                             }));
    // Drawing the board only reads the game: it leaves the modified flag unset and asks nothing of
    // the shell.
    EXPECT_FALSE(game.gameModified);
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST_F(Compose, PiecesOnLightAndDarkSquaresKeepTheirColumns)
{
    // Cells count from a8 along each rank down to h1: 35 is 4 * 8 + 3, the fifth row from the top
    // and the fourth file, so d4.
    emptyBoard();
    setCell(cx, 0, piece("r"));  // a8, light
    setCell(cx, 1, piece("n"));  // b8, dark
    setCell(cx, 35, piece("Q")); // d4, dark
    setCell(cx, 36, piece("p")); // e4, light
    setCell(cx, 63, piece("K")); // h1, light
    EXPECT_EQ(textBoard(cx), lines({
                                 "     a b c d e f g h",
                                 "   +-----------------+",
                                 " 8 | r n - = - = - = | 8",
                                 " 7 | = - = - = - = - | 7",
                                 " 6 | - = - = - = - = | 6",
                                 " 5 | = - = - = - = - | 5",
                                 " 4 | - = - Q p = - = | 4",
                                 " 3 | = - = - = - = - | 3",
                                 " 2 | - = - = - = - = | 2",
                                 " 1 | = - = - = - = K | 1",
                                 "   +-----------------+",
                                 "     a b c d e f g h",
                             }));
    game.record.sidePlayed = Side::Black;
    const QStringList fromBlack = textBoard(cx).split("\r\n");
    // After the split, index 0 holds the file letters and 1 the border, so from Black's side rank
    // r stands at index r + 1: rank 4 is `fromBlack[5]`.
    EXPECT_EQ(fromBlack[2], " 1 | K = - = - = - = | 1");
    EXPECT_EQ(fromBlack[6], " 5 | - = - = - = - = | 5");
    EXPECT_EQ(fromBlack[5], " 4 | = - = p Q - = - | 4");
    EXPECT_EQ(fromBlack[9], " 8 | = - = - = - n r | 8");
}

TEST_F(Compose, MoveListTextHoldsTheListLinesAsShown)
{
    // An empty list still gives the blank line before it and the one after it.
    EXPECT_EQ(textMoveList(cx), "\r\n\r\n");
    // The third line has no Black move yet; its trailing tab must survive.
    screen.moveList = QStringList{"01. e4, \te5", "02. Nf3, \tNc6", "03. Bb5+, \t"};
    EXPECT_EQ(textMoveList(cx), "\r\n01. e4, \te5\r\n02. Nf3, \tNc6\r\n03. Bb5+, \t\r\n\r\n");
}

// One row of the message test. `name` becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct MessageCase {
    const char* name;
    const char* note;
    bool moveList;
    bool board;
    QString expected;
};

// Lets GoogleTest show a failing case by its name. It is found by argument-dependent lookup and so
// has to stay in the namespace of `MessageCase`.
void PrintTo(const MessageCase& c, std::ostream* os)
{
    *os << c.name;
}

class ComposeMessage : public Compose, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(ComposeMessage, JoinsTheIncludedParts)
{
    const MessageCase& c = GetParam();
    // No move is played on the board, so the cases with a board expect the start position beside a
    // list showing d4: the list text comes from the screen, not from the game record.
    screen.moveList = QStringList{"01. d4, \t"};
    interaction.noteText = QString::fromUtf8(c.note);
    game.record.mailOptions.includeMoveList = c.moveList;
    game.record.mailOptions.includeBoard = c.board;
    EXPECT_EQ(composeMessage(cx), c.expected);
}

// The note gets its own CRLF even when empty. The move list then brings its blank lines, and the
// board follows directly: in "Both" the order is note, list, board.
INSTANTIATE_TEST_SUITE_P(
    Options, ComposeMessage,
    ::testing::Values(
        MessageCase{"NothingIncluded", "Your move.", false, false, "Your move.\r\n"},
        MessageCase{"EmptyNote", "", false, false, "\r\n"},
        MessageCase{"MoveListOnly", "Hi", true, false, "Hi\r\n\r\n01. d4, \t\r\n\r\n"},
        MessageCase{"BoardOnly", "", false, true, "\r\n" + kStartFromWhite},
        MessageCase{"Both", "Line one\r\nLine two", true, true,
                    "Line one\r\nLine two\r\n\r\n01. d4, \t\r\n\r\n" + kStartFromWhite}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// With "text data" ticked the message ends with the game as the opponent opens it: the reply
// goes back to us by SMTP, nothing of our own delivery travels, and the board turns to their side.
TEST_F(Compose, GameBlockIsTheGameAsTheOpponentOpensIt)
{
    // The quotes in the title are missing from the expected block, where quotes delimit the text
    // fields.
    game.record.title = "Club \"final\"";
    playMoves(cx, "e2e4 e7e5 g1f3");
    interaction.noteText = "Your move.";
    game.mailSetup.userAddress = "anna@example.org";
    // The values are matched to the fields by position, so a field added in the middle shifts
    // those after it. The file path and the program are filled in here to show that neither
    // reaches the message.
    game.record.mailOptions = {MailMethod::File,
                               "peter@example.net",
                               "/home/anna/out.txt",
                               true,
                               "mailer",
                               false,
                               false,
                               true,
                               Notation::Algebraic};
    const Game before = game;

    const QString message = composeMessage(cx);
    // Three half-moves make two full moves, hence the count 2 and four move lines, the last a -1
    // filler for Black's missing reply. In 52,36 the cells are e2 and e4. The options line carries
    // Anna's address with an empty mail file and no program, and the "Dates" lines are numbered by
    // half-move.
    EXPECT_EQ(message, "Your move.\r\n\r\n"
                       "\"zugpost file starts here:\"\r\n"
                       "\"Club final\"\r\n"
                       "1\r\n"
                       "2\r\n"
                       "52,36,\"P\",\"\",\"False\",\"e4\"\r\n"
                       "12,28,\"p\",\"\",\"False\",\"e5\"\r\n"
                       "62,45,\"N\",\"\",\"False\",\"Nf3\"\r\n"
                       "-1,0,\"\",\"\",\"False\",\"\"\r\n"
                       "0,\"anna@example.org\",\"\",0,\"\",0,0,1,0\r\n"
                       "\"Dates\",1,\"2026-12-23T12:00:00Z\",\"\"\r\n"
                       "\"Dates\",2,\"2026-12-23T12:00:00Z\",\"\"\r\n"
                       "\"Dates\",3,\"2026-12-23T12:00:00Z\",\"\"\r\n"
                       "\"zugpost file ends here:\"\r\n");
    // The block differs from our game in side, recipient and delivery, yet composing it must leave
    // our own record as it was.
    EXPECT_EQ(game.record.moves, before.record.moves);
    EXPECT_EQ(game.record.mailOptions, before.record.mailOptions);
    EXPECT_EQ(game.record.sidePlayed, Side::White);
    EXPECT_EQ(game.gameModified, before.gameModified);

    // The opponent, in a home of their own, opens what arrived and plays on from Black's side.
    const QString received = scratch.path("received.txt");
    writeFile(received, message.toUtf8());
    Game theirs;
    Screen theirScreen;
    FakeShell theirShell;
    Interaction theirsInteraction;
    Context other{theirs, theirsInteraction, theirScreen, theirShell};
    setUpBoard(other);
    loadGame(other, received);
    EXPECT_TRUE(theirShell.messages().isEmpty()) << theirShell.messages().join(" | ").toStdString();
    // The position must be reached from the moves in the block, since the message carries no drawn
    // board here.
    EXPECT_EQ(boardText(theirs), boardText(game));
    EXPECT_EQ(theirs.sideToMove, Side::Black);
    EXPECT_EQ(theirs.record.mailOptions.mailTo, "anna@example.org");
    EXPECT_EQ(theirs.record.mailOptions.mailMethod, MailMethod::Smtp);
    EXPECT_EQ(theirs.record.sidePlayed, Side::Black);
    EXPECT_TRUE(theirs.record.sidePlayed == Side::Black);
}
