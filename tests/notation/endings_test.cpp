/*
 * Plays games to their end with the moves and menu commands a user would give, and checks what the
 * program then shows, exports and mails. The parameterized test takes one table row per ending:
 * the row's function plays the game, then the status text, move list and PGN are compared, and for
 * endings announced at once also the clipboard mail and the saved file. The other tests cover
 * moves after the end, the reasons the menu gives and changes of the time control. Answers to the
 * program's questions are queued on the fake shell before the command that asks, so the order of
 * pushes and commands matters.
 */
#include "board_fixture.h"
#include "files/game_format.h"
#include "files/pgn_commands.h"
#include "notation/endings.h"
#include "notation/replay.h"
#include "notation/status.h"
#include "program/commands.h"

#include <functional>
#include <ostream>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// Sam Loyd's stalemate in ten moves.
const char* const kStalemate = "e2e3 a7a5 d1h5 a8a6 h5a5 h7h5 h2h4 a6h6 a5c7 f7f6 c7d7 e8f7 d7b7 "
                               "d8d3 b7b8 d3h7 b8c8 f7g6 c8e6";
// After the exchange of queens, fifty moves of each side without a capture or a pawn move, and
// no position three times.
const char* const kFiftyMoves =
    "e2e4 e7e5 d2d4 d7d5 e4d5 d8d5 d4e5 d5d1 e1d1 b8d7 b1a3 a8b8 a3b5 b8a8 b5d4 a8b8 d4c6 b8a8 "
    "c6b8 e8e7 b8a6 a8b8 a6c5 b8a8 c5e6 a8b8 e6d8 b8a8 a1b1 a8b8 d8e6 b8a8 e6c5 a8b8 c5a6 b8a8 "
    "a6b8 g8f6 b8a6 a8b8 a6c5 b8a8 c5e6 a8b8 e6d8 b8a8 b1a1 a8b8 d8e6 b8a8 e6c5 a8b8 c5a6 b8a8 "
    "a6b8 h8g8 b8a6 a8b8 a6c5 b8a8 c5e6 a8b8 e6d8 b8a8 a1b1 a8b8 d8e6 b8a8 e6c5 a8b8 c5a6 b8a8 "
    "a6b8 d7b6 b8d7 a8b8 d7c5 b8a8 c5a6 a8b8 a6b4 b8a8 b4d3 a8b8 d3f4 b8a8 f4e6 a8b8 e6d8 b8a8 "
    "b1a1 a8b8 d8e6 b8a8 e6c5 a8b8 c5d7 b8a8 d7b8 c8d7 b8a6 a8b8 a6c5 b8a8 c5e6 a8b8 e6d8 b8a8 "
    "a1b1";

// One row of the table. `play` must leave the game with a result. A row that leaves `said` empty
// expects no mail, and a game still modified afterwards.
struct EndingCase {
    const char* name;
    std::function<void(Context&, FakeShell&)> play; // from the start position, the user White
    const char* turn;     // the status bar's text in place of whose move it is
    // When White ends the game nothing follows the tab, as in "10. Qe6, \t".
    const char* lastLine; // of the move list
    const char* pgnResult;
    const char* termination;
    const char* said = ""; // what the mail sent at once says first
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EndingCase; failures then print the row's name instead of its raw bytes.
void PrintTo(const EndingCase& c, std::ostream* os)
{
    *os << c.name;
}

// A player's gesture and the user's Yes to the command's question.
void playAndGive(Context& cx, FakeShell& shell, const char* moves, Command command)
{
    playMoves(cx, QString::fromLatin1(moves));
    // Queued before runCommand, because the question is asked while the command runs.
    shell.messageAnswers.push_back(MsgAnswer::Yes);
    runCommand(cx, command);
}

// Serves both TEST_P and TEST_F; only the TEST_P body may call GetParam().
class Endings : public LogicTest, public ::testing::WithParamInterface<EndingCase> {
protected:
    void SetUp() override
    {
        setUpBoard(cx);
        game.record.title = "Club game";
        game.record.mailOptions.mailTo = "peter@example.net";
        // The mail's text ends up in shell.clipboard, where the test can read it without a server.
        game.record.mailOptions.mailMethod = MailMethod::Clipboard;
        game.mailOptionsSet = true;
        // The note for commands that send at once; it follows the announcement in the mail.
        // Endings that send nothing leave it unused.
        shell.noteAnswers.push_back(NoteAnswer::send("Thanks for the game."));
    }
};

} // namespace

