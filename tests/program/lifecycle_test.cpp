/*
 * Runs the program's start, its commands and its closing against a recording shell, without real
 * windows. Answers to dialogs are queued in the shell before the call under test, and shell.calls
 * afterwards shows which dialogs were asked for and in what order. An empty list therefore proves
 * that the user was not disturbed. The last test writes game files to a scratch folder and reads
 * the reminder from the status message.
 */
#include "core/board_setup.h"
#include "files/game_format.h"
#include "notation/drop.h"
#include "notation/pickup.h"
#include "program/commands.h"
#include "program/lifecycle.h"
#include "scratch.h"

#include <QDir>

using namespace zugpost;
using namespace zugpost::test;

namespace {

class Lifecycle : public LogicTest {};

} // namespace

TEST_F(Lifecycle, StartupReadsTheMailSettingsAndLoadRunsNew)
{
    // Key names differ in case and one value ends in a space; the expected account shows that
    // neither matters.
    writeFile(scratch.settingsFile(),
              "[Mail]\nTXTUSERNAME = Anna Schmidt \ntxtUserAddress=anna@example.org\n"
              "txtServer=smtp.example.org\ntxtDomain=example.org\n");
    // Leftovers of another game, so that the checks after startUp can tell a real reset from
    // untouched defaults.
    game.record.moves.resize(4);
    game.sideToMove = Side::Black;
    startUp(cx);
    EXPECT_EQ(game.mailSetup.userName, "Anna Schmidt");
    EXPECT_EQ(game.mailSetup.userAddress, "anna@example.org");
    EXPECT_EQ(game.mailSetup.smtpServer, "smtp.example.org");
    EXPECT_EQ(game.mailSetup.mailDomain, "example.org");
    // The settings name no security, so this is the default.
    EXPECT_EQ(game.mailSetup.mailSecurity, SmtpSecurity::None);
    EXPECT_EQ(game.record.upperBound(), 0);
    EXPECT_EQ(game.sideToMove, Side::White);

    windowLoaded(cx);
    EXPECT_EQ(screen.caption, "Zugpost 2.1");
    EXPECT_FALSE(screen.menuSaveEnabled);
    // Squares count from a8 = 0 row by row, so 60 is e1, where White's king starts.
    EXPECT_EQ(game.board[60].piece, piece("K"));
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST_F(Lifecycle, StartupWithoutSettingsFileGivesEmptyAccount)
{
    // No settings file has been written: the account stays empty and no message appears.
    startUp(cx);
    EXPECT_EQ(game.mailSetup.userName, "");
    EXPECT_EQ(game.mailSetup.smtpServer, "");
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST_F(Lifecycle, UnchangedGameClosesWithoutAQuestion)
{
    EXPECT_TRUE(mayCloseWindow(cx));
    EXPECT_TRUE(shell.calls.isEmpty());
}

// One answer to the save question, and what must follow from it.
struct UnloadCase {
    const char* name;
    MsgAnswer answer;
    bool closes;
    int dialogs; // Save As dialogs shown
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const UnloadCase& c, std::ostream* os)
{
    *os << c.name;
}

class Unload : public Lifecycle, public ::testing::WithParamInterface<UnloadCase> {};

TEST_P(Unload, AnswersDecideWhetherTheProgramEnds)
{
    const UnloadCase& c = GetParam();
    setUpBoard(cx);
    game.record.title = "Club game";
    game.gameModified = true;
    shell.messageAnswers.push_back(c.answer);
    // An empty file answer stands for a cancelled Save As dialog. Nothing is saved then, so the
    // window must stay open although the user answered Yes.
    for (int i = 0; i < c.dialogs; ++i)
        shell.fileAnswers.push_back(std::nullopt);
    EXPECT_EQ(mayCloseWindow(cx), c.closes);
    // The question must come before any file dialog.
    EXPECT_EQ(shell.calls.first(), "messageBox(Question): Do you wish to save before exiting?");
    EXPECT_EQ(shell.calls.filter("saveFileDialog").size(), c.dialogs);
}

INSTANTIATE_TEST_SUITE_P(Answers, Unload,
                         ::testing::Values(UnloadCase{"Cancel", MsgAnswer::Cancel, false, 0},
                                           UnloadCase{"No", MsgAnswer::No, true, 0},
                                           UnloadCase{"YesSaveAsCancelled", MsgAnswer::Yes, false,
                                                      1}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(Lifecycle, CommandsAreIgnoredDuringAReplay)
{
    setUpBoard(cx);
    game.gameModified = true;
    // Set by hand; no replay runs here, so the flag alone must hold the commands back.
    interaction.replay.running = true;
    runCommand(cx, Command::New);
    runCommand(cx, Command::Switch);
    runCommand(cx, Command::About);
    EXPECT_TRUE(shell.calls.isEmpty());
    // Switch would have turned the board to Black's side.
    EXPECT_FALSE(game.record.sidePlayed == Side::Black);

    interaction.replay.running = false;
    runCommand(cx, Command::HelpContents);
    runCommand(cx, Command::About);
    // The exact list also shows that the commands refused earlier were dropped and not kept for
    // later.
    EXPECT_EQ(shell.calls, QStringList({"showHelpContents(zugpost.hlp)", "showAbout"}));
}

TEST_F(Lifecycle, ACommandPutsAStrandedPieceBackFirst)
{
    setUpBoard(cx);
    pickUp(cx, 52); // e2 lifted and let go off the squares
    mouseRelease(cx, 52, -1);
    // The piece is only in the hand now, so a command working on the board at this point would
    // miss it.
    ASSERT_EQ(game.board[52].piece, piece(""));
    runCommand(cx, Command::Switch);
    EXPECT_EQ(game.board[52].piece, piece("P"));
    EXPECT_EQ(screen.pictures[52], piece("P"));
    EXPECT_FALSE(interaction.hand.holding);
    EXPECT_FALSE(shell.dragTimerRunning);
}

// At start-up the games whose move is due within three days are named, the nearest first;
// games waiting for the opponent, finished or without a time control are not.
TEST_F(Lifecycle, StartUpNamesTheGamesDueSoon)
{
    const QString folder = scratch.path("games");
    writeFile(scratch.settingsFile(), ("[files]\ngamesFolder=" + folder + "\n").toUtf8());
    // Writes a game with one move by each side, so White is to move and its clock runs from the
    // arrival of Black's reply, daysAgo days back. The days left are days - daysAgo.
    const auto save = [&](const char* title, int daysAgo, int days, bool finished = false,
                          Side played = Side::White) {
        GameRecord g;
        g.title = QString::fromLatin1(title);
        g.sidePlayed = played;
        g.moves.resize(2);
        g.moves[1].half[0] = halfMove(52, 36, "P", "", "False", "e4");
        g.moves[1].half[1] = halfMove(12, 28, "p", "", "False", "e5");
        g.moves[1].half[1].arrivedAt = shell.clock.addDays(-daysAgo).toUTC();
        g.timeControl = {TimeControlKind::DaysPerMove, 1, days, 0, 0, Side::White};
        if (finished)
            g.result = GameResult{Ending::Resignation, Side::Black, 2};
        writeFile(folder + "/" + g.title + ".zgp", gameFileText(g));
    };
    // Must come before the first save, which writes into this folder.
    QDir().mkpath(folder);
    // Days left: Relaxed 10 - 1 = 9, too many to be named; Tomorrow 3 - 2 = 1; Overdue 3 - 5 = -2,
    // which still counts as due and comes first.
    save("Relaxed", 1, 10);
    save("Tomorrow", 2, 3);
    save("Overdue", 5, 3);
    save("Resigned", 5, 3, true);
    // Has the same overdue clock, but the user plays Black and White is to move.
    save("Their move", 5, 3, false, Side::Black);
    // A default record, which has no time control.
    writeFile(folder + "/Club.zgp", gameFileText(GameRecord()));

    remindOfDeadlines(cx);
    EXPECT_EQ(screen.statusMessage, "2 games need a move within 3 days: Overdue, Tomorrow");
}