// Each way a game ends, reached through the moves and the Game menu's commands as the user
// gives them: its result in the status bar, the move list, the PGN and, where the end is sent
// at once, the mail.
TEST_P(Endings, GiveTheirResultEverywhere)
{
    const EndingCase& c = GetParam();
    c.play(cx, shell);

    // Without a result the later checks would mean nothing, so the test stops here and prints the
    // calls the shell received, which show the questions asked on the way.
    ASSERT_TRUE(game.record.result) << shell.calls.join(" | ").toStdString();
    EXPECT_EQ(gameStatus(game, interaction.hand, shell.now()).turn, c.turn);
    EXPECT_EQ(screen.moveList.last(), c.lastLine);
    const QString pgn = pgnOfGame(game, shell.now());
    EXPECT_TRUE(pgn.contains(QStringLiteral("[Result \"%1\"]").arg(c.pgnResult)))
        << pgn.toStdString();
    // The result also closes the move text, after a space or at the start of a line of its own.
    EXPECT_TRUE(pgn.endsWith(QStringLiteral(" %1\n").arg(c.pgnResult)) ||
                pgn.endsWith(QStringLiteral("\n%1\n").arg(c.pgnResult)))
        << pgn.toStdString();
    EXPECT_TRUE(pgn.contains(QStringLiteral("[Termination \"%1\"]").arg(c.termination)));
    if (*c.said) {
        // Announcement, blank line, then the note from SetUp. Only the start is compared, so
        // whatever the mail carries after the note does not matter here.
        EXPECT_TRUE(
            shell.clipboard.startsWith(QString::fromUtf8(c.said) + "\n\nThanks for the game.\n"))
            << shell.clipboard.toStdString();
        // The send saved the game, its result with it.
        ASSERT_FALSE(game.gamePath.isEmpty());
        // Read back from disk into a fresh record, so the check fails if the result was set only
        // in memory or after the save.
        GameRecord saved;
        readGameFile(readFile(game.gamePath), saved);
        EXPECT_EQ(saved.result, game.record.result);
        EXPECT_FALSE(game.gameModified);
    } else {
        // Endings that send nothing also save nothing: the result is an unsaved change.
        EXPECT_TRUE(shell.clipboard.isEmpty());
        EXPECT_TRUE(game.gameModified);
    }
}

// Mates, stalemate and insufficient material end the game by the moves alone; the other rows need
// a command and its Yes. The last lambda makes `name` part of the test's name, so names must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Games, Endings,
    ::testing::Values(
        EndingCase{"Checkmate",
                   [](Context& cx, FakeShell&) { playMoves(cx, "f2f3 e7e5 g2g4 d8h4"); },
                   "Game over: 0-1, checkmate (move 2)", "02. g4, \tQh4#", "0-1", "normal"},
        EndingCase{"CheckmateInTheProgramsOwnNotation",
                   [](Context& cx, FakeShell&) {
                       // In this style the mating move ends in '+', where the row above, with the
                       // same moves, has '#'. It is set first so that it applies when the moves
                       // are recorded.
                       cx.game.record.mailOptions.notationStyle = Notation::Algebraic;
                       playMoves(cx, "f2f3 e7e5 g2g4 d8h4");
                   },
                   "Game over: 0-1, checkmate (move 2)", "02. g4, \tQh4+", "0-1", "normal"},
        EndingCase{"Stalemate", [](Context& cx, FakeShell&) { playMoves(cx, kStalemate); },
                   "Game over: 1/2-1/2, stalemate (move 10)", "10. Qe6, \t", "1/2-1/2", "normal"},
        EndingCase{"InsufficientMaterial",
                   [](Context& cx, FakeShell&) {
                       // Nxc3 takes the last pawn and leaves king and knight against a bare king.
                       placePieces(cx, "Ke1 ke8 Nb1 pc3");
                       playMoves(cx, "b1c3");
                   },
                   "Game over: 1/2-1/2, neither side can mate (move 1)", "01. Nxc3, \t", "1/2-1/2",
                   "normal"},
        EndingCase{"WhiteResigns",
                   [](Context& cx, FakeShell& shell) {
                       playAndGive(cx, shell, "e2e4 e7e5", Command::Resign);
                   },
                   "Game over: 0-1, White resigned (move 1)", "01. e4, \te5", "0-1", "normal",
                   "I resign."},
        EndingCase{"BlackResigns",
                   [](Context& cx, FakeShell& shell) {
                       // Resign acts for the side the user plays, so the score turns round to 1-0.
                       cx.game.record.sidePlayed = Side::Black;
                       playAndGive(cx, shell, "e2e4", Command::Resign);
                   },
                   "Game over: 1-0, Black resigned (move 1)", "01. e4, \t", "1-0", "normal",
                   "I resign."},
        EndingCase{"AgreedDraw",
                   [](Context& cx, FakeShell& shell) {
                       playMoves(cx, "e2e4 e7e5");
                       // As the opponent's copy sent it with its reply.
                       cx.game.record.drawOffer = DrawOffer{Side::Black, 2, false};
                       // No moves are passed: a move by the user would decline the offer instead
                       // of leaving it open to accept.
                       playAndGive(cx, shell, "", Command::AcceptDraw);
                   },
                   "Game over: 1/2-1/2, draw agreed (move 1)", "01. e4, \te5", "1/2-1/2", "normal",
                   "I accept your draw offer."},
        EndingCase{"ThreefoldRepetition",
                   [](Context& cx, FakeShell& shell) {
                       // The start position stands before the first move, after half move 4 and
                       // after half move 8, which makes three.
                       playAndGive(cx, shell, "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8",
                                   Command::ClaimDraw);
                   },
                   "Game over: 1/2-1/2, threefold repetition, claimed by White (move 4)",
                   "04. Ng1, \tNg8", "1/2-1/2", "normal"},
        EndingCase{"FiftyMoveRule",
                   [](Context& cx, FakeShell& shell) {
                       // The last capture is White's Kxd1, half move 9. A hundred half moves later
                       // is half move 109, White's 55th move, so the claim is only just possible.
                       playAndGive(cx, shell, kFiftyMoves, Command::ClaimDraw);
                   },
                   "Game over: 1/2-1/2, fifty-move rule, claimed by White (move 55)", "55. Rb1, \t",
                   "1/2-1/2", "normal"},
        EndingCase{"TimeForfeit",
                   [](Context& cx, FakeShell& shell) {
                       cx.game.record.timeControl.kind = TimeControlKind::DaysPerMove;
                       cx.game.record.timeControl.days = 3;
                       playMoves(cx, "e2e4");
                       // The clock has to advance between the move and the claim, so playAndGive,
                       // which does both in one go, does not fit. Four days exceed the three that
                       // Black has for its move.
                       shell.clock = shell.clock.addDays(4); // no answer in four days
                       shell.messageAnswers.push_back(MsgAnswer::Yes);
                       runCommand(cx, Command::ClaimWinOnTime);
                   },
                   "Game over: 1-0, Black lost on time (move 1)", "01. e4, \t", "1-0",
                   "time forfeit"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A finished game takes a move only when the player insists, and keeps its result; taking back
// the mating move takes the result with it.
TEST_F(Endings, FinishedGamesAskBeforeAMoveAndTakeBackReopensThem)
{
    playAndGive(cx, shell, "e2e4 e7e5", Command::Resign);
    const QString over = "This game is over (0-1). Make a move anyway?";
    // No leaves the two half moves as they were; the Yes further down adds a third, and the
    // resignation still stands as the result.
    shell.messageAnswers.push_back(MsgAnswer::No);
    drag(cx, "g1", "f3");
    EXPECT_EQ(shell.messages().last(), over);
    EXPECT_EQ(game.record.halfMoveCount(), 2);
    shell.messageAnswers.push_back(MsgAnswer::Yes);
    drag(cx, "g1", "f3");
    EXPECT_EQ(game.record.halfMoveCount(), 3);
    EXPECT_EQ(scoreOf(*game.record.result), Score::BlackWins);

    setUpBoard(cx);
    // A new record drops the moves and the resignation of the first game, so the result asserted
    // below can only come from the mate.
    game.record = GameRecord();
    playMoves(cx, "f2f3 e7e5 g2g4 d8h4");
    ASSERT_TRUE(game.record.result);
    takeBack(cx);
    EXPECT_FALSE(game.record.result);
    // Without Qh4 it is Black's turn again, and the user plays White.
    EXPECT_EQ(gameStatus(game, interaction.hand, shell.now()).turn, "Waiting for your opponent");
}

// The Game menu offers what the game allows, and says why where it does not.
TEST_F(Endings, GameMenuSaysWhatCanBeDone)
{
    // Computed anew at each call, since a stored state would not follow the moves and commands
    // between the checks.
    const auto menu = [this] { return gameMenuState(game, shell.now()); };
    playMoves(cx, "g1f3 g8f6 f3g1");
    EXPECT_TRUE(menu().resign.enabled && menu().offerDraw.enabled && menu().timeControl.enabled);
    EXPECT_FALSE(menu().acceptDraw.enabled || menu().declineDraw.enabled);
    EXPECT_EQ(menu().acceptDraw.why, "Your opponent offers no draw.");
    EXPECT_FALSE(menu().claimDraw.enabled);
    // Three half moves without a capture or pawn move count as 1 full move. The position is new:
    // Black's knight is out, White's is home again and Black is to move.
    EXPECT_EQ(menu().claimDraw.why, "No draw can be claimed: this position has stood once (a "
                                    "claim needs three times), and the last capture or pawn "
                                    "move was 1 move ago (a claim needs fifty).");
    EXPECT_EQ(menu().claimWinOnTime.why, "The game has no time control.");

    // Black offers with its reply: the user may accept or decline, not offer; a move declines.
    playMoves(cx, "f6g8");
    // Dated by half move 4, Black's f6g8, which has just been played.
    game.record.drawOffer = DrawOffer{Side::Black, 4, false};
    EXPECT_TRUE(menu().acceptDraw.enabled && menu().declineDraw.enabled);
    EXPECT_EQ(menu().offerDraw.why, "Your opponent offers a draw: accept or decline it.");
    EXPECT_EQ(gameStatus(game, interaction.hand, shell.now()).notice,
              "peter@example.net offers a draw.");
    playMoves(cx, "g1f3");
    // The user's move keeps the offer on record and flags it as declined.
    EXPECT_TRUE(game.record.drawOffer->declined);
    EXPECT_FALSE(menu().acceptDraw.enabled);

    // The start position for the third time.
    playMoves(cx, "g8f6 f3g1 f6g8");
    // The two earlier times were before the first move and after half move 4; this is after half
    // move 8.
    EXPECT_TRUE(menu().claimDraw.enabled);
    EXPECT_EQ(menu().claimDraw.why, "This position has stood three times.");

    // The answers are used in order: this Yes goes to the offer, the No below to the first claim
    // and the last Yes to the second. One left over would answer the wrong question.
    shell.messageAnswers.push_back(MsgAnswer::Yes);
    runCommand(cx, Command::OfferDraw);
    // White's offer replaces Black's declined one and carries the number of half moves played so
    // far, 8. The command only records it; the announcement is the text for the next mail.
    EXPECT_EQ(game.record.drawOffer, (DrawOffer{Side::White, 8, false}));
    EXPECT_EQ(menu().offerDraw.why, "Your draw offer stands.");
    EXPECT_EQ(announcement(game.record), QStringList{"I offer a draw."});

    shell.messageAnswers.push_back(MsgAnswer::No); // the claim asks first
    runCommand(cx, Command::ClaimDraw);
    EXPECT_FALSE(game.record.result);
    shell.messageAnswers.push_back(MsgAnswer::Yes);
    runCommand(cx, Command::ClaimDraw);
    // Once there is a result, this reason takes the place of the particular ones checked above,
    // such as "Your draw offer stands."
    for (const GameCommandState& entry :
         {menu().resign, menu().offerDraw, menu().acceptDraw, menu().claimDraw,
          menu().claimWinOnTime, menu().timeControl})
        EXPECT_EQ(entry.why, "The game is over.") << entry.enabled;
    EXPECT_FALSE(menu().resign.enabled);
}

// The time control is free before the first move; afterwards only by agreement, which is asked,
// and the next mail tells it.
TEST_F(Endings, TimeControlChangesAfterTheFirstMoveAreAgreed)
{
    const TimeControl iccf{TimeControlKind::MovesInDays, 10, 50, 15, 0, Side::White};
    shell.timeControlAnswers.push_back(iccf);
    runCommand(cx, Command::TimeControl);
    EXPECT_EQ(game.record.timeControl, iccf);
    // No half move has been played, so the new control is taken without a question.
    EXPECT_TRUE(shell.messages().isEmpty());
    playMoves(cx, "e2e4");
    EXPECT_EQ(announcement(game.record),
              QStringList{"Time control: 10 moves in 50 days, 15 days of leave each."});

    playMoves(cx, "e7e5");
    TimeControl faster = iccf;
    faster.days = 40;
    shell.timeControlAnswers.push_back(faster);
    // The refusal must leave the old control whole. The question names the new terms, so the time
    // control answer is taken before this one.
    shell.messageAnswers.push_back(MsgAnswer::No);
    runCommand(cx, Command::TimeControl);
    EXPECT_EQ(game.record.timeControl, iccf);
    EXPECT_TRUE(shell.messages().last().startsWith("The game has begun: change the time control "
                                                   "to 10 moves in 40 days"));
    // Queued again, because the refused attempt has used up its answer.
    shell.timeControlAnswers.push_back(faster);
    shell.messageAnswers.push_back(MsgAnswer::Yes);
    runCommand(cx, Command::TimeControl);
    EXPECT_EQ(game.record.timeControl.days, 40);
    // The change is stamped with the half moves played when it was agreed: e2e4 and e7e5 make 2.
    EXPECT_EQ(game.record.timeControl.setAtHalfMove, 2);
}
